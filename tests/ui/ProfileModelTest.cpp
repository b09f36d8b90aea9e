#include "ui/profile/ProfileModel.h"

#include "base/Values.h"
#include "i18n/Localization.h"
#include "model/GeoProfile.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

class ProfileModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage("PL");
        Profile.End = 5.0;
        for (double top : {0.0, 1.5, 3.0})
            Profile.AddLayer(std::make_unique<TGeoProfileItem>(top, "G", 0x00FFFFFF));
    }
    void TearDown() override { SetLanguage("PL"); }

    QString Cell(int row, int column) const {
        return Model.data(Model.index(row, column), Qt::DisplayRole).toString();
    }
    bool Type(int row, int column, const QString& text) {
        return Model.setData(Model.index(row, column), text, Qt::EditRole);
    }

    TGeoProfile Profile;
    int Modifications = 0;
    ProfileModel Model{[this] { return &Profile; }, [this] { ++Modifications; }};
};

TEST_F(ProfileModelTest, OneEmptyRowFollowsTheLayersAndHeadersHaveTwoLines) {
    EXPECT_EQ(Model.rowCount(), 4);
    EXPECT_EQ(Model.columnCount(), 8);
    EXPECT_EQ(Cell(3, ProfileModel::ColStart), "");
    EXPECT_EQ(Model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Głębokość\npoczątkowa (p.p.t.)");
    EXPECT_EQ(Model.headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(), "Wsp.\nkor.");
    SetLanguage("EN");
    EXPECT_EQ(Model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Layer\nstart depth");
    // The empty row cannot be typed into, nor can the columns set in the editor.
    EXPECT_FALSE(Model.flags(Model.index(3, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(Model.flags(Model.index(0, ProfileModel::ColUse)) & Qt::ItemIsEditable);
    EXPECT_TRUE(Model.flags(Model.index(0, ProfileModel::ColWspKor)) & Qt::ItemIsEditable);
}

TEST_F(ProfileModelTest, CellsShowTheLayerAsTheGridWritesIt) {
    TGeoProfileItem& layer = *Profile.Layer(1);
    layer.Name = "P[d]#G";
    layer.GradingKnown = true;
    layer.WellGraded = false;
    layer.U = 3.5;
    layer.CU = 1.25;
    layer.ForVane = true;
    layer.Category = SoilCategory::Organic;
    layer.WspKor = 0.8;
    layer.Color = 0x0096FFFF;
    EXPECT_EQ(Cell(1, 0), "1,50 m");
    EXPECT_EQ(Cell(1, 1), "P[d]#G");
    EXPECT_EQ(Cell(1, 2), "nie");
    EXPECT_EQ(Cell(1, 3), "3,5000");
    EXPECT_EQ(Cell(1, 4), "1,25");
    EXPECT_EQ(Cell(1, 5), "SD FVT ");
    EXPECT_EQ(Cell(1, 6), "organiczny");
    EXPECT_EQ(Cell(1, 7), "0,80");
    EXPECT_EQ(Model.data(Model.index(1, 0), Qt::BackgroundRole).value<QColor>(),
              QColor(255, 255, 150));
    EXPECT_EQ(Model.data(Model.index(3, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));

    layer.Start = NoValue;
    layer.GradingKnown = false;
    layer.U = NoValue;
    layer.ForDP = false;
    layer.ForVane = false;
    layer.Category = SoilCategory::Unknown;
    Profile.Normalize(); // the layer without a top sorts first
    EXPECT_EQ(Cell(0, 0), "[wprowadź]");
    EXPECT_EQ(Cell(0, 2), "");
    EXPECT_EQ(Cell(0, 3), "");
    EXPECT_EQ(Cell(0, 5), "");
    EXPECT_EQ(Cell(0, 6), "nieznany");
    // The editor starts empty where the cell asks for a value, without " m" elsewhere.
    EXPECT_EQ(Model.data(Model.index(0, 0), Qt::EditRole).toString(), "");
    EXPECT_EQ(Model.data(Model.index(1, 0), Qt::EditRole).toString(), "0,00");
}

TEST_F(ProfileModelTest, GradingColumnFollowsTheTypedAnswer) {
    struct {
        const char* text;
        bool wasWellGraded;
        bool known;
        bool wellGraded;
    } const cases[] = {
        {"nie", true, true, false}, {"N", true, true, false},  {"0", true, true, false},
        {"tak", false, true, true}, {"t", false, true, true},  {"1", false, true, true},
        {"x", true, true, true},    {"x", false, true, false}, {"", true, false, true},
    };
    for (const auto& c : cases) {
        TGeoProfileItem& layer = *Profile.Layer(0);
        layer.GradingKnown = !c.known; // the cell must change for the edit to count
        layer.WellGraded = c.wasWellGraded;
        EXPECT_TRUE(Type(0, ProfileModel::ColGrading, c.text)) << c.text;
        EXPECT_EQ(layer.GradingKnown, c.known) << c.text;
        EXPECT_EQ(layer.WellGraded, c.wellGraded) << c.text << " " << c.wasWellGraded;
    }
}

TEST_F(ProfileModelTest, EnglishAnswersCountInTheGradingColumn) {
    SetLanguage("EN");
    TGeoProfileItem& layer = *Profile.Layer(0);
    Type(0, ProfileModel::ColGrading, "yes");
    EXPECT_TRUE(layer.GradingKnown);
    EXPECT_TRUE(layer.WellGraded);
    EXPECT_EQ(Cell(0, 2), "yes");
    Type(0, ProfileModel::ColGrading, "no");
    EXPECT_FALSE(layer.WellGraded);
}

TEST_F(ProfileModelTest, CorrectionCoefficientAndOptionalNumbersReadCommaOrPoint) {
    struct {
        int column;
        const char* text;
        double stored;
    } const cases[] = {
        {ProfileModel::ColWspKor, "0.8", 0.8}, {ProfileModel::ColWspKor, "0,75", 0.75},
        {ProfileModel::ColWspKor, "", 1.0},    {ProfileModel::ColWspKor, "abc", 1.0},
        {ProfileModel::ColU, "2.5", 2.5},      {ProfileModel::ColU, "", NoValue},
        {ProfileModel::ColCU, "x", NoValue},   {ProfileModel::ColCU, " 1,5 ", 1.5},
    };
    for (const auto& c : cases) {
        TGeoProfileItem& layer = *Profile.Layer(0);
        layer.WspKor = 0.5;
        layer.U = 9.0;
        layer.CU = 9.0;
        Type(0, c.column, c.text);
        const double stored = c.column == ProfileModel::ColWspKor ? layer.WspKor
                              : c.column == ProfileModel::ColU    ? layer.U
                                                                  : layer.CU;
        EXPECT_EQ(stored, c.stored) << c.column << " " << c.text;
    }
}

TEST_F(ProfileModelTest, EveryEditMarksModifiedButConfirmingTheShownTextChangesNothing) {
    Profile.Layer(1)->Start = 1.504; // shown as 1,50
    EXPECT_TRUE(Type(1, ProfileModel::ColStart, "1,50"));
    EXPECT_EQ(Profile.Layer(1)->Start, 1.504);
    EXPECT_EQ(Modifications, 0);
    Type(1, ProfileModel::ColName, "P[s]");
    EXPECT_EQ(Profile.Layer(1)->Name, "P[s]");
    EXPECT_EQ(Modifications, 1);
    // Nothing is written where there is no layer.
    EXPECT_FALSE(Type(3, ProfileModel::ColName, "x"));
    EXPECT_EQ(Profile.Count(), 3);
}

TEST_F(ProfileModelTest, ANewTopDepthResortsTheLayersAndTheIndexFollowsItsLayer) {
    const QPersistentModelIndex current = Model.index(0, ProfileModel::ColStart);
    TGeoProfileItem* moved = Profile.Layer(0);
    Type(0, ProfileModel::ColStart, "4.0");
    EXPECT_EQ(moved->Start, 4.0);
    EXPECT_EQ(Profile.Layer(2), moved);
    EXPECT_EQ(current.row(), 2);
    EXPECT_DOUBLE_EQ(moved->Size, 1.0);   // to the end at 5.0
    EXPECT_EQ(Cell(0, 0), "1,50 m");      // the old second layer is first now
    EXPECT_EQ(Model.LayerAt(3), nullptr); // the empty row stays last
}

} // namespace
