// What a second reader takes from the card: which count a number is, which
// values come from a correlation outside its range, what a water level and
// the shear diagram mean, and numbers written the way the report's language
// writes them. Each case is the smallest document showing it.

#include "CardFixture.h"

#include "report/CardLayout.h"
#include "report/HeaderBlock.h"
#include "report/Report.h"
#include "report/TextContinuation.h"

namespace {

class CardReadingTest : public CardFixture {
protected:
    std::vector<ProbeOp> CardIn(const TextLanguage& lang, double startDepth = 0, int metres = 5) {
        Pages.Clear();
        TVrPage* page = Pages.NewPage();
        DrawProbingCard(*page, Protocol, lang, 1, 0, Top, 1, startDepth, metres);
        return ProbePage(*page);
    }
    // Texts containing the piece.
    static std::vector<ProbeOp> TextsWith(const std::vector<ProbeOp>& ops, const std::string& piece) {
        return Where(Texts(ops),
                     [&](const ProbeOp& o) { return o.Text.find(piece) != std::string::npos; });
    }
};

// A corrected count is marked in the caption, the field count stays readable
// beside it, and the note names the correction with its coefficients.
TEST_F(CardReadingTest, CorrectedCountsKeepTheFieldCountBesideThem) {
    struct Case {
        const char* name;
        CorrectionMode mode;
        bool water;
        int n, nkor;            // the reading at 1.0 m
        bool fieldCountShown;
        const char* caption;
        const char* note;       // the start of a note, or ""
    };
    const Case cases[] = {
        {"no correction", CorrectionMode::None, false, 5, 5, false, "N10", ""},
        {"IBPG, below 0.5 m", CorrectionMode::Ibpg, false, 5, 5, false, "N10*",
         "* zastosowano współczynnik korekcyjny wg IBPG (0–0,5 m: ×6; ×3; ×2; ×1,5; ×1,25)"},
        {"ground water", CorrectionMode::None, true, 5, 8, true, "N10*",
         "* zastosowano współczynnik korekcyjny dla wody gruntowej (ZW 1,50 m: ×1,5 do 1 m nad "
         "ZW, ×1,5 do 2 m pod ZW, ×1,5 2–3 m pod ZW)"},
    };
    for (const Case& k : cases) {
        Protocol.Measures.Clear();
        Protocol.Sheet.CorrectMode = k.mode;
        Protocol.Sheet.WaterCorr.Apply = k.water;
        Protocol.Profile.Water1 = 1.5;
        TMeasure* m = Reading(1.0, k.nkor);
        m->N = k.n;
        const auto ops = Card();
        EXPECT_TRUE(HasText(ops, k.caption)) << k.name;
        const auto field = Where(TextsEqual(ops, std::to_string(k.n)),
                                 [](const ProbeOp& o) { return o.FontHeight < 3; });
        ASSERT_EQ(field.size(), k.fieldCountShown ? 1u : 0u) << k.name;
        if (k.fieldCountShown) {
            EXPECT_DOUBLE_EQ(field[0].X1, 94 + 12.8) << k.name; // right of the corrected count
            EXPECT_EQ(field[0].Justify, jtBottom | jtRight) << k.name;
            EXPECT_FALSE(TextsWith(ops, "N10*: liczba uderzeń po korekcie").empty()) << k.name;
        }
        if (*k.note)
            EXPECT_FALSE(TextsWith(ops, k.note).empty()) << k.name;
        else
            EXPECT_TRUE(TextsWith(ops, "* zastosowano").empty()) << k.name;
    }
}

// A value from a correlation used outside its range carries a mark and a
// note; an ordinary value does not.
TEST_F(CardReadingTest, ValuesOutsideTheCorrelationsRangeAreMarked) {
    struct Case {
        const char* name;
        EvaluationNorm norm;
        int nkor;
        double id, is;
        const char* idText;
        const char* isText;
    };
    const Case cases[] = {
        {"ordinary", EvaluationNorm::PN, 12, 0.53, 0.95, "0,53", "0,95"},
        {"I_D above 1", EvaluationNorm::User, 40, 1.03, 1.05, "1,03!", "1,05!"},
        {"I_S above 1", EvaluationNorm::PN, 40, 0.94, 1.03, "0,94", "1,03!"},
        {"EN 1997-2 above 50 blows", EvaluationNorm::ISO, 62, 0.62, 0.98, "0,62!", "0,98!"},
        {"PN above 50 blows", EvaluationNorm::PN, 62, 0.84, 0.99, "0,84", "0,99"},
    };
    for (const Case& k : cases) {
        Protocol.Measures.Clear();
        Protocol.Sheet.SetNorm(k.norm);
        Reading(1.0, k.nkor, k.id, k.is);
        const auto ops = Card();
        const auto id = TextsEqual(ops, k.idText);
        const auto is = TextsEqual(ops, k.isText);
        ASSERT_EQ(id.size(), 1u) << k.name;
        ASSERT_EQ(is.size(), 1u) << k.name;
        const bool idMarked = std::string(k.idText).ends_with("!");
        const bool isMarked = std::string(k.isText).ends_with("!");
        EXPECT_EQ(id[0].FontColor, idMarked ? VrRgb(215, 90, 0) : VrRgb(0, 128, 0)) << k.name;
        EXPECT_EQ(is[0].FontColor, isMarked ? VrRgb(215, 90, 0) : VrRgb(0, 128, 0)) << k.name;
        EXPECT_LE(id[0].X1, 126) << k.name; // inside the I_D values column
        EXPECT_EQ(TextsWith(ops, "! poza zakresem korelacji").size(), isMarked ? 1u : 0u)
            << k.name;
        EXPECT_EQ(TextsWith(ops, "N10 poza 3…50").size(),
                  isMarked && k.norm == EvaluationNorm::ISO ? 1u : 0u)
            << k.name;
    }
}

// "I_L min" holds the smaller of the pair and "I_L max" the larger, each in
// the colour of the shear strength it comes from.
TEST_F(CardReadingTest, LiquidityMinAndMaxColumnsHoldThePairInOrder) {
    Protocol.Sheet.SetVaneKind(VaneTestKind::FVT);
    Protocol.Sheet.Portrait = false;
    struct Case {
        double fromResidual, fromPeak;
        const char* min;
        ColorRef minColour;
        const char* max;
        ColorRef maxColour;
    };
    const ColorRef residual = VrRgb(120, 100, 255), peak = VrRgb(60, 180, 60);
    for (const Case& k : {Case{0.98, 0.65, "0,65", peak, "0,98", residual},
                          Case{0.41, 0.52, "0,41", residual, "0,52", peak}}) {
        Protocol.Measures.Clear();
        TMeasure* m = Reading(2.5, 9);
        m->ILRes = k.fromResidual;
        m->ILPeak = k.fromPeak;
        const auto ops = Card();
        const CardLayout l = ComputeCardLayout(Protocol, 0);
        const auto min = TextsEqual(ops, k.min);
        const auto max = TextsEqual(ops, k.max);
        ASSERT_EQ(min.size(), 1u);
        ASSERT_EQ(max.size(), 1u);
        EXPECT_DOUBLE_EQ(min[0].X1, l.ILMin.Right - 1) << k.min;
        EXPECT_DOUBLE_EQ(max[0].X1, l.ILMax.Right - 1) << k.max;
        EXPECT_EQ(min[0].FontColor, k.minColour) << k.min;
        EXPECT_EQ(max[0].FontColor, k.maxColour) << k.max;
    }
}

// A lone level is a level, not a column of water from the surface; two
// levels are joined by the rise between them, on every page it crosses.
TEST_F(CardReadingTest, WaterLevelLinesDrawOnlyTheRise) {
    struct Case {
        double water1, water2;
        double start;
        double y1, y2; // the vertical line, or both 0 for none
    };
    const Case cases[] = {
        {3.2, NoValue, 0, 0, 0},
        {3.2, NoValue, 5, 0, 0},
        {NoValue, 2.4, 0, 0, 0},
        {3.2, 2.4, 0, Top + 72, Top + 96},
        {3.2, 7.5, 5, Top, Top + 75},
    };
    for (const Case& k : cases) {
        Protocol.Profile.Water1 = k.water1;
        Protocol.Profile.Water2 = k.water2;
        Protocol.MaxDepth = 10;
        const auto ops = Card(k.start, 5);
        const auto rise = Where(OpsOfKind(ops, TVrPE_Line::KindCode), [](const ProbeOp& o) {
            return o.PenColor == VrRgb(0, 0, 255) && o.X1 == 28 && o.X2 == 28;
        });
        SCOPED_TRACE(testing::Message() << k.water1 << " " << k.water2 << " " << k.start);
        if (k.y1 == 0) {
            EXPECT_TRUE(rise.empty());
            continue;
        }
        ASSERT_EQ(rise.size(), 1u);
        EXPECT_DOUBLE_EQ(std::min(rise[0].Y1, rise[0].Y2), k.y1);
        EXPECT_DOUBLE_EQ(std::max(rise[0].Y1, rise[0].Y2), k.y2);
    }
}

// The shear diagram's scale follows the data in round steps and says its unit.
TEST_F(CardReadingTest, ShearScaleFollowsTheData) {
    Protocol.Sheet.SetVaneKind(VaneTestKind::FVT);
    Protocol.Sheet.Portrait = false;
    struct Case {
        double tauMax;
        const char* label; // at 4/5 of the diagram
        double scale;
    };
    for (const Case& k : {Case{0.031, "0,04", 0.05}, Case{0.072, "0,08", 0.1},
                          Case{0.18, "0,16", 0.2}, Case{0.41, "0,4", 0.5}}) {
        Protocol.Measures.Clear();
        TMeasure* m = Reading(1.0, 8);
        m->TauRes = k.tauMax / 2;
        m->TauPeak = k.tauMax;
        const auto ops = Card();
        SCOPED_TRACE(k.tauMax);
        EXPECT_TRUE(HasText(ops, k.label));
        EXPECT_TRUE(HasText(ops, "MPa"));
        const CardLayout l = ComputeCardLayout(Protocol, 0);
        const auto peak = Where(OpsOfKind(ops, TVrPE_FillRect::KindCode), [](const ProbeOp& o) {
            return o.BrushColor == VrRgb(60, 180, 60);
        });
        ASSERT_EQ(peak.size(), 1u);
        EXPECT_NEAR(peak[0].X2 - peak[0].X1, l.Shear.Width() * k.tauMax / k.scale, 1e-9);
    }
}

// In English every number takes the decimal point; in Polish the comma.
TEST_F(CardReadingTest, EnglishNumbersTakeTheDecimalPoint) {
    AddLayer(0, "P[s]")->IDAvg = 0.55;
    Protocol.Profile.End = 5;
    Protocol.Profile.Normalize();
    Protocol.Profile.Water1 = 2.35;
    Reading(0.4, 3, NoValue, NoValue, "");
    Reading(0.5, 8, 0.47, 0.94);
    struct Case {
        TextLanguage lang;
        std::vector<std::string> texts;
    };
    for (const Case& k : {Case{TextLanguage::Polish(), {"0,33", "0,5", "0,47", "0,94", "-,--", "2,35", "0,55"}},
                          Case{TextLanguage::English(), {"0.33", "0.5", "0.47", "0.94", "-.--", "2.35", "0.55"}}}) {
        const auto ops = CardIn(k.lang);
        for (const std::string& t : k.texts)
            EXPECT_TRUE(HasText(ops, t)) << t;
        for (const ProbeOp& o : Texts(ops)) {
            // No number of the other convention (texts such as "SD-63,5" aside).
            const std::string other = k.lang.IsEnglish() ? "," : ".";
            const size_t at = o.Text.find(other);
            const bool number = at != std::string::npos && at > 0 && at + 1 < o.Text.size() &&
                                std::isdigit(static_cast<unsigned char>(o.Text[at - 1])) &&
                                std::isdigit(static_cast<unsigned char>(o.Text[at + 1]));
            EXPECT_FALSE(number && !o.Text.starts_with("Ardelven")) << o.Text;
        }
    }
}

// DPSH-B counts blows per 20 cm: the wide diagram's caption says so.
TEST_F(CardReadingTest, DpshbCaptionCountsPerTwentyCentimetres) {
    Protocol.SetProbeType(ProbeKind::DPSHB);
    Protocol.Sheet.PrintIdChart = false;
    Protocol.Sheet.PrintProfile = false;
    const auto ops = Card(0, 2);
    EXPECT_EQ(TextsWith(ops, "co 20cm poł. sondy").size(), 1u);
    EXPECT_TRUE(TextsWith(ops, "co 10cm").empty());
}

// No text of any page within 5 mm of the paper's bottom edge, in either
// orientation and with every header choice.
TEST_F(CardReadingTest, NothingInThePrintersUnprintableMargin) {
    struct Case {
        bool portrait, headerOnEveryPage, smaller;
    };
    for (const Case& k : {Case{true, true, true}, Case{true, true, false}, Case{true, false, true},
                          Case{false, true, true}, Case{false, true, false},
                          Case{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << k.portrait << k.headerOnEveryPage << k.smaller);
        Protocol.Measures.Clear();
        Protocol.Sheet.SetVaneKind(k.portrait ? VaneTestKind::None : VaneTestKind::FVT);
        Protocol.Sheet.Portrait = k.portrait;
        Protocol.Sheet.HeaderOnEveryPage = k.headerOnEveryPage;
        Protocol.Sheet.SmallerHeaderOnNextPages = k.smaller;
        Protocol.Sheet.WaterCorr.Apply = true;
        Protocol.Profile.Water1 = 3;
        Protocol.Sheet.CorrectMode = CorrectionMode::User;
        Protocol.Sheet.UserCorr.Description = "współczynnik z kalibracji sondy na poletku";
        for (int cm = 10; cm <= 1200; cm += 10)
            Reading(cm / 100.0, 5)->N = 4;
        Protocol.MaxDepth = 12;
        BuildReport(Protocol, Pages, TextLanguage::Polish(), false);
        const double limit = (k.portrait ? 297 : 210) - 12 - 5;
        for (int i = 0; i < Pages.Count(); ++i)
            for (const ProbeOp& o : Texts(ProbePage(*Pages.Page(i))))
                EXPECT_LE(o.Y1, limit) << "page " << i + 1 << ": " << o.Text;
    }
}

// The wide title box of both super-heavy probes leaves the wrench label free.
TEST_F(CardReadingTest, WrenchLabelClearsTheWideTitleBox) {
    for (ProbeKind probe : {ProbeKind::DPSHA, ProbeKind::DPSHB, ProbeKind::DPL}) {
        Protocol.SetProbeType(probe);
        Protocol.Sheet.SetVaneKind(VaneTestKind::FVT);
        Protocol.Sheet.Portrait = false;
        Pages.Clear();
        TVrPage* page = Pages.NewPage();
        DrawHeaderBlock(*page, Protocol, TextLanguage::Polish(), false, 0, 5);
        const auto ops = ProbePage(*page);
        const auto box = OpsOfKind(ops, TVrPE_RoundRect::KindCode);
        const auto label = TextsEqual(ops, "Oznaczenie klucza dynamometrycznego");
        ASSERT_EQ(box.size(), 1u);
        ASSERT_EQ(label.size(), 1u);
        EXPECT_GT(label[0].X1, box[0].X2) << static_cast<int>(probe);
    }
}

} // namespace

namespace {

// A typed text too long to read in its cell keeps its beginning there with
// a mark naming the page where it continues, and stands whole on that page
// after the cards; the page count counts it unless the user set the count.
TEST_F(CardReadingTest, LongTypedTextsContinueOnAPageOfTheirOwn) {
    std::string remarks;
    for (int i = 1; i <= 12; ++i)
        remarks += "Zdanie numer " + std::to_string(i) + " uwag o przebiegu badania w terenie. ";
    remarks.pop_back();
    struct Case {
        const char* name;
        std::string remarks;
        const char* lastPage;
        int pages;
        const char* number; // on the last page
    };
    const Case cases[] = {
        {"short remarks", "Bez uwag.", "", 2, "Strona 2 / 2"},
        {"twelve sentences", remarks, "", 3, "Strona 3 / 3"},
        {"twelve sentences, count set", remarks, "7", 3, "Strona 3 / 7"},
    };
    for (const Case& k : cases) {
        Protocol.Remarks = k.remarks;
        Protocol.LastPageNumber = k.lastPage;
        Protocol.Measures.Clear();
        for (int cm = 10; cm <= 400; cm += 10)
            Reading(cm / 100.0, 5);
        Protocol.MaxDepth = 4;
        BuildReport(Protocol, Pages, TextLanguage::Polish(), false);
        ASSERT_EQ(Pages.Count(), k.pages) << k.name;
        const auto first = ProbePage(*Pages.Page(0));
        const auto last = ProbePage(*Pages.Page(k.pages - 1));
        EXPECT_TRUE(HasText(last, k.number)) << k.name;
        const auto cell = TextsWith(first, "Zdanie numer 1 ");
        if (k.pages == 2) {
            EXPECT_TRUE(HasText(first, "Bez uwag. ")) << k.name;
            continue;
        }
        // The cell: the beginning, cut between words, and the mark.
        ASSERT_EQ(cell.size(), 1u) << k.name;
        EXPECT_TRUE(cell[0].Text.ends_with("\u2026 (ciąg dalszy na str. 3) ")) << cell[0].Text;
        EXPECT_LT(cell[0].Text.size(), remarks.size()) << k.name;
        // The continuation page: the label and the whole text.
        EXPECT_TRUE(HasText(last, "Ciąg dalszy tekstów")) << k.name;
        EXPECT_TRUE(HasText(last, "Uwagi / podsumowanie badania")) << k.name;
        EXPECT_TRUE(HasText(last, remarks)) << k.name;
    }
}

// The estimate errs on the side of the continuation: what it lets stand in
// a cell reads there at 6 pt.
TEST(TextFitsBox, EstimatesOnTheSafeSide) {
    struct Case {
        std::string text;
        double width, height;
        bool fits;
    };
    const Case cases[] = {
        {"Bez uwag.", 93, 12, true},
        {std::string(80, 'x'), 93, 12, false},      // one word wider than the box
        {std::string(60, 'x'), 93, 12, true},
        {"Przyczółek P1, 2,5 m od osi jezdni", 78, 8, true},
        {std::string(300, 'a') + "", 187, 4, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(TextFitsBox(k.text, k.width, k.height, LegibleTextHeightMm, true), k.fits)
            << k.text;
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "słowo ";
    // 40 words of 5 letters at 1.21 mm a letter: about 3 lines of 93 mm, 4 fit in 12 mm.
    EXPECT_TRUE(TextFitsBox(words, 93, 12, LegibleTextHeightMm, true));
    EXPECT_FALSE(TextFitsBox(words + words, 93, 12, LegibleTextHeightMm, true));
}

} // namespace
