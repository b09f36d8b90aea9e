#include "pages/FittedFmtLines.h"

#include "pages/TextFit.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsText(const TFmtTextItem& item) {
    return item.Kind() == TFT_Text::KindCode;
}

const std::string& TextOf(const TFmtTextItem& item) {
    return static_cast<const TFT_Text&>(item).Text;
}

// The items with every text run split after its blanks ("Piasek drobny"
// becomes "Piasek ", "drobny"): a line may break before any run that follows
// a blank.
TFmtText SplitAtBlanks(const TFmtText& line) {
    TFmtText out;
    for (int i = 0; i < line.Count(); ++i) {
        const TFmtTextItem& item = *line.Item(i);
        if (!IsText(item)) {
            out.Add(item.Clone());
            continue;
        }
        const std::string& text = TextOf(item);
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find(' ', start);
            if (end == std::string::npos) {
                end = text.size();
            } else {
                while (end < text.size() && text[end] == ' ')
                    ++end;
            }
            out.AddText(text.substr(start, end - start));
            start = end;
        }
    }
    return out;
}

std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Items [start, end) of the split line, after every change item before
// start; the last run loses its trailing blanks.
TFmtText LineOf(const TFmtText& pieces, int start, int end) {
    TFmtText out;
    for (int i = 0; i < start; ++i)
        if (!IsText(*pieces.Item(i)))
            out.Add(pieces.Item(i)->Clone());
    int lastRun = -1;
    for (int i = start; i < end; ++i)
        if (IsText(*pieces.Item(i)))
            lastRun = i;
    for (int i = start; i < end; ++i) {
        const TFmtTextItem& item = *pieces.Item(i);
        if (i == lastRun)
            out.AddText(WithoutTrailingBlanks(TextOf(item)));
        else
            out.Add(item.Clone());
    }
    return out;
}

// Where a line may end: before a run that follows a run ending in a blank,
// and at the end.
std::vector<int> BreakPoints(const TFmtText& pieces) {
    std::vector<int> points;
    bool afterBlank = false;
    for (int i = 0; i < pieces.Count(); ++i) {
        const TFmtTextItem& item = *pieces.Item(i);
        if (!IsText(item))
            continue;
        if (afterBlank)
            points.push_back(i);
        const std::string& text = TextOf(item);
        afterBlank = !text.empty() && text.back() == ' ';
    }
    points.push_back(pieces.Count());
    return points;
}

// The line with `chars` characters of its text kept, then the ellipsis.
TFmtText Beginning(const TFmtText& line, size_t chars) {
    TFmtText out;
    size_t left = chars;
    std::string* lastRun = nullptr;
    for (int i = 0; i < line.Count(); ++i) {
        const TFmtTextItem& item = *line.Item(i);
        if (!IsText(item)) {
            out.Add(item.Clone());
            continue;
        }
        if (left == 0)
            break;
        const std::string& text = TextOf(item);
        const std::vector<size_t> ends = CharEnds(text);
        const size_t take = std::min(left, ends.size());
        auto run =
            std::make_unique<TFT_Text>(take == 0 ? std::string() : text.substr(0, ends[take - 1]));
        lastRun = &run->Text;
        out.Add(std::move(run));
        left -= take;
    }
    if (lastRun != nullptr)
        *lastRun = WithoutTrailingBlanks(*lastRun);
    out.AddText(std::string(Ellipsis));
    return out;
}

size_t CharCount(const TFmtText& line) {
    size_t count = 0;
    for (int i = 0; i < line.Count(); ++i)
        if (IsText(*line.Item(i)))
            count += CharEnds(TextOf(*line.Item(i))).size();
    return count;
}

TFmtText Scaled(const TFmtText& line, double scale) {
    TFmtText out;
    for (int i = 0; i < line.Count(); ++i) {
        const TFmtTextItem& item = *line.Item(i);
        if (item.Kind() == TFT_Height::KindCode)
            out.AddHeight(static_cast<const TFT_Height&>(item).Height * scale);
        else
            out.Add(item.Clone());
    }
    return out;
}

} // namespace

