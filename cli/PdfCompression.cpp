// The compression level of the tool's PDF files.
//
// Qt's PDF engine deflates the content of every page at zlib's default
// level (6) and has no setting for it. A report's pages are long runs of
// text-positioning operators (about 80 KB a page); at the default level
// zlib took two fifths of a batch's time, at its fastest level (1) about a
// third of that, for files a fifth larger (an 11-page card: 104 KB at level
// 6, 127 KB at level 1). The command-line tool, which writes reports in
// batches, takes the fastest level.
//
// It does so by defining zlib's deflateInit_ (what the deflateInit macro
// calls) in the executable: the dynamic linker binds every library's call
// to the executable's definition before the one in libz (ELF symbol
// interposition; the link exports the symbol, see CMakeLists.txt). Only
// requests for the default level change; a caller that names a level keeps
// it. The window program does not link this file: its PDFs keep Qt's level.

#include <zlib.h>

extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
    if (level == Z_DEFAULT_COMPRESSION)
        level = Z_BEST_SPEED;
    // deflateInit is deflateInit2 with zlib's defaults for the rest (zlib.h):
    // a 32 KiB window, memory level 8, the default strategy.
    constexpr int DefaultMemoryLevel = 8;
    return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, DefaultMemoryLevel,
                         Z_DEFAULT_STRATEGY, version, streamSize);
}
