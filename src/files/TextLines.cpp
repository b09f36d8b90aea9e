#include "files/TextLines.h"

#include "base/Cp1250.h"
#include "base/FileIo.h"

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string* error,
                   long long maxBytes) {
    std::string bytes;
    Result read = ReadWholeFile(path, bytes);
    if (read.ok && static_cast<long long>(bytes.size()) > maxBytes)
        read = Result::failure(FileTooLarge(maxBytes));
    if (!read.ok) {
        if (error)
            *error = read.error;
        return false;
    }
    lines = SplitLines(Cp1250ToUtf8(bytes));
    return true;
}

FileOperationResult WriteTextFile(const std::string& path, std::string_view text) {
    FileOperationResult result;
    std::string bytes = Utf8ToCp1250(text, &result.lossyText);
    Result written = WriteFileAtomically(path, bytes);
    result.ok = written.ok;
    result.error = written.error;
    return result;
}

FileOperationResult WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    return WriteTextFile(path, JoinLines(lines));
}

namespace {

// The text with every line break (CR LF, LF, lone CR) written as `lineEnd`.
std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += lineEnd;
        } else if (text[i] == '\n') {
            out += lineEnd;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string FieldToEditorText(std::string_view field) {
    return WithLineEnds(field, "\n");
}

std::string EditorTextToField(std::string_view text) {
    return WithLineEnds(text, "\r\n");
}
