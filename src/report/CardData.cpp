#include "report/CardData.h"

#include "base/Numbers.h"
#include "pages/FmtText.h"
#include "pages/Page.h"
#include "report/CardContext.h"
#include "report/ReportText.h"

#include <algorithm>

namespace {

constexpr ColorRef ClVaneResidual = VrRgb(120, 100, 255);
constexpr ColorRef ClVanePeak = VrRgb(60, 180, 60);
constexpr ColorRef ClBars = VrRgb(120, 100, 60);
constexpr ColorRef ClFieldCount = VrRgb(110, 110, 110);
constexpr double FieldCountHeight = 2.3; // mm: two digits in the 3 mm left of the column rule

// Prints a set value right-justified against a column's right edge.
void ValueAt(const CardContext& c, bool show, double value, int decimals, double x, double y) {
    if (show && HasValue(value))
        c.Page.TextOut(ReportNumber(c.Lang, value, decimals), x, y);
}

// Item 1: I_D values (outside cohesive layers) and the vane results.
void DrawIdAndVaneValues(CardContext& c) {
    TVrPage& p = c.Page;
    const TSheetOptions& o = c.Test.Sheet;
    const CardLayout& l = c.L;
    p.Font.SetStyle(fsBold);
    p.SetTextJustify(jtBottom | jtRight);
    for (const CardRow& row : c.Rows) {
        if (!row.Cohesive && row.Evaluated && o.PrintDensityState) {
            if (!HasValue(row.Evaluated->ID)) {
                p.Font.SetColor(ClRed);
                p.TextOut(MissingValueText(c.Lang), l.IdValues.Left + 8, row.LineY);
            } else if (row.IdOutsideRange) {
                p.Font.SetColor(ClOutsideRange);
                p.TextOut(ReportNumber(c.Lang, row.Evaluated->ID, 2) + OutsideRangeMark,
                          l.IdValues.Right - 0.4, row.LineY);
            } else {
                p.Font.SetColor(ClGreen);
                p.TextOut(ReportNumber(c.Lang, row.Evaluated->ID, 2), l.IdValues.Left + 8,
                          row.LineY);
            }
        }
        if (row.Any && row.VaneEligible) {
            const TMeasure& m = *row.Any;
            p.Font.SetColor(ClVaneResidual);
            ValueAt(c, o.PrintShearChart, m.TauRes, 3, l.TauMin.Right - 1, row.LineY);
            p.Font.SetColor(ClVanePeak);
            ValueAt(c, o.PrintShearChart, m.TauPeak, 3, l.TauMax.Right - 1, row.LineY);
            // I_L from the residual strength (tau_min) is the larger one as a
            // rule: the I_L min and max columns take the pair in order, each
            // value in the colour of the strength it comes from.
            const bool swapped =
                HasValue(m.ILRes) && HasValue(m.ILPeak) && m.ILRes > m.ILPeak;
            const double ilMin = swapped ? m.ILPeak : m.ILRes;
            const double ilMax = swapped ? m.ILRes : m.ILPeak;
            p.Font.SetColor(swapped ? ClVanePeak : ClVaneResidual);
            ValueAt(c, o.PrintILMin, ilMin, 2, l.ILMin.Right - 1, row.LineY);
            p.Font.SetColor(swapped ? ClVaneResidual : ClVanePeak);
            ValueAt(c, o.PrintILMax, ilMax, 2, l.ILMax.Right - 1, row.LineY);
            p.Font.SetColor(ClGreen);
            ValueAt(c, o.PrintIR, m.IR, 2, l.IR.Right - 1, row.LineY);
            ValueAt(c, o.PrintILMean, m.ILAvg, 2, l.ILMean.Right - 1, row.LineY);
        }
    }
}

// Item 2: I_S values.
void DrawIsValues(CardContext& c) {
    TVrPage& p = c.Page;
    const TSheetOptions& o = c.Test.Sheet;
    p.Font.SetHeight(3.3);
    p.Font.SetStyle(0);
    p.SetTextJustify(jtBottom | jtCenter);
    for (const CardRow& row : c.Rows) {
        if (row.Cohesive || !row.Evaluated || !o.PrintIsIndex)
            continue;
        // A reading without a state shows the missing value in its own row;
        // the note below the card explains it.
        if (row.EvaluationError) {
            p.Font.SetColor(ClRed);
            p.TextOut(MissingValueText(c.Lang), c.L.IsValues.Centre(), row.LineY);
        } else if (row.IsOutsideRange && HasValue(row.Evaluated->IS)) {
            p.Font.SetColor(ClOutsideRange);
            p.TextOut(ReportNumber(c.Lang, row.Evaluated->IS, 2) + OutsideRangeMark,
                      c.L.IsValues.Centre(), row.LineY);
        } else {
            p.Font.SetColor(ClGreen);
            ValueAt(c, true, row.Evaluated->IS, 2, c.L.IsValues.Centre(), row.LineY);
        }
    }
    p.Font.SetColor(ClBlack);
}

// Item 3: one bar per reading, 0..60 blows across the diagram.
void DrawBlowBars(CardContext& c) {
    if (!c.Test.Sheet.ColumnChart)
        return;
    TVrPage& p = c.Page;
    p.Brush.SetColor(ClBars);
    for (const CardRow& row : c.Rows)
        if (row.Counted)
            p.FillRect(c.L.Diagram.Left, row.LineY - c.L.RowPitch, c.L.BlowX(row.Counted->NKor),
                       row.LineY);
}

// Item 4: residual (upper half) and peak (lower half) shear strength bars on
// the test's scale across the diagram; the scale holds every strength.
void DrawShearBars(CardContext& c) {
    if (!c.L.Vane || !c.Test.Sheet.PrintShearChart)
        return;
    TVrPage& p = c.Page;
    const double x0 = c.L.Shear.Left;
    const double mmPerMPa = c.L.Shear.Width() / c.ShearScale;
    auto length = [&](double tau) {
        return mmPerMPa * (HasValue(tau) ? std::clamp(tau, 0.0, c.ShearScale) : 0.0);
    };
    for (const CardRow& row : c.Rows)
        if (row.Any && row.VaneEligible) {
            p.Brush.SetColor(ClVaneResidual);
            p.FillRect(x0, row.LineY - c.L.RowPitch, x0 + length(row.Any->TauRes), c.Middle(row));
        }
    for (const CardRow& row : c.Rows)
        if (row.Any && row.VaneEligible) {
            p.Brush.SetColor(ClVanePeak);
            p.FillRect(x0, c.Middle(row), x0 + length(row.Any->TauPeak), row.LineY);
        }
}

// Item 5: density-state bands of the I_D diagram (PN-B-04452 limits 0.33,
// 0.67 and 0.80), their names running downwards and the limit labels.
void DrawIdDiagram(CardContext& c) {
    if (!c.Test.Sheet.PrintIdChart)
        return;
    TVrPage& p = c.Page;
    const CardColumn& col = c.L.IdChart;
    auto b = [&](double id) { return col.Left + 30 * id; };
    struct DensityBand {
        double from, to;
        ColorRef color;
        const char* name;
    };
    const DensityBand bands[] = {{0, 0.33, VrRgb(240, 240, 240), "luźny"},
                           {0.33, 0.67, VrRgb(220, 220, 220), "średnio zagęszczony"},
                           {0.67, 0.8, VrRgb(200, 200, 200), "zagęszczony"},
                           {0.8, 1.0, VrRgb(180, 180, 180), "bardzo zagęszczony"}};
    for (const DensityBand& band : bands) {
        p.Brush.SetColor(band.color);
        p.FillRect(b(band.from), c.Top, band.to >= 1.0 ? col.Right : b(band.to), c.Bottom);
    }
    p.Pen.SetWidth(0);
    p.Pen.SetColor(ClGrey);
    p.Pen.SetStyle(psDash);
    for (double limit : {0.33, 0.67, 0.8})
        p.Line(b(limit), c.Top, b(limit), c.Bottom);
    p.Pen.SetStyle(psSolid);
    p.Brush.SetStyle(bsClear);

    // Rotated -90 degrees a formatted text is not anchored: it starts at the
    // point and runs downwards with its cell to the left, so the 3 mm shift
    // right centres a 4.5 mm high name on its band.
    p.SetTextJustify(jtMiddle | jtCenter);
    p.Font.SetStyle(0);
    p.Font.SetHeight(4.5);
    p.Font.SetColor(ClBlack);
    p.Font.SetRotate(-90);
    for (const DensityBand& band : bands)
        p.TextOutF(PlainFmtText(c.Lang.Translate(band.name)), 3 + (b(band.from) + b(band.to)) / 2,
                   c.Top + 10.5);
    p.Font.SetStyle(fsBold);
    p.Font.SetHeight(3.3);
    for (double limit : {0.33, 0.67, 0.8})
        p.TextOutF(PlainFmtText(ReportNumber(c.Lang, limit, 2)), b(limit) + 3.3, c.Top + 1.5);
    p.Font.SetRotate(0);
}

// Item 7: corrected blow counts, narrowed to fit the 13 mm column.
void DrawCorrectedCounts(CardContext& c) {
    TVrPage& p = c.Page;
    p.SetTextJustify(jtBottom | jtRight);
    p.Font.SetHeight(4.0);
    p.Font.SetStyle(0);
    p.Font.SetColor(ClBlue);
    p.Font.SetWidth(3.0);
    for (const CardRow& row : c.Rows)
        if (row.Counted)
            p.TextOut(std::to_string(row.Counted->NKor), c.L.Readings.Left + 10, row.LineY + 0.6);
    p.Font.SetWidth(0);
    // A corrected count keeps the count made in the field readable beside
    // it: small and grey in the column's last 3 mm.
    bool any = false;
    for (const CardRow& row : c.Rows) {
        if (!row.Corrected)
            continue;
        if (!any) {
            p.Font.SetHeight(FieldCountHeight);
            p.Font.SetColor(ClFieldCount);
            any = true;
        }
        p.TextOut(std::to_string(row.Counted->N), c.L.Readings.Left + 12.8, row.LineY - 0.2);
    }
}

// Item 8: torque-wrench readings at the diagram's right edge, black on a
// white halo so they stay legible over the bars.
void DrawWrenchReadings(CardContext& c) {
    TVrPage& p = c.Page;
    p.SetTextJustify(jtBottom | jtRight);
    p.Font.SetHeight(3.3);
    p.Font.SetStyle(fsBold);
    p.Font.SetColor(ClBlack);
    const double right = c.L.Diagram.Right;
    for (const CardRow& row : c.Rows) {
        if (!row.Any || !HasValue(row.Any->Torque))
            continue;
        const std::string text = ReportNumber(c.Lang, row.Any->Torque, 1);
        p.DrawBitmap(WrenchPicture(), right - 5, row.LineY - 3.4, right - 1, row.LineY + 0.6);
        p.Font.SetColor(ClWhite);
        for (double dy : {0.6, 0.4})
            for (double dx : {-0.1, 0.1})
                p.TextOut(text, right - 6 + dx, row.LineY + dy);
        p.Font.SetColor(ClBlack);
        p.TextOut(text, right - 6, row.LineY + 0.5);
    }
}

// Item 9: the step line over the bars; a row without a counted reading
// breaks it.
void DrawStepChart(CardContext& c) {
    TVrPage& p = c.Page;
    const double pitch = c.L.RowPitch;
    // The step strokes and the I_D line are red whether or not the step
    // chart itself is drawn.
    p.Pen.SetColor(ClRed);
    if (c.Test.Sheet.StepChart) {
        p.Font.SetColor(ClBlack);
        p.Pen.SetWidth(0.25);
        bool start = true;
        for (const CardRow& row : c.Rows) {
            if (!row.Counted) {
                start = true;
                continue;
            }
            const double x = c.L.BlowX(row.Counted->NKor);
            if (start) {
                p.MoveTo(x, row.LineY - pitch);
                start = false;
            }
            p.LineTo(x, row.LineY - pitch);
            p.LineTo(x, row.LineY);
        }
    }
    p.Pen.SetWidth(0.5);
    for (const CardRow& row : c.Rows)
        if (row.Counted) {
            const double x = c.L.BlowX(row.Counted->NKor);
            p.Line(x, row.LineY - pitch, x, row.LineY);
        }
}

// Item 10: the I_D line through the row middles, broken in cohesive layers
// and where I_D is missing, with a short tick at each point.
void DrawIdLine(CardContext& c) {
    if (!c.Test.Sheet.PrintIdChart)
        return;
    TVrPage& p = c.Page;
    p.Pen.SetColor(ClRed);
    p.Pen.SetWidth(0.5);
    auto pointX = [&](const CardRow& row) -> double {
        if (row.Cohesive || !row.Evaluated || !HasValue(row.Evaluated->ID))
            return NoValue;
        return c.L.IdChart.Left + 30 * std::clamp(row.Evaluated->ID, 0.0, 1.0) - 0.2;
    };
    int count = 0;
    for (const CardRow& row : c.Rows) {
        const double x = pointX(row);
        if (!HasValue(x)) {
            count = 0;
            continue;
        }
        if (count > 0)
            p.LineTo(x, c.Middle(row));
        else
            p.MoveTo(x, c.Middle(row));
        ++count;
    }
    p.Pen.SetWidth(0.18);
    for (const CardRow& row : c.Rows) {
        const double x = pointX(row);
        if (HasValue(x))
            p.Line(x - 1, c.Middle(row), x + 1, c.Middle(row));
    }
}

} // namespace

void DrawCardDataUnderGrid(CardContext& c) {
    DrawIdAndVaneValues(c);
    DrawIsValues(c);
    DrawBlowBars(c);
    DrawShearBars(c);
    DrawIdDiagram(c);
    DrawProfileColumn(c);
}

void DrawCardDataOverGrid(CardContext& c) {
    DrawCorrectedCounts(c);
    DrawWrenchReadings(c);
    DrawStepChart(c);
    DrawIdLine(c);
}
