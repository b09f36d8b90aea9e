#pragma once

#include "base/Result.h"

#include <cstdint>

// The outcome of loading or saving one of the program's files.
struct FileOperationResult : Result {
    bool lossyText = false; // some text could not be written in Windows-1250 and became "?"
    uint32_t version = 0;   // the version a loaded file was written with
    // A loaded file of the current version ended before its last field: it
    // was loaded as far as it goes (older versions end early by design, so
    // only the current one can tell), but it is probably damaged.
    bool truncated = false;
};

// The warning for a truncated file, in words after the file name.
inline constexpr const char* TruncatedFileWarning =
    "warning: the file ends before its last field and may be damaged; loaded as far as it goes";
