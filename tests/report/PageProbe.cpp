/*
 * Replays a recorded page's elements in order while keeping a running copy of the font, pen, brush
 * and justification settings. Each drawing element yields one ProbeOp that copies that state and
 * adds the element's own text, coordinates or points. Setting elements only change the state and
 * produce no op, and kinds not handled here, such as a font name, are passed over. The filters
 * below narrow the resulting list by kind or text. Texts is the base of TextsEqual, and TextsEqual
 * is the base of HasText.
 */
#include "PageProbe.h"

namespace {

// Flattens a formatted text into the string that tests compare. Text runs are appended unchanged,
// and an index item of mode 2 adds one underscore. Every other item, such as a font name, a height
// or another index mode, adds nothing.
std::string FmtTextString(const TFmtText& t) {
    // "I", lower index, "D" reads back as "I_D".
    std::string s;
    for (int i = 0; i < t.Count(); ++i) {
        const TFmtTextItem* item = t.Item(i);
        if (const auto* text = dynamic_cast<const TFT_Text*>(item))
            s += text->Text;
        else if (const auto* index = dynamic_cast<const TFT_Index*>(item);
                 index && index->Mode == 2)
            s += "_";
    }
    return s;
}

} // namespace

std::vector<ProbeOp> ProbePage(const TVrPage& page) {
    std::vector<ProbeOp> ops;
    ProbeOp state;
    for (int i = 0; i < page.Count(); ++i) {
        TVrPageElement* e = page.Element(i);
        // The op is copied before this element can change the state, so it carries the settings in
        // force before the element. A setting element therefore never describes itself.
        ProbeOp op = state;
        // Kind is filled in for every element, but only the drawing branches push the op.
        op.Kind = e->Kind();
        if (auto* v = dynamic_cast<TVrPE_Font_Color*>(e))
            state.FontColor = v->Value;
        else if (auto* v = dynamic_cast<TVrPE_Font_Height*>(e))
            state.FontHeight = v->Value;
        else if (auto* v = dynamic_cast<TVrPE_Font_Width*>(e))
            state.FontWidth = v->Value;
        else if (auto* v = dynamic_cast<TVrPE_Font_Style*>(e))
            state.FontStyle = v->Value;
        else if (auto* v = dynamic_cast<TVrPE_Font_Rotate*>(e))
            state.Rotate = v->Value;
        else if (auto* v = dynamic_cast<TVrPE_Pen_Color*>(e))
            state.PenColor = v->Value;
        else if (auto* v = dynamic_cast<TVrPE_Pen_Style*>(e))
            state.PenStyle = v->Value;
        else if (auto* v = dynamic_cast<TVrPE_Pen_Width*>(e))
            state.PenWidth = v->Value;
        else if (auto* v = dynamic_cast<TVrPE_Brush_Color*>(e)) {
            state.BrushColor = v->Value;
            state.BrushStyle = bsSolid; // a brush colour makes the brush solid
        } else if (auto* v = dynamic_cast<TVrPE_Brush_Style*>(e))
            state.BrushStyle = v->Value;
        else if (auto* v = dynamic_cast<TVrPE_TextJustify*>(e))
            state.Justify = v->Value;
        else if (auto* t = dynamic_cast<TVrPE_TextOut*>(e)) {
            op.Text = t->Text, op.X1 = t->X, op.Y1 = t->Y;
            ops.push_back(op);
        } else if (auto* w = dynamic_cast<TVrPE_TextOutWrapped*>(e)) {
            // For wrapped text, X2 and Y2 hold the box width and height rather than a second
            // corner, as they also do for fitted lines.
            op.Text = w->Text, op.X1 = w->X, op.Y1 = w->Y, op.X2 = w->BoxWidth,
            op.Y2 = w->BoxHeight;
            ops.push_back(op);
        } else if (auto* f = dynamic_cast<TVrPE_TextOutF*>(e)) {
            // A formatted text is stored flattened, so tests look it up as, for example, "I_D" and
            // not by its items.
            op.Text = FmtTextString(f->Text), op.X1 = f->X, op.Y1 = f->Y;
            ops.push_back(op);
        } else if (auto* f = dynamic_cast<FittedFmtLinesElement*>(e)) {
            // The lines joined with "#", as a layer's name writes them;
            // X1, Y1 the block's centre, X2, Y2 its box.
            for (size_t k = 0; k < f->Lines.size(); ++k)
                op.Text += (k ? "#" : "") + FmtTextString(f->Lines[k]);
            op.X1 = f->X, op.Y1 = f->Y, op.X2 = f->BoxWidth, op.Y2 = f->BoxHeight;
            ops.push_back(op);
        } else if (auto* r = dynamic_cast<TVrPE_Rectangle*>(e)) {
            op.X1 = r->X1, op.Y1 = r->Y1, op.X2 = r->X2, op.Y2 = r->Y2;
            ops.push_back(op);
        } else if (auto* r = dynamic_cast<TVrPE_FillRect*>(e)) {
            op.X1 = r->X1, op.Y1 = r->Y1, op.X2 = r->X2, op.Y2 = r->Y2;
            ops.push_back(op);
        } else if (auto* r = dynamic_cast<TVrPE_Line*>(e)) {
            op.X1 = r->X1, op.Y1 = r->Y1, op.X2 = r->X2, op.Y2 = r->Y2;
            ops.push_back(op);
        } else if (auto* r = dynamic_cast<TVrPE_RoundRect*>(e)) {
            op.X1 = r->X1, op.Y1 = r->Y1, op.X2 = r->X2, op.Y2 = r->Y2;
            ops.push_back(op);
        } else if (auto* r = dynamic_cast<TVrPE_DrawBitmap*>(e)) {
            op.X1 = r->X1, op.Y1 = r->Y1, op.X2 = r->X2, op.Y2 = r->Y2;
            ops.push_back(op);
        } else if (auto* m = dynamic_cast<TVrPE_MoveTo*>(e)) {
            op.X1 = m->X, op.Y1 = m->Y;
            ops.push_back(op);
        } else if (auto* l = dynamic_cast<TVrPE_LineTo*>(e)) {
            op.X1 = l->X, op.Y1 = l->Y;
            ops.push_back(op);
        } else if (auto* p = dynamic_cast<TVrPE_PolyLine*>(e)) {
            // Only the point list is filled in here; X1 to Y2 keep the state's zeros.
            op.Points = p->Points;
            ops.push_back(op);
        }
    }
    return ops;
}

