#include "ui/widgets/MessageDialog.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

TEST(VrDialog, FirstButtonIsCentredForEachButtonCount) {
    // (472 - k * 105 + 8) / 2
    const int expected[] = {0, 187, 135, 82, 30};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(TVrDialog::FirstButtonLeft(TDialogF::ClientWidth, k), expected[k]) << k;
}

namespace {
// A button's left edge in the window's client area.
int LeftInWindow(const TDialogF& form, TVrButton b) {
    return form.Button(b)->mapTo(&form, QPoint(0, 0)).x();
}
} // namespace

TEST(VrDialog, QuestionShowsYesNoCancelInRowOrder) {
    TDialogF form;
    form.Prepare(msQuestion, "T", "text", ButtonSet{btCancel, btNo, btYes});
    EXPECT_TRUE(form.Button(btOK)->isHidden());
    EXPECT_EQ(LeftInWindow(form, btYes), 82);
    EXPECT_EQ(LeftInWindow(form, btNo), 187);
    EXPECT_EQ(LeftInWindow(form, btCancel), 292);
    EXPECT_EQ(form.Button(btYes)->size(), QSize(97, 33));
    EXPECT_EQ(form.windowTitle(), QString("Zapytanie"));
    const QColor panel = form.findChild<QLabel*>("Panel")->palette().color(QPalette::Window);
    EXPECT_EQ(panel, QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(form.size(), QSize(472, 168));
}

TEST(VrDialog, KindsSetCaptionAndPanelColour) {
    struct {
        TVrMessage kind;
        const char* caption;
        QColor colour; // from 0x00BBGGRR
    } const cases[] = {
        {msInfo, "Informacja", QColor(0xC0, 0xC0, 0xFF)},
        {msWarning, "Ostrzeżenie", QColor(0xFF, 0xC0, 0xC0)},
        {msQuestion, "Zapytanie", QColor(0x80, 0xFF, 0x80)},
    };
    for (const auto& c : cases) {
        TDialogF form;
        form.Prepare(c.kind, "T", "x", ButtonSet{btOK});
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(form.findChild<QLabel*>("Panel")->palette().color(QPalette::Window), c.colour)
            << c.caption;
    }
}

TEST(VrDialog, EmptyButtonSetShowsOk) {
    TDialogF form;
    form.Prepare(msInfo, "T", "x", ButtonSet{});
    EXPECT_FALSE(form.Button(btOK)->isHidden());
    EXPECT_EQ(LeftInWindow(form, btOK), 187);
    for (TVrButton b : {btYes, btNo, btCancel})
        EXPECT_TRUE(form.Button(b)->isHidden()) << b;
}

struct AnswerCase {
    ButtonSet buttons;
    int key; // 0: press no key, close the window instead
    TVrButton result;
    bool executeResult;
};

TEST(VrDialog, EnterAndEscapeAnswerAsTheButtonSetAllows) {
    const AnswerCase cases[] = {
        {ButtonSet{btYes, btNo, btCancel}, Qt::Key_Return, btYes, true},
        {ButtonSet{btYes, btNo, btCancel}, Qt::Key_Escape, btCancel, false},
        {ButtonSet{btYes, btNo}, Qt::Key_Escape, btNo, false},
        {ButtonSet{btOK, btCancel, btYes}, Qt::Key_Enter, btOK, true},
        {ButtonSet{btOK}, Qt::Key_Escape, btUnknown, false}, // nothing to press: stays open
        {ButtonSet{btYes, btNo, btCancel}, 0, btUnknown, false},
    };
    for (const AnswerCase& c : cases) {
        TVrDialog dialog;
        dialog.Beep = false;
        dialog.Buttons = c.buttons;
        const int key = c.key;
        WhenModal<TDialogF>([key](TDialogF* form) {
            if (key)
                QTest::keyClick(form, Qt::Key(key));
            // A key that answers nothing leaves it open: close it by other means.
            if (form->isVisible())
                form->close();
        });
        EXPECT_EQ(dialog.Execute(), c.executeResult) << key;
        EXPECT_EQ(dialog.Result(), c.result) << key;
    }
}

TEST(VrDialog, ClickedButtonIsTheResult) {
    for (TVrButton b : {btOK, btYes, btNo, btCancel}) {
        TVrDialog dialog;
        dialog.Beep = false;
        dialog.Buttons = ButtonSet{btOK, btYes, btNo, btCancel};
        WhenModal<TDialogF>([b](TDialogF* form) { form->Button(b)->click(); });
        EXPECT_EQ(dialog.Execute(), b == btOK || b == btYes) << b;
        EXPECT_EQ(dialog.Result(), b);
    }
}

} // namespace

// The text decides the height: a long message is shown whole, never cut to
// the 73-pixel panel; the default button is raised and holds the focus, and
// Enter answers the button the focus was moved to.
TEST(VrDialog, LongTextGrowsTheWindowAndTheDefaultButtonHoldsTheFocus) {
    TDialogF form;
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines << QString("line %1 of a long message about a file that could not be read").arg(i);
    form.Prepare(msWarning, "T", lines.join("\n"), ButtonSet{btYes, btNo, btCancel}, btNo);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.width(), 472);
    EXPECT_GT(form.height(), 168);
    const QLabel* panel = form.findChild<QLabel*>("Panel");
    EXPECT_GE(panel->height(), panel->heightForWidth(panel->width()));
    EXPECT_TRUE(form.Button(btNo)->hasFocus());
    EXPECT_FALSE(form.Button(btNo)->isFlat());
    EXPECT_TRUE(form.Button(btYes)->isFlat());
    QTest::keyClick(&form, Qt::Key_Right); // from No to Cancel
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.Result(), btCancel);
}
