#pragma once

#include <string_view>

// The body of the site file fuzzer, shared with the test that replays its
// seed corpus. Returns whether the input was accepted; a broken invariant
// traps.

// Reads the bytes as a site file in the folder "/site"; a refused file must
// give nothing of what it held and say why, an accepted one must write and
// read back to the same tests and options, and write again to the same text.
bool FuzzSiteFile(std::string_view bytes);
