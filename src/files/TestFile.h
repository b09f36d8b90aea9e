#pragma once

#include "files/FieldIo.h"
#include "model/Engine.h"

#include <string>
#include <string_view>

inline constexpr std::string_view TestFileIdentifier = "Brennholt.Formats.ArdelvenQuistra.Protocol";

// The body of a test file (*.sdn) after the version: header, sheet options,
// profile, readings, vanes and wrenches, page numbers, and the two engine
// options kept with every test. One routine for both directions; reading
// fills the engine's current test in place and leaves every field the stored
// version lacks as it was.
void TransferTestBody(FieldIo& io, TEngine& engine);

// Saves the engine's current test to a test file, atomically: a failed save
// leaves the previous file as it was. On success the test is named after the
// file (FileName, Bound) and no longer modified.
FileOperationResult SaveTest(TEngine& engine, const std::string& path);
// Replaces the engine's current test by the file's, corrects its blow counts
// and verifies it. A refused file leaves the test unnamed.
FileOperationResult LoadTest(TEngine& engine, const std::string& path);

// The bytes one reading takes in a test file of the current version: depth,
// N, torque, and the four vane values.
inline constexpr int64_t TestFileReadingBytes = 52;

// How many readings the engine's test may hold, with everything else it holds
// as it is, so that its test file stays within MaxFileBytes and reads back.
int64_t ReadingsThatFit(TEngine& engine);

// In-memory file images of the engine's current test, with the same rules as
// SaveTest and LoadTest (which set FileName, Bound and Modified on top).
std::string EncodeTest(TEngine& engine);
FileOperationResult DecodeTest(TEngine& engine, std::string_view image);
