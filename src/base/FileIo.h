#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

// Whole-file reading and safe saving shared by every file format. A failure
// carries the system's reason, e.g. "No such file or directory".

// Reads the whole file into bytes.
Result ReadWholeFile(const std::string& path, std::string& bytes);

// Writes the bytes to a temporary file beside the target, flushes it to disk
// and renames it over the target, so a failure half-way (disk full, no
// permission, a killed process) leaves the previous file as it was.
Result WriteFileAtomically(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
