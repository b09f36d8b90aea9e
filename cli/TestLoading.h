#pragma once

// How every command loads a test file and says what became of it, in the
// same words everywhere: a file that cannot be read is named with the reason
// ("FILE: not an Ardelven Quistra test file"); a cut file (one that ends
// before its last field) loads as far as it goes, with a warning.

#include "files/FileOperationResult.h"
#include "model/Engine.h"

#include <functional>
#include <memory>
#include <string>

// One test file loaded: the test (corrected and verified, as the window
// loads it) or why there is none.
struct LoadedTest {
    FileOperationResult result;
    std::unique_ptr<TEngine> engine; // null when the file could not be read
};

// Loads the file and prints nothing, so a batch's workers can run it.
LoadedTest LoadTestFile(const std::string& file);

// Where a message about a file goes: "FILE: message" on standard error
// (FileError), or above a batch's progress line.
using FileMessage = std::function<void(const std::string& file, const std::string& message)>;

// Says the error or the warning of a load of a test or profile file through
// say; true when something was loaded (a cut file included).
bool SayLoadOutcome(const std::string& file, const FileOperationResult& result,
                    const FileMessage& say);
bool SayLoadOutcome(const std::string& file, const FileOperationResult& result);

// Both for a command of one file: the test, or null once the error was said.
std::unique_ptr<TEngine> LoadTestSaying(const std::string& file);
