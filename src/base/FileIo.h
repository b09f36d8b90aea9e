#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

// Whole-file reading and safe saving shared by every file format. A failure
// carries the system's reason, e.g. "No such file or directory".

// No file of this program comes near this (a test is a few kilobytes); it
// keeps a device or a huge file named by mistake from filling the memory.
inline constexpr long long MaxFileBytes = 64LL * 1024 * 1024;

// Reads the whole file into bytes. Only a regular file of at most
// MaxFileBytes is read: a FIFO, a device or a larger file is refused
// ("not a regular file", "the file is larger than 64 MiB").
Result ReadWholeFile(const std::string& path, std::string& bytes);
// "the file is larger than 64 MiB": the refusal of a file over maxBytes (a
// whole number of MiB), here and for formats with a smaller bound of their own.
std::string FileTooLarge(long long maxBytes);

// Writes the bytes to a temporary file beside the target, flushes it to disk
// and renames it over the target, so a failure half-way (disk full, no
// permission, a killed process) leaves the previous file as it was. A
// replaced file keeps its permission bits; a symbolic link is saved through to
// the file it names; a file whose owner has no write permission is refused
// ("the file is read-only") instead of being replaced. A link in a sticky
// folder that everyone may write to (/tmp) is followed only when it belongs to
// the user or to the folder's owner (the kernel's protected_symlinks rule, kept
// here whatever the system sets): another user's link there is a trap laid
// for the user's own files, and is refused.
//
// FileSync::Later leaves out the flush (a few milliseconds of waiting for the
// disk each): for a batch of many files that calls SyncFileSystemOf once
// when all are written, before it reports success.
enum class FileSync { Now, Later };
Result WriteFileAtomically(const std::string& path, std::string_view bytes,
                           FileSync sync = FileSync::Now);

// Flushes to disk everything written to the file system that holds path (a
// file or a directory).
Result SyncFileSystemOf(const std::string& path);

// Writes the bytes as a new file under path, never replacing anything: the
// file is written and flushed under a temporary name and then linked to path,
// which the system does only when the name is free, so two processes choosing
// the same free name cannot overwrite each other. When something already has
// the name, *taken is set and nothing is left behind.
Result WriteNewFile(const std::string& path, std::string_view bytes, bool* taken = nullptr);

// The rule above: may a link owned by linkOwner, in a folder owned by
// folderOwner with the mode folderMode, be followed by the user follower?
bool MayFollowSymbolicLink(unsigned linkOwner, unsigned folderOwner, unsigned folderMode,
                           unsigned follower);

// The message of a refused link.
inline constexpr std::string_view ForeignLinkRefusal =
    "a symbolic link of another user in a shared folder is not followed";

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
