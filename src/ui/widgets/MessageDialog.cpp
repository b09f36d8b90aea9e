#include "ui/widgets/MessageDialog.h"

#include "ui/widgets/Captions.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

struct MessageLook {
    unsigned colour; // 0x00BBGGRR
    const char* caption;
    QStyle::StandardPixmap icon;
};

// Indexed by TVrMessage.
const MessageLook MessageLooks[] = {
    {0xFFC0C0, "Informacja", QStyle::SP_MessageBoxInformation},
    {0xC0C0FF, "Ostrzeżenie", QStyle::SP_MessageBoxWarning},
    {0x80FF80, "Zapytanie", QStyle::SP_MessageBoxQuestion},
};

QColor FromBgr(unsigned bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Buttons in the order they stand in the row.
const TVrButton RowOrder[] = {btOK, btYes, btNo, btCancel};

struct ButtonCaption {
    TVrButton button;
    const char* name;
    const char* caption;
};

const ButtonCaption ButtonCaptions[] = {
    {btOK, "BtnOK", "OK"},
    {btYes, "BtnYes", "Tak"},
    {btNo, "BtnNo", "Nie"},
    {btCancel, "BtnCancel", "Anuluj"},
};

} // namespace

TDialogF::TDialogF(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("TDialogF");
    setMinimumSize(ClientWidth, ClientHeight);
    setModal(true);

    Icon = new QLabel(this);
    Icon->setObjectName("Icon");
    Icon->setFixedSize(32, 32);

    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName("TitleLabel");
    TitleLabel->setAlignment(Qt::AlignCenter);
    TitleLabel->setWordWrap(true);
    QFont bold = TitleLabel->font();
    bold.setBold(true);
    TitleLabel->setFont(bold);

    Panel = new QLabel(this);
    Panel->setObjectName("Panel");
    Panel->setMinimumSize(457, 73);
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setWordWrap(true);
    Panel->setAutoFillBackground(true);
    Panel->setFrameShape(QFrame::StyledPanel);
    Panel->setMargin(6);
    Panel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The buttons stand where the row's formula puts them (FirstButtonLeft),
    // in a row as wide as the window.
    ButtonRow = new QWidget(this);
    ButtonRow->setFixedHeight(ButtonHeight);
    for (const ButtonCaption& c : ButtonCaptions) {
        auto* b = new QPushButton(ButtonRow);
        b->setObjectName(c.name);
        b->setFlat(true);
        b->setFocusPolicy(Qt::TabFocus);
        b->setAutoDefault(false);
        b->setFixedSize(ButtonWidth, ButtonHeight);
        const TVrButton which = c.button;
        connect(b, &QPushButton::clicked, this, [this, which] { Press(which); });
        Buttons[which] = b;
    }

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(Icon, 0, Qt::AlignTop);
    top->addWidget(TitleLabel, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 7, 8);
    column->setSpacing(6);
    column->addLayout(top);
    column->addWidget(Panel, 1);
    column->addWidget(ButtonRow);
}

QPushButton* TDialogF::Button(TVrButton b) const {
    return b >= btOK && b <= btNo ? Buttons[b] : nullptr;
}

void TDialogF::Prepare(TVrMessage kind, const QString& title, const QString& text,
                       ButtonSet buttons, TVrButton defaultButton) {
    ResultButton = btUnknown;
    const MessageLook& look = MessageLooks[kind];
    Icon->setPixmap(style()->standardIcon(look.icon).pixmap(32, 32));
    QPalette panelPalette = Panel->palette();
    panelPalette.setColor(QPalette::Window, FromBgr(look.colour));
    panelPalette.setColor(QPalette::WindowText, Qt::black); // the panel is light in every scheme
    Panel->setPalette(panelPalette);
    setWindowTitle(TrQ(look.caption));
    Panel->setText(text);
    TitleLabel->setText(title);
    for (const ButtonCaption& c : ButtonCaptions)
        Buttons[c.button]->setText(TrQ(c.caption));

    if (buttons.Empty())
        buttons = ButtonSet{btOK};
    for (TVrButton b : RowOrder)
        Buttons[b]->setVisible(buttons.Contains(b));
    if (defaultButton == btUnknown || !buttons.Contains(defaultButton))
        defaultButton = buttons.Contains(btOK) ? btOK : buttons.Contains(btYes) ? btYes : btUnknown;
    for (TVrButton b : RowOrder) {
        // The default button is raised, the others flat: the user sees which
        // one Enter answers before pressing it.
        Buttons[b]->setFlat(b != defaultButton);
        Buttons[b]->setDefault(b == defaultButton);
    }
    DefaultChoice = defaultButton;
    if (defaultButton != btUnknown)
        Buttons[defaultButton]->setFocus(Qt::OtherFocusReason);
    // Tall enough for the whole text at the window's width.
    adjustSize();
    PlaceButtons();
}

