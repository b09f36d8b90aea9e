#pragma once

#include <QDialog>
#include <QObject>
#include <QString>

#include <initializer_list>

class QLabel;
class QPushButton;

enum TVrButton { btOK = 0, btCancel = 1, btYes = 2, btNo = 3, btUnknown = 4 };
enum TVrMessage { msInfo = 0, msWarning = 1, msQuestion = 2 };

// A set of TVrButton, one bit per button.
class ButtonSet {
public:
    ButtonSet() = default;
    ButtonSet(std::initializer_list<TVrButton> buttons) {
        for (TVrButton b : buttons)
            Include(b);
    }
    void Include(TVrButton b) { Bits |= 1u << b; }
    bool Contains(TVrButton b) const { return (Bits >> b) & 1u; }
    bool Empty() const { return Bits == 0; }

private:
    unsigned Bits = 0;
};

// The modal window of the program's message box: at least 472 x 168 pixels of
// client area (a long text makes it taller, never cut), icon and title at the
// top, the coloured message panel, a row of flat buttons. The default button
// is drawn raised and holds the focus; Tab moves the focus along the row and
// Enter presses the button that has it. Escape answers Cancel, else No.
class TDialogF : public QDialog {
    Q_OBJECT
public:
    explicit TDialogF(QWidget* parent = nullptr);

    static constexpr int ClientWidth = 472;
    static constexpr int ClientHeight = 168;
    static constexpr int ButtonWidth = 97;
    static constexpr int ButtonHeight = 33;
    static constexpr int ButtonStep = ButtonWidth + 8;

    // Lays the window out for one message; the buttons are shown as given.
    // defaultButton: the one that holds the focus and answers Enter; btUnknown
    // chooses OK, else Yes.
    void Prepare(TVrMessage kind, const QString& title, const QString& text, ButtonSet buttons,
                 TVrButton defaultButton = btUnknown);
    TVrButton Result() const { return ResultButton; }
    QPushButton* Button(TVrButton b) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Press(TVrButton b);
    void PlaceButtons();

    QLabel* Icon = nullptr;
    QLabel* TitleLabel = nullptr;
    QLabel* Panel = nullptr;
    QWidget* ButtonRow = nullptr;
    QPushButton* Buttons[4] = {}; // indexed by TVrButton
    TVrButton ResultButton = btUnknown;
    TVrButton DefaultChoice = btUnknown;
};

// The program's own message box. Configure the properties, then Execute.
class TVrDialog : public QObject {
    Q_OBJECT
public:
    explicit TVrDialog(QObject* parent = nullptr);
    ~TVrDialog() override;

    ButtonSet Buttons{btOK};
    // The button that holds the focus when the dialog opens; btUnknown: OK,
    // else Yes.
    TVrButton Default = btUnknown;
    TVrMessage Message = msInfo;
    QString Text;
    QString Title;
    bool Beep = true;

    // Shows the dialog modally; true when it was closed with OK or Yes.
    bool Execute();
    TVrButton Result() const { return LastResult; }

    // Left edge of the first of k buttons in a window of the given width.
    static int FirstButtonLeft(int dialogWidth, int k);

private:
    TVrButton LastResult = btUnknown;
};

// The one way the window asks the user something: each shows the program's
// message dialog over parent and returns when it is answered.
namespace Ask {
void Information(QWidget* parent, const QString& title, const QString& text);
void Warning(QWidget* parent, const QString& title, const QString& text);
// A failure the user has to know of (a file not written, a job refused).
void Error(QWidget* parent, const QString& title, const QString& text);
// The button that closed the dialog; btUnknown when it was closed otherwise.
TVrButton Question(QWidget* parent, const QString& title, const QString& text, ButtonSet buttons,
                   TVrButton defaultButton);
} // namespace Ask
