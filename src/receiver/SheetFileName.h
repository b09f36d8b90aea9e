#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>

// The name a received sheet is saved under. The test number comes from the
// network, typed on a field device: it may hold control characters, a NUL,
// path separators or hundreds of characters, and none of that may cost the
// sheet.

// Longest stem taken from a test number, in bytes: far below the 255 bytes
// a file name may have, with room for the time stamp, a counter and ".sdn".
inline constexpr size_t MaxSheetStemBytes = 100;

// The test number as a file name stem: control characters (NUL included)
// dropped, the characters MakeFileNameSafe replaces replaced, leading dots and
// blanks removed (no hidden file, no "." or ".."), cut to MaxSheetStemBytes at
// a character boundary of the UTF-8 text. "sheet" when nothing is left.
std::string SheetFileStem(std::string_view testNumber);

// DIR/<stem>_<stamp>.sdn, with "-2", "-3" ... before the extension while that
// name is taken by anything (a file, a directory, a link): a received sheet
// never replaces an earlier one.
std::string FreeSheetPath(const std::string& dir, std::string_view testNumber,
                          const std::string& stamp);

// Writes a received sheet's test file under the first free name of the
// sequence FreeSheetPath walks, claiming the name atomically (WriteNewFile):
// two receivers saving into one folder at the same second each keep their
// sheet. path is the name it was saved under (or the one that failed).
Result SaveNewSheetFile(const std::string& dir, std::string_view testNumber,
                        const std::string& stamp, std::string_view bytes, std::string& path);