void TDialogF::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceButtons();
}

void TDialogF::PlaceButtons() {
    int k = 0;
    for (TVrButton b : RowOrder)
        k += Buttons[b]->isHidden() ? 0 : 1;
    // The row's left edge is 8 px in from the window's: the formula counts
    // from the window.
    int left = TVrDialog::FirstButtonLeft(width(), k) - ButtonRow->x();
    for (TVrButton b : RowOrder) {
        if (Buttons[b]->isHidden())
            continue;
        Buttons[b]->move(left, 0);
        left += ButtonStep;
    }
}

void TDialogF::Press(TVrButton b) {
    ResultButton = b;
    done(b == btOK || b == btYes ? Accepted : Rejected);
}

void TDialogF::keyPressEvent(QKeyEvent* event) {
    auto shown = [this](TVrButton b) { return !Buttons[b]->isHidden(); };
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The button with the focus; without one, the default button.
        for (TVrButton b : RowOrder) {
            if (shown(b) && Buttons[b]->hasFocus()) {
                Press(b);
                event->accept();
                return;
            }
        }
        if (DefaultChoice != btUnknown && shown(DefaultChoice))
            Press(DefaultChoice);
        else if (shown(btOK))
            Press(btOK);
        else if (shown(btYes))
            Press(btYes);
        break;
    case Qt::Key_Escape:
        if (shown(btCancel))
            Press(btCancel);
        else if (shown(btNo))
            Press(btNo);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Along the row, as Tab and Shift+Tab do.
        focusNextPrevChild(event->key() == Qt::Key_Right);
        break;
    default:
        break;
    }
    event->accept();
}

TVrDialog::TVrDialog(QObject* parent) : QObject(parent) {}

TVrDialog::~TVrDialog() = default;

int TVrDialog::FirstButtonLeft(int dialogWidth, int k) {
    return (dialogWidth - k * TDialogF::ButtonStep + 8) / 2;
}

bool TVrDialog::Execute() {
    LastResult = btUnknown;
    TDialogF form(qobject_cast<QWidget*>(parent()));
    form.Prepare(Message, Title, Text, Buttons, Default);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    if (Beep)
        QApplication::beep();
    form.exec();
    LastResult = form.Result();
    return LastResult == btOK || LastResult == btYes;
}

namespace Ask {

namespace {

TVrButton Show(QWidget* parent, TVrMessage kind, const QString& title, const QString& text,
               ButtonSet buttons, TVrButton defaultButton) {
    TVrDialog dialog(parent);
    dialog.Message = kind;
    dialog.Title = title;
    dialog.Text = text;
    dialog.Buttons = buttons;
    dialog.Default = defaultButton;
    dialog.Execute();
    return dialog.Result();
}

} // namespace

void Information(QWidget* parent, const QString& title, const QString& text) {
    Show(parent, msInfo, title, text, ButtonSet{btOK}, btOK);
}

void Warning(QWidget* parent, const QString& title, const QString& text) {
    Show(parent, msWarning, title, text, ButtonSet{btOK}, btOK);
}

void Error(QWidget* parent, const QString& title, const QString& text) {
    Show(parent, msWarning, title, text, ButtonSet{btOK}, btOK);
}

TVrButton Question(QWidget* parent, const QString& title, const QString& text, ButtonSet buttons,
                   TVrButton defaultButton) {
    return Show(parent, msQuestion, title, text, buttons, defaultButton);
}

} // namespace Ask
