#include "ui/widgets/Captions.h"
#include "i18n/Localization.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace {

class CaptionsTest : public ::testing::Test {
protected:
    void TearDown() override { SetLanguage("PL"); }
};

TEST_F(CaptionsTest, EachControlKindGetsTheTranslationAndTrailer) {
    SetLanguage("EN");
    QWidget root;
    auto* tabs = new QTabWidget(&root);
    auto* page = new QWidget;
    page->setObjectName("Page");
    tabs->addTab(page, "x");
    auto* group = new QGroupBox(&root);
    group->setObjectName("Group");
    auto* box = new QCheckBox(&root);
    box->setObjectName("Box");
    auto* label = new QLabel(&root);
    label->setObjectName("Label");
    auto* action = new QAction(&root);
    action->setObjectName("Action");

    SetCaption(&root, "Page", "Metoda");
    SetCaption(&root, "Group", "Pomiar");
    SetCaption(&root, "Box", "Nowy");
    SetCaption(&root, "Label", "Kontakt, zgłaszanie uwag i sugestii", ":");
    SetCaption(&root, "Action", "Otwórz");
    SetCaption(&root, "Missing", "Otwórz"); // ignored

    EXPECT_EQ(tabs->tabText(0), "Method");
    EXPECT_EQ(group->title(), "Measurement");
    EXPECT_EQ(box->text(), "New");
    EXPECT_EQ(label->text(), "Contact, suggestions, support:");
    EXPECT_EQ(action->text(), "Open");
    EXPECT_NE(box->text(), "Nowy");
}

TEST_F(CaptionsTest, QtsOwnTextsAndCalendarsFollowTheInterfaceLanguage) {
    QCalendarWidget calendar;
    auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    SetLanguage("EN");
    EXPECT_EQ(lookIn(), "Look in:");
    EXPECT_EQ(calendar.locale().language(), QLocale::English);
    ASSERT_TRUE(SetLanguage("PL"));
    // Debian's qt6-translations-l10n, found through QLibraryInfo.
    ASSERT_TRUE(UseQtTranslations());
    EXPECT_EQ(lookIn(), QString::fromUtf8("Szukaj w:"));
    EXPECT_EQ(calendar.locale().language(), QLocale::Polish);
    SetLanguage("EN");
    EXPECT_EQ(lookIn(), "Look in:");
}

TEST_F(CaptionsTest, ThreeLineCaptionKeepsTheBreakOfAnEmptyKey) {
    QLabel label;
    SetCaption3(&label, ">MTITLE1-1", "", ">MTITLE1-3");
    EXPECT_EQ(label.text(), "SONDOWANIE DYNAMICZNE\n\nSD/DP");
    SetLanguage("EN");
    SetCaption3(&label, ">MTITLE1-1", "", ">MTITLE1-3");
    EXPECT_EQ(label.text(), "DYNAMIC PROBING\n\nSD/DP");
}

TEST_F(CaptionsTest, ItemsAreReplacedInPlaceUpToTheFirstEmptyOne) {
    QComboBox combo;
    combo.addItems({"a", "b", "c", "d"});
    combo.setCurrentIndex(2);
    SetLanguage("EN");
    SetItems(&combo, "[wybierz]\ttak\t \tnie");
    EXPECT_EQ(combo.itemText(0), "[select]");
    EXPECT_EQ(combo.itemText(1), "yes");
    EXPECT_EQ(combo.itemText(2), "c"); // the blank item ended the list
    EXPECT_EQ(combo.currentIndex(), 2);
}

} // namespace
