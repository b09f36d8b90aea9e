#pragma once

#include <string>
#include <string_view>

// A unified diff of two texts by lines ("--- expected", "+++ actual", hunks
// with three lines of context), empty when the texts are equal. At most
// maxLines lines of hunks are written; the rest is counted. When the texts
// differ in more than a thousand lines the shortest edit is not searched
// for and the first differing region is shown instead.
std::string LineDiff(std::string_view expected, std::string_view actual, size_t maxLines = 200);
