#include "report/RemarksBlock.h"

#include "i18n/TextLanguage.h"
#include "pages/FmtText.h"
#include "pages/Page.h"
#include "report/ProbingCard.h"
#include "report/ReportText.h"
#include "report/TextContinuation.h"
#include "report/ValueCell.h"

#include <algorithm>

namespace {

// A typed text in a left cell of w by h mm (its text box 1 mm smaller),
// continued elsewhere when it cannot be read there.
std::string Typed(TextContinuation* more, const TextLanguage& lang, const char* label,
                  const std::string& text, double w, double h) {
    return more ? more->Fit(lang.Translate(label), text, w - 1, h - 1, true) : text;
}

// Legend of the vane columns, at the right of a landscape block.
void DrawVaneLegend(TVrPage& p, const TextLanguage& lang, double x, double b, double pw) {
    p.Font.SetStyle(fsBold);
    p.TextOut(lang.Translate("Legenda"), x + 191, b - 7);
    p.Font.SetStyle(0);
    p.TextOut(lang.Translate("Wytrzymałość na ścinanie w stanie naruszonym"), x + 191, b - 2);
    p.TextOut(lang.Translate("Wytrzymałość na ścinanie bez naruszenia struktury"), x + 191, b + 2);
    p.TextOut(lang.Translate("Wskaźnik wrażliwości strukturalnej gruntu spoistego"), x + 191,
              b + 6);
    p.SetTextJustify(jtMiddle | jtRight);
    p.TextOutF(GreekIndexedText("t", "min"), x + pw - 5, b - 2);
    p.TextOutF(GreekIndexedText("t", "max"), x + pw - 5, b + 2);
    TFmtText ir;
    ir.AddName(ReportFont);
    ir.AddText("I");
    ir.AddIndex(2);
    ir.AddText("R");
    p.TextOutF(ir, x + pw - 5, b + 6);
}

void DrawForTester(TVrPage& p, const TProtocol& t, const TextLanguage& lang, double x, double b,
                   double pw, TextContinuation* more) {
    DrawBlockFrame(p, {x - 2, b - 12, x + pw, b + 10, true});
    SetLabelFont(p);
    p.TextOut(lang.Translate("Uwagi / podsumowanie badania"), x + 3, b - 7);
    if (!t.Sheet.Portrait)
        DrawVaneLegend(p, lang, x, b, pw);
    p.SetTextJustify(jtMiddle | jtLeft);
    p.TextOut(lang.Translate("Badanie wykonał"), x + 96, b - 1.5);
    p.TextOut(lang.Translate("Opracował i zweryfikował"), x + 96, b + 5.5);
    p.Font.SetStyle(fsBold);
    p.Font.SetColor(ClBlack);
    ValueCell(p, CellKind::Left,
              Typed(more, lang, "Uwagi / podsumowanie badania", t.Remarks, 94, 13), x - 1, b - 4,
              94, 13);
    ValueCell(p, CellKind::Left, Typed(more, lang, "Badanie wykonał", t.TestedBy, 55, 5), x + 132,
              b - 4, 55, 5);
    ValueCell(p, CellKind::Left,
              Typed(more, lang, "Opracował i zweryfikował", t.PreparedBy, 55, 5), x + 132, b + 3,
              55, 5);
}

void DrawForClient(TVrPage& p, const TProtocol& t, const TextLanguage& lang, double x, double b,
                   double pw, TextContinuation* more) {
    DrawBlockFrame(p, {x - 2, b - 12, x + pw, b + 2, false});
    // Dotted boxes for the stamps; they keep their place at the block's left
    // on landscape pages too. On a portrait page the page number stands in
    // the contractor's box's bottom-right corner: the white boxes end 1 mm
    // above it instead of covering it (the number is drawn with the card,
    // before this block).
    double boxBottom = b + 17;
    if (t.Sheet.Portrait)
        boxBottom = std::min(boxBottom, PageNumberPoint(true).Y - PageNumberHeight - 1);
    p.Pen.SetColor(ClGrey);
    p.Brush.SetColor(ClWhite);
    p.Pen.SetStyle(psDot);
    p.Pen.SetWidth(0);
    p.Rectangle(x - 2, b + 3, x + 93, boxBottom);
    p.Rectangle(x + 95, b + 3, x + 188, boxBottom);
    p.Pen.SetWidth(0.18);
    p.Pen.SetStyle(psSolid);
    p.Brush.SetStyle(bsClear);

    SetLabelFont(p);
    p.TextOut(lang.Translate("Uwagi / podsumowanie badania"), x + 3, b - 7);
    p.TextOut(lang.Translate("Opracował i zweryfikował"), x + 132, b - 7);
    p.Font.SetStyle(fsBold);
    p.Font.SetColor(ClBlack);
    ValueCell(p, CellKind::Left,
              Typed(more, lang, "Uwagi / podsumowanie badania", t.Remarks, 130, 5), x - 1, b - 4,
              130, 5);
    ValueCell(p, CellKind::Left,
              Typed(more, lang, "Opracował i zweryfikował", t.PreparedBy, 55, 5), x + 132, b - 4,
              55, 5);

    p.SetTextJustify(jtMiddle | jtLeft);
    p.Font.SetColor(ClLabel);
    p.TextOut(lang.Translate("Podpis i pieczątka"), x, b + 6);
    p.TextOut(lang.Translate("Zleceniodawcy"), x, b + 10);
    p.SetTextJustify(jtMiddle | jtRight);
    p.TextOut(lang.Translate("Podpis i pieczątka"), x + 186, b + 6);
    p.TextOut(lang.Translate("Wykonawcy"), x + 187, b + 10);
}

} // namespace

void DrawRemarksBlock(TVrPage& p, const TProtocol& t, const TextLanguage& lang, double x, double y,
                      bool footerByClient, TextContinuation* more) {
    const double b = y + 12;
    const double pw = t.Sheet.Portrait ? 188 : 276;
    p.Font.SetName(ReportFont);
    p.Pen.SetColor(ClBlack);
    p.Brush.SetStyle(bsClear);
    if (footerByClient)
        DrawForClient(p, t, lang, x, b, pw, more);
    else
        DrawForTester(p, t, lang, x, b, pw, more);
}
