#include "site/SiteFile.h"

#include "base/FileIo.h"
#include "base/Text.h"
#include "files/TextLines.h"

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// "DP-1, DP-3,DP-2" as its numbers; empty items are left out.
std::vector<std::string> SplitList(const std::string& value) {
    std::vector<std::string> items;
    std::stringstream in(value);
    std::string item;
    while (std::getline(in, item, ','))
        if (std::string trimmed = Trim(item); !trimmed.empty())
            items.push_back(trimmed);
    return items;
}

std::string JoinList(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ",") + item;
    return text;
}

// A well-formed UTF-8 text (RFC 3629): a damaged or binary file fails here
// instead of filling the site with garbage names. Overlong forms (C0 AF is a
// disguised "/"), UTF-16 surrogates and code points past U+10FFFF are not
// UTF-8 either: the window would show each as U+FFFD and save that instead.
// Control characters other than tab and the line breaks are refused too.
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
        const size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

Result LineError(int line, const std::string& what) {
    return Result::failure("line " + std::to_string(line) + ": " + what);
}

// One "key=value" entry into the contents.
Result ApplyEntry(const std::string& key, const std::string& value, const fs::path& folder,
                  SiteFileContents& c, int line) {
    SiteOptions& o = c.Options;
    if (key == "title") {
        o.Title = value;
    } else if (key == "crs") {
        o.Crs = value;
    } else if (key == "chart") {
        if (value != "depth" && value != "elevation")
            return LineError(line, "chart expects depth or elevation, not '" + value + "'");
        o.ChartByElevation = value == "elevation";
    } else if (key == "chart-tests") {
        o.ChartTests = SplitList(value);
    } else if (key == "paper") {
        if (value != "A4" && value != "A3")
            return LineError(line, "paper expects A4 or A3, not '" + value + "'");
        o.Paper = value == "A3" ? psA3 : psA4;
    } else if (key == "orientation") {
        if (value != "portrait" && value != "landscape")
            return LineError(line,
                             "orientation expects portrait or landscape, not '" + value + "'");
        o.Orientation = value == "portrait" ? orVertical : orHorizontal;
    } else if (key == "test") {
        if (value.empty())
            return LineError(line, "a test without a file");
        const fs::path p = fs::path(value);
        std::string path = (p.is_absolute() ? p : folder / p).lexically_normal().string();
        // The standard library keeps "//" (the root) as it is; it would be
        // saved as "/".
        if (path.find_first_not_of('/') == std::string::npos)
            path = "/";
        c.TestPaths.push_back(path);
    } else if (key == "section") {
        o.Sections.push_back(SplitList(value));
    } else {
        return LineError(line, "unknown entry '" + key + "'");
    }
    return Result::success();
}

} // namespace

SiteFileResult ParseSiteFile(const std::string& text, const std::string& folder) {
    // A refused file gives nothing of what it held.
    auto refuse = [](const Result& why) {
        SiteFileResult refused;
        static_cast<Result&>(refused) = why;
        return refused;
    };
    SiteFileResult result;
    if (text.size() > MaxSiteFileBytes)
        return refuse(Result::failure(FileTooLarge(static_cast<long long>(MaxSiteFileBytes))));
    std::string_view body = text;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") // a byte-order mark an editor may add
        body.remove_prefix(3);
    if (!IsUtf8(body))
        return refuse(Result::failure("not a site file: not UTF-8 text"));
    int line = 0;
    bool header = false;
    // Lines end with LF, CR LF or a lone CR, as every text file the program
    // reads: a CR left inside a value would be saved as a space, and the
    // site saved again would no longer be the one read.
    for (const std::string& raw : SplitLines(body)) {
        ++line;
        const std::string entry = Trim(raw);
        if (!header) {
            if (entry != SiteFileHeader)
                return refuse(Result::failure("not a site file: the first line is not \"" +
                                              std::string(SiteFileHeader) + "\""));
            header = true;
            continue;
        }
        if (entry.empty() || entry[0] == '#')
            continue;
        const size_t eq = entry.find('=');
        if (eq == std::string::npos)
            return refuse(LineError(line, "expected key=value, not '" + entry + "'"));
        const Result applied = ApplyEntry(Trim(entry.substr(0, eq)), Trim(entry.substr(eq + 1)),
                                          fs::path(folder), result.Contents, line);
        if (!applied.ok)
            return refuse(applied);
    }
    if (!header)
        return refuse(Result::failure("not a site file: the file is empty"));
    result.ok = true;
    return result;
}

SiteFileResult ReadSiteFile(const std::string& path) {
    SiteFileResult result;
    std::string bytes;
    const Result read = ReadWholeFile(path, bytes);
    if (!read.ok) {
        static_cast<Result&>(result) = read;
        return result;
    }
    return ParseSiteFile(bytes, fs::absolute(fs::path(path)).parent_path().string());
}

std::string FormatSiteFile(const std::vector<std::string>& testPaths, const SiteOptions& o,
                           const std::string& folder) {
    std::string text = std::string(SiteFileHeader) + "\n";
    auto entry = [&](const char* key, std::string value) {
        // One entry a line: a line break typed into a title would end it.
        for (char& ch : value)
            if (ch == '\n' || ch == '\r')
                ch = ' ';
        text += std::string(key) + "=" + value + "\n";
    };
    if (!o.Title.empty())
        entry("title", o.Title);
    if (!o.Crs.empty())
        entry("crs", o.Crs);
    entry("chart", o.ChartByElevation ? "elevation" : "depth");
    if (!o.ChartTests.empty())
        entry("chart-tests", JoinList(o.ChartTests));
    entry("paper", o.Paper == psA3 ? "A3" : "A4");
    entry("orientation", o.Orientation == orVertical ? "portrait" : "landscape");
    const fs::path base = fs::absolute(fs::path(folder)).lexically_normal();
    for (const std::string& path : testPaths) {
        const fs::path absolute = fs::absolute(fs::path(path)).lexically_normal();
        const fs::path relative = absolute.lexically_relative(base);
        // Another root (or no relation at all) keeps the absolute path; so
        // does the folder itself (".", which would read back as "folder/").
        const bool keepAbsolute = relative.empty() || relative == ".";
        std::string written = keepAbsolute ? absolute.generic_string() : relative.generic_string();
        // The reader trims the value: a name that starts with a space or a
        // tab (" DP-1.sdn") is written "./ DP-1.sdn", or it would read back
        // as another file.
        if (written[0] == ' ' || written[0] == '\t')
            written.insert(0, "./");
        entry("test", written);
    }
    for (const std::vector<std::string>& section : o.Sections)
        entry("section", JoinList(section));
    return text;
}

Result WriteSiteFile(const std::string& path, const std::vector<std::string>& testPaths,
                     const SiteOptions& options) {
    const std::string folder = fs::absolute(fs::path(path)).parent_path().string();
    return WriteFileAtomically(path, FormatSiteFile(testPaths, options, folder));
}