// Keeps the recording order, so a test can index the result (first, back) by when each element was
// drawn.
std::vector<ProbeOp> OpsOfKind(const std::vector<ProbeOp>& ops, uint8_t kind) {
    std::vector<ProbeOp> out;
    for (const ProbeOp& op : ops)
        if (op.Kind == kind)
            out.push_back(op);
    return out;
}

// Accepts the four text-drawing kinds and keeps their recording order. Ops of every other kind,
// including settings, are left out.
std::vector<ProbeOp> Texts(const std::vector<ProbeOp>& ops) {
    std::vector<ProbeOp> out;
    for (const ProbeOp& op : ops)
        if (op.Kind == TVrPE_TextOut::KindCode || op.Kind == TVrPE_TextOutWrapped::KindCode ||
            op.Kind == TVrPE_TextOutF::KindCode || op.Kind == FittedFmtLinesElement::KindCode)
            out.push_back(op);
    return out;
}

// The comparison is exact. Formatted and fitted texts match only in their flattened form, with "_"
// before index runs and "#" between lines.
std::vector<ProbeOp> TextsEqual(const std::vector<ProbeOp>& ops, const std::string& text) {
    std::vector<ProbeOp> out;
    for (const ProbeOp& op : Texts(ops))
        if (op.Text == text)
            out.push_back(op);
    return out;
}

// True when at least one text op matches exactly. An empty op list always gives false.
bool HasText(const std::vector<ProbeOp>& ops, const std::string& text) {
    return !TextsEqual(ops, text).empty();
}
