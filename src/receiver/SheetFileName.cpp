#include "receiver/SheetFileName.h"

#include "base/FileIo.h"
#include "base/Text.h"

#include <sys/stat.h>

namespace {

bool NameTaken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string SheetFileStem(std::string_view testNumber) {
    std::string kept;
    for (char c : testNumber) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            continue;
        kept += c;
    }
    std::string stem = MakeFileNameSafe(Trim(kept));
    const size_t first = stem.find_first_not_of(". ");
    stem.erase(0, first == std::string::npos ? stem.size() : first);
    if (stem.size() > MaxSheetStemBytes) {
        size_t cut = MaxSheetStemBytes;
        while (cut > 0 && IsContinuationByte(stem[cut]))
            --cut;
        stem.resize(cut);
        stem = Trim(stem);
    }
    return stem.empty() ? "sheet" : stem;
}

std::string FreeSheetPath(const std::string& dir, std::string_view testNumber,
                          const std::string& stamp) {
    // "inbox/" and "inbox" name the same folder: one separator either way.
    const std::string folder = dir.ends_with('/') ? dir : dir + "/";
    const std::string base = folder + SheetFileStem(testNumber) + "_" + stamp;
    std::string path = base + ".sdn";
    for (int n = 2; NameTaken(path); ++n)
        path = base + "-" + std::to_string(n) + ".sdn";
    return path;
}

Result SaveNewSheetFile(const std::string& dir, std::string_view testNumber,
                        const std::string& stamp, std::string_view bytes, std::string& path) {
    const std::string folder = dir.ends_with('/') ? dir : dir + "/";
    const std::string base = folder + SheetFileStem(testNumber) + "_" + stamp;
    // The counter is bounded only by what the folder can hold; a name that
    // another receiver takes between our look and our claim costs one step.
    for (int n = 1;; ++n) {
        path = n == 1 ? base + ".sdn" : base + "-" + std::to_string(n) + ".sdn";
        if (NameTaken(path))
            continue;
        bool taken = false;
        const Result written = WriteNewFile(path, bytes, &taken);
        if (!taken)
            return written;
    }
}
