#pragma once

#include "base/Result.h"

#include <cstdint>

// The outcome of loading or saving one of the program's files.
struct FileOperationResult : Result {
    bool lossyText = false; // some text could not be written in Windows-1250 and became "?"
    uint32_t version = 0;   // the version a loaded file was written with
};
