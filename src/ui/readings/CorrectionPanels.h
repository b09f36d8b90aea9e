#pragma once

#include <QFrame>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class T050Param;
class TEngine;
struct WaterCorrection;

// The two panels of the readings page that edit the blow-count correction
// settings of the test. Accept writes the test and copies its evaluation
// settings into the engine's defaults, which new tests start with and the
// settings file keeps (undoing the Accept gives the test its old values
// back; the defaults are the user's settings and stay); Cancel only hides;
// Restore fills the controls from those defaults and changes the test only
// on a later Accept. After an Accept the page recomputes the corrected
// counts and redraws the grid.
//
// A coefficient must be a number: Accept refuses a panel with a field that
// is not, marking it, rather than put 1,0 in place of a mistyped value.
class CorrectionPanel : public QFrame {
    Q_OBJECT
public:
    CorrectionPanel(TEngine& engine, const char* objectName, QWidget* parent);

    // Fills the controls from the test, unless the panel is open and the
    // test still holds the values it was last filled from (the user's
    // unaccepted typing stays).
    void ShowTest();
    // Opens (filled from the test) or closes the panel.
    void Toggle();

    virtual void ApplyLanguage() = 0;

    // How an accepted panel's values reach the test: the page passes them
    // through its undo history. Without it they are stored directly.
    std::function<void(const std::function<void()>& store)> Apply;

    QPushButton* AcceptButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* RestoreButton = nullptr;

signals:
    // The test's settings changed: recompute and redraw.
    void Accepted();
    // Accept was refused; the fields not holding a number are marked.
    void Refused();
    // Every field that was marked now holds a number (or the panel closed):
    // a complaint about the marked fields no longer applies.
    void FaultsCleared();

protected:
    // Adds the three buttons in a row at the bottom of layout.
    void AddButtons(class QBoxLayout* layout, const char* accept, const char* cancel,
                    const char* restore);
    // A number field, marked while its text is not a number.
    QLineEdit* NumberEdit(const char* objectName);
    // Every number field of the panel holds a number; marks those that do not
    // and focuses the first.
    bool CheckNumbers();
    // Marks the number fields that do not hold a number (after a fill, or
    // after a field was enabled or disabled).
    void MarkNumbers();
    // The snapshot of the test's values the panel last showed; compared to
    // tell whether a refresh brings new values.
    virtual bool TestChangedSinceShown() const = 0;
    virtual void FillFromTest() = 0;
    virtual void FillFromDefaults() = 0;
    // Writes the controls into the test and the defaults.
    virtual void Store() = 0;

    TEngine& Engine;
    QLabel* Caption = nullptr;

private:
    void AcceptClick();
    void MarkNumber(QLineEdit* edit);
    bool AnyMarked() const;

    QList<QLineEdit*> Numbers;
};

// `CPanel`: the user's coefficients of the top 50 cm.
class UserCorrectionPanel : public CorrectionPanel {
    Q_OBJECT
public:
    UserCorrectionPanel(TEngine& engine, QWidget* parent);
    void ApplyLanguage() override;

    QLineEdit* W[5] = {};
    QLabel* WLabel[5] = {};
    QRadioButton* WP1 = nullptr;
    QRadioButton* WP2 = nullptr;
    QLineEdit* WPV = nullptr;
    QLineEdit* WPT = nullptr;

protected:
    bool TestChangedSinceShown() const override;
    void FillFromTest() override;
    void FillFromDefaults() override;
    void Store() override;

private:
    void Fill(const T050Param& values);
    void UpdateEnabled();
    QString Shown; // the test's values when last filled, as text
};

// `CPanel2`: the ground-water coefficients.
class WaterCorrectionPanel : public CorrectionPanel {
    Q_OBJECT
public:
    WaterCorrectionPanel(TEngine& engine, QWidget* parent);
    void ApplyLanguage() override;

    QLineEdit* ZWC[3] = {};
    QLabel* ZWCLabel[3] = {};
    QCheckBox* ZWCC = nullptr;

protected:
    bool TestChangedSinceShown() const override;
    void FillFromTest() override;
    void FillFromDefaults() override;
    void Store() override;

private:
    void Fill(const WaterCorrection& values);
    QString Shown;
};

// Copies the test's evaluation settings into the engine's defaults for new
// tests: standard, verification mode, correction mode, user formula and user
// coefficients, and with withWater the water coefficients too.
void CopyEvaluationDefaults(TEngine& engine, bool withWater);

// A coefficient as the user would type it: decimal comma, no trailing zeros
// (1,5 and 6, not 1,500000); empty for an absent value.
QString CoefficientText(double value);
