/*
 * Records one page's drawing operations and attribute changes as elements, and replays them. Each
 * setter of TVrFont, TVrPen and TVrBrush stores its value in the field and appends a matching
 * element, so a later Draw shows what the recorded list says. Every recording path ends in Record,
 * which appends the element and lets the page set notify its observer. Draw replays the list in
 * order onto a surface through a mapper. The form without arguments draws only while the page set
 * has a render or print target.
 */
#include "pages/Page.h"

#include "pages/FittedFmtLines.h"
#include "pages/FmtText.h"
#include "pages/PageElements.h"
#include "pages/Pages.h"

namespace {
// Builds E with the page as its first constructor argument and hands it to Record, so each
// recording call appends exactly one element.
template <typename E, typename... Args> void RecordOn(TVrPage& page, Args&&... args) {
    page.Record(std::make_unique<E>(&page, std::forward<Args>(args)...));
}
} // namespace

// The field changes at once, but the surface changes only when the element is replayed, and replay
// writes the same value back into the field.
void TVrFont::SetName(const std::string& name) {
    Name = name;
    RecordOn<TVrPE_Font_Name>(page_, name);
}
void TVrFont::SetStyle(FontStyleFlags style) {
    Style = style;
    RecordOn<TVrPE_Font_Style>(page_, style);
}
void TVrFont::SetWidth(double widthMm) {
    Width = widthMm;
    RecordOn<TVrPE_Font_Width>(page_, widthMm);
}
void TVrFont::SetHeight(double heightMm) {
    Height = heightMm;
    RecordOn<TVrPE_Font_Height>(page_, heightMm);
}
void TVrFont::SetColor(ColorRef color) {
    Color = color;
    RecordOn<TVrPE_Font_Color>(page_, color);
}
void TVrFont::SetRotate(double degrees) {
    Rotate = degrees;
    RecordOn<TVrPE_Font_Rotate>(page_, degrees);
}

void TVrPen::SetColor(ColorRef color) {
    Color = color;
    RecordOn<TVrPE_Pen_Color>(page_, color);
}
void TVrPen::SetStyle(uint8_t style) {
    Style = style;
    RecordOn<TVrPE_Pen_Style>(page_, style);
}
void TVrPen::SetWidth(double widthMm) {
    Width = widthMm;
    RecordOn<TVrPE_Pen_Width>(page_, widthMm);
}

void TVrBrush::SetColor(ColorRef color) {
    Color = color;
    RecordOn<TVrPE_Brush_Color>(page_, color);
}
void TVrBrush::SetStyle(uint8_t style) {
    Style = style;
    RecordOn<TVrPE_Brush_Style>(page_, style);
}

TVrPage::TVrPage(TVrPages* owner, int index) : owner_(owner), index_(index) {}

TVrPage::~TVrPage() = default;

// A page with a null owner records without notifying anyone; TVrPages::Notify itself stays silent
// while buffering.
void TVrPage::Record(std::unique_ptr<TVrPageElement> element) {
    elements_.Add(std::move(element));
    if (owner_ != nullptr)
        owner_->Notify();
}

void TVrPage::Rectangle(double x1, double y1, double x2, double y2) {
    RecordOn<TVrPE_Rectangle>(*this, x1, y1, x2, y2);
}
void TVrPage::TextOut(const std::string& text, double x, double y) {
    RecordOn<TVrPE_TextOut>(*this, text, x, y);
}
void TVrPage::TextOutF(const TFmtText& text, double x, double y) {
    RecordOn<TVrPE_TextOutF>(*this, text, x, y);
}
void TVrPage::TextOutFFitted(const std::vector<TFmtText>& lines, double linePitch, double boxWidth,
                             double boxHeight, double x, double y) {
    RecordOn<FittedFmtLinesElement>(*this, lines, linePitch, boxWidth, boxHeight, x, y);
}
void TVrPage::FillRect(double x1, double y1, double x2, double y2) {
    RecordOn<TVrPE_FillRect>(*this, x1, y1, x2, y2);
}
void TVrPage::Line(double x1, double y1, double x2, double y2) {
    RecordOn<TVrPE_Line>(*this, x1, y1, x2, y2);
}
void TVrPage::MoveTo(double x, double y) {
    RecordOn<TVrPE_MoveTo>(*this, x, y);
}
void TVrPage::LineTo(double x, double y) {
    RecordOn<TVrPE_LineTo>(*this, x, y);
}
// Always recorded as closed, so replay draws a polygon filled with the brush.
void TVrPage::PolyLine(const PointMm* points, int count) {
    RecordOn<TVrPE_PolyLine>(*this, points, count, true);
}
// An empty list gives a count of 0 and so an element that draws nothing.
void TVrPage::PolyLine(std::initializer_list<PointMm> points) {
    PolyLine(points.begin(), static_cast<int>(points.size()));
}
void TVrPage::DrawBitmap(const NamedPicture& picture, double x1, double y1, double x2, double y2) {
    RecordOn<TVrPE_DrawBitmap>(*this, picture, x1, y1, x2, y2);
}
void TVrPage::RoundRect(double x1, double y1, double x2, double y2, double ellipseWidth,
                        double ellipseHeight) {
    RecordOn<TVrPE_RoundRect>(*this, x1, y1, x2, y2, ellipseWidth, ellipseHeight);
}
void TVrPage::TextOutWrapped(const std::string& text, double boxWidth, double boxHeight, double x,
                             double y) {
    RecordOn<TVrPE_TextOutWrapped>(*this, text, boxWidth, boxHeight, x, y);
}
void TVrPage::SetTextJustify(JustifyFlags justify) {
    RecordOn<TVrPE_TextJustify>(*this, justify);
}

// Only the elements go: Font, Pen, Brush and Justify keep their last values, and no observer is
// called.
void TVrPage::Clear() {
    elements_.Clear();
}

// Target() is non-null only inside RenderPageOnto or Print, so a call outside them draws nothing.
void TVrPage::Draw() {
    if (owner_ != nullptr && owner_->Target() != nullptr)
        Draw(*owner_->Target(), owner_->Kalibrator());
}

// Only the page's own fields are reset, not the surface, which is why RenderPageOnto and Print set
// pen colour and width before calling this.
void TVrPage::Draw(DrawingSurface& surface, const TVrKalibrator& mapper) {
    Justify = jtDefault;
    Font.Rotate = 0;
    for (TVrPageElement& element : elements_)
        element.Draw(surface, mapper);
}