std::vector<TFmtText> WrapFmtText(const TFmtText& line, double widthPx, DrawingSurface& surface,
                                  const TVrKalibrator& mapper) {
    const TFmtText pieces = SplitAtBlanks(line);
    if (pieces.Count() == 0)
        return {line};
    const std::vector<int> points = BreakPoints(pieces);
    std::vector<TFmtText> lines;
    int start = 0;
    size_t next = 0; // the first break point after start
    do {
        while (next < points.size() && points[next] <= start)
            ++next;
        // The longest run of words that fits; at least one word.
        int end = points[next];
        for (size_t k = next + 1; k < points.size(); ++k) {
            if (FmtTextWidth(LineOf(pieces, start, points[k]), surface, mapper) > widthPx)
                break;
            end = points[k];
        }
        lines.push_back(LineOf(pieces, start, end));
        start = end;
    } while (start < pieces.Count());
    return lines;
}

TFmtText CutFmtText(const TFmtText& line, double widthPx, DrawingSurface& surface,
                    const TVrKalibrator& mapper) {
    const size_t kept = LongestFitting(CharCount(line), [&](size_t n) {
        return FmtTextWidth(Beginning(line, n), surface, mapper) <= widthPx;
    });
    return Beginning(line, kept);
}

void FittedFmtLinesElement::Draw(DrawingSurface& surface, const TVrKalibrator& mapper) {
    if (!mapper.Valid() || Lines.empty())
        return;
    const FontState start = surface.Font();
    const double widthPx = mapper.ScaleX(BoxWidth);
    // Whole pitches in the box's height: a band lower than one line holds
    // none, and its line is drawn smaller too; when drawn, at least one.
    auto capacity = [&](double scale) {
        const double pitch = LinePitch * scale;
        const double whole = pitch > 0 ? std::floor(BoxHeight / pitch + 0.00001) : 1;
        return static_cast<size_t>(std::clamp(whole, 0.0, 1000.0));
    };
    auto widest = [&](const std::vector<TFmtText>& lines) {
        double w = 0;
        for (const TFmtText& l : lines)
            w = std::max(w, FmtTextWidth(l, surface, mapper));
        return w;
    };

    // Wrap at the size asked for; shrink while the lines do not fit.
    double scale = 1;
    std::vector<TFmtText> lines;
    bool fits = false;
    for (;;) {
        lines.clear();
        for (const TFmtText& line : Lines) {
            std::vector<TFmtText> wrapped =
                WrapFmtText(scale == 1 ? line : Scaled(line, scale), widthPx, surface, mapper);
            lines.insert(lines.end(), std::make_move_iterator(wrapped.begin()),
                         std::make_move_iterator(wrapped.end()));
        }
        fits = lines.size() <= capacity(scale) && widest(lines) <= widthPx;
        if (fits || scale <= MinTextScale)
            break;
        scale = std::max(MinTextScale, scale * 0.9);
        surface.SetFont(start);
        surface.SetFontHeight(std::max(1, TruncPx(start.Height * scale)));
    }

    // Still too big at the smallest size: cut.
    if (!fits) {
        const size_t shown = std::max<size_t>(1, capacity(scale));
        const bool dropped = lines.size() > shown;
        lines.resize(std::min(lines.size(), shown));
        for (size_t i = 0; i < lines.size(); ++i) {
            const bool last = i + 1 == lines.size();
            if ((last && dropped) || FmtTextWidth(lines[i], surface, mapper) > widthPx)
                lines[i] = CutFmtText(lines[i], widthPx, surface, mapper);
        }
    }

    const double pitch = LinePitch * scale;
    const double first = Y - pitch * (double(lines.size()) - 1) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        TVrPE_TextOutF line(Page(), lines[i], X, first + pitch * double(i));
        line.Draw(surface, mapper);
    }
    surface.SetFont(start);
}
