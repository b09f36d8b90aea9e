#include "LineDiff.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using Lines = std::vector<std::string_view>;

Lines SplitLines(std::string_view text) {
    Lines lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

enum class Op { Same, Delete, Insert };

struct Edit {
    Op op;
    size_t a; // line index in expected (Same, Delete)
    size_t b; // line index in actual (Same, Insert)
};

constexpr int MaxEdits = 1000;

// The shortest edit script turning a[aLo, aHi) into b[bLo, bHi) (Myers'
// O((N+M)D) algorithm), or nothing when it takes more than MaxEdits edits.
std::optional<std::vector<Edit>> ShortestEdit(const Lines& a, size_t aLo, size_t aHi,
                                              const Lines& b, size_t bLo, size_t bHi) {
    const long n = static_cast<long>(aHi - aLo);
    const long m = static_cast<long>(bHi - bLo);
    const long offset = MaxEdits + 1;
    std::vector<long> v(2 * MaxEdits + 3, 0);
    std::vector<std::vector<long>> trace;
    auto at = [&](long k) -> long& { return v[static_cast<size_t>(k + offset)]; };
    long found = -1;
    for (long d = 0; d <= MaxEdits && found < 0; ++d) {
        trace.push_back(v);
        for (long k = -d; k <= d; k += 2) {
            long x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
            long y = x - k;
            while (x < n && y < m && a[aLo + size_t(x)] == b[bLo + size_t(y)])
                ++x, ++y;
            at(k) = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0)
        return std::nullopt;

    // Walk back from the end through the saved frontiers.
    std::vector<Edit> reversed;
    long x = n, y = m;
    for (long d = found; d >= 0; --d) {
        const std::vector<long>& before = trace[size_t(d)];
        auto prev = [&](long k) { return before[size_t(k + offset)]; };
        const long k = x - y;
        long prevK;
        if (d == 0)
            prevK = 0;
        else
            prevK = (k == -d || (k != d && prev(k - 1) < prev(k + 1))) ? k + 1 : k - 1;
        const long prevX = d == 0 ? 0 : prev(prevK);
        const long prevY = prevX - prevK;
        while (x > prevX && y > prevY) {
            --x, --y;
            reversed.push_back({Op::Same, aLo + size_t(x), bLo + size_t(y)});
        }
        if (d > 0) {
            if (x == prevX)
                reversed.push_back({Op::Insert, aLo + size_t(x), bLo + size_t(prevY)});
            else
                reversed.push_back({Op::Delete, aLo + size_t(prevX), bLo + size_t(y)});
        }
        x = prevX, y = prevY;
    }
    return std::vector<Edit>(reversed.rbegin(), reversed.rend());
}

class Writer {
public:
    explicit Writer(size_t maxLines) : maxLines_(maxLines) {}
    void Line(char mark, std::string_view text) {
        if (written_ >= maxLines_) {
            ++dropped_;
            return;
        }
        out_ += mark;
        out_.append(text);
        out_ += '\n';
        ++written_;
    }
    void Header(const std::string& text) { out_ += text + "\n"; }
    void Skipped(size_t lines) { dropped_ += lines; }
    std::string Finish() {
        if (dropped_ > 0)
            out_ += "... " + std::to_string(dropped_) + " more diff lines not shown\n";
        return out_;
    }

private:
    std::string out_;
    size_t maxLines_;
    size_t written_ = 0;
    size_t dropped_ = 0;
};

std::string Range(size_t start, size_t count) {
    // Unified diff: the line before the hunk when it is empty.
    return std::to_string(count == 0 ? start : start + 1) + "," + std::to_string(count);
}

void WriteHunks(const std::vector<Edit>& script, const Lines& a, const Lines& b, Writer& w) {
    constexpr size_t Context = 3;
    size_t i = 0;
    while (i < script.size()) {
        while (i < script.size() && script[i].op == Op::Same)
            ++i;
        if (i == script.size())
            break;
        // A hunk runs from three lines before the change to three lines
        // after the last change that is no more than six lines from the next.
        const size_t first = i >= Context ? i - Context : 0;
        size_t last = i;
        for (size_t j = i; j < script.size(); ++j) {
            if (script[j].op != Op::Same)
                last = j;
            else if (j - last > 2 * Context)
                break;
        }
        const size_t end = std::min(script.size(), last + Context + 1);
        size_t aCount = 0, bCount = 0;
        for (size_t j = first; j < end; ++j) {
            aCount += script[j].op != Op::Insert;
            bCount += script[j].op != Op::Delete;
        }
        w.Header("@@ -" + Range(script[first].a, aCount) + " +" + Range(script[first].b, bCount) +
                 " @@");
        for (size_t j = first; j < end; ++j) {
            const Edit& e = script[j];
            if (e.op == Op::Same)
                w.Line(' ', a[e.a]);
            else if (e.op == Op::Delete)
                w.Line('-', a[e.a]);
            else
                w.Line('+', b[e.b]);
        }
        i = end;
    }
}

} // namespace

std::string LineDiff(std::string_view expected, std::string_view actual, size_t maxLines) {
    if (expected == actual)
        return {};
    const Lines a = SplitLines(expected);
    const Lines b = SplitLines(actual);
    Writer w(maxLines);
    w.Header("--- expected");
    w.Header("+++ actual");

    size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    const size_t aEnd = a.size() - suffix;
    const size_t bEnd = b.size() - suffix;

    if (prefix == a.size() && prefix == b.size()) {
        // Same lines: the texts differ in the final line end only.
        w.Header("(the texts differ only in the line end of the last line)");
        return w.Finish();
    }

    std::optional<std::vector<Edit>> middle = ShortestEdit(a, prefix, aEnd, b, prefix, bEnd);
    if (!middle) {
        w.Header("@@ more than " + std::to_string(MaxEdits) +
                 " lines differ; the region from expected line " + std::to_string(prefix + 1) +
                 ", actual line " + std::to_string(prefix + 1) + " @@");
        // Half the room for each side, so both show.
        const size_t half = std::max<size_t>(1, maxLines / 2);
        const size_t aShown = std::min(aEnd - prefix, half);
        const size_t bShown = std::min(bEnd - prefix, half);
        for (size_t i = prefix; i < prefix + aShown; ++i)
            w.Line('-', a[i]);
        for (size_t i = prefix; i < prefix + bShown; ++i)
            w.Line('+', b[i]);
        w.Skipped((aEnd - prefix - aShown) + (bEnd - prefix - bShown));
        return w.Finish();
    }
    std::vector<Edit> script;
    for (size_t i = 0; i < prefix; ++i)
        script.push_back({Op::Same, i, i});
    script.insert(script.end(), middle->begin(), middle->end());
    for (size_t i = 0; i < suffix; ++i)
        script.push_back({Op::Same, aEnd + i, bEnd + i});
    WriteHunks(script, a, b, w);
    return w.Finish();
}
