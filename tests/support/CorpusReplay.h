#pragma once

#include <functional>
#include <string>
#include <string_view>

// Runs every seed of a fuzzer's corpus (the files of folder) through the
// fuzzer's body, as the ordinary tests do for every fuzzer: seeds named
// good-* must be accepted (body returns true) and bad-* refused. Returns the
// number of seeds, for the caller to check that the corpus is there.
int ReplayCorpus(const std::string& folder, const std::function<bool(std::string_view)>& body);
