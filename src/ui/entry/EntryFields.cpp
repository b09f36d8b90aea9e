#include "ui/entry/EntryFields.h"

#include "base/Numbers.h"
#include "base/Values.h"
#include "files/TextLines.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/NumberField.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QValidator>

#include <charconv>
#include <cmath>

namespace {

// Turns every "." into "," as it is typed or pasted, and accepts anything:
// what the field does not take stays in it, marked, rather than being
// swallowed by the keyboard.
class DecimalCommaValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input.replace('.', ',');
        return Acceptable;
    }
};

// Enter in a history combo box: remember the text, go to the next field.
class HistoryEnter : public QObject {
public:
    HistoryEnter(QComboBox* combo, const char* nextField)
        : QObject(combo), Combo(combo), NextField(nextField) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return QObject::eventFilter(watched, event);
        AddToHistory(Combo);
        if (auto* next = Combo->window()->findChild<QWidget*>(NextField))
            next->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QComboBox* Combo;
    const char* NextField;
};

// A date picker that Tab leaves, like every other field; the day, month and
// year are stepped with the arrow keys.
class DatePicker : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// An empty picker opens its calendar on today's month, not on the month of
// the "no date" stand-in.
class CalendarOnToday : public QObject {
public:
    explicit CalendarOnToday(QDateEdit* picker) : QObject(picker), Picker(picker) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !PickedDay(Picker)) {
            const QDate today = QDate::currentDate();
            Picker->calendarWidget()->setCurrentPage(today.year(), today.month());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDateEdit* Picker;
};

} // namespace

QString FieldToText(const std::string& field) {
    return QString::fromStdString(FieldToEditorText(field));
}

std::string TextToField(const QString& text) {
    return EditorTextToField(text.toStdString());
}

bool TextToControl(QWidget* control, const std::string& field) {
    // A text that is already shown is left alone: the window refreshes on
    // every activation, and resetting a memo would lose its cursor and undo.
    const QString text = FieldToText(field);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->currentText() != text)
            combo->setEditText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    } else {
        return false;
    }
    return true;
}

std::optional<std::string> TextFromControl(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return TextToField(edit->text());
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return TextToField(combo->currentText());
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return TextToField(memo->toPlainText());
    return std::nullopt;
}

QString FormatGeneral(double value) {
    char buffer[64];
    // to_chars never consults the C locale: the point is certain.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (result.ec != std::errc())
        return QString();
    return QString::fromLatin1(buffer, result.ptr - buffer).replace('.', ',');
}

QString NumberText(double value, int decimals) {
    if (!HasValue(value))
        return QString();
    if (decimals < 0)
        return FormatGeneral(value);
    return QString::fromStdString(FormatNumber(value, decimals));
}

QLineEdit* MakeNumberEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setValidator(new DecimalCommaValidator(edit));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(NumberEditWidth);
    return edit;
}

void ShowNumberEdit(QLineEdit* edit, double value, int decimals) {
    edit->setText(NumberText(value, decimals));
    MarkRefused(edit, QString());
}

QString OutsideRange(double value, double min, double max, const QString& unit) {
    if (value >= min && value <= max)
        return QString();
    return TrQ("Poza dopuszczalnym zakresem od %1 do %2 - wartość nie została przyjęta, pole "
               "pozostanie puste w badaniu i na wydruku.")
        .arg(FormatGeneral(min) + unit, FormatGeneral(max) + unit);
}

QString NotAboveZero(double value) {
    if (value > 0)
        return QString();
    return TrQ("Współczynnik musi być większy od 0 - wartość nie została przyjęta, pole "
               "pozostanie puste w badaniu i na wydruku.");
}

QDate DayOf(DateTime value) {
    return QDate::fromJulianDay(JulianDayOf(value));
}

DateTime WithDay(const QDate& day, std::optional<DateTime> replaced) {
    const double timeOfDay = replaced && *replaced > 0 ? *replaced - std::floor(*replaced) : 0.0;
    return FromJulianDay(day.toJulianDay()) + timeOfDay;
}

QDateEdit* MakeDatePicker(QWidget* parent, const char* name) {
    auto* picker = new DatePicker(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat("dd.MM.yyyy");
    // Day 0 stands for "no date": a stored date not above 0 is none.
    picker->setMinimumDate(DayOf(0));
    picker->setSpecialValueText(" ");
    picker->calendarWidget()->installEventFilter(new CalendarOnToday(picker));
    // Month and day names in the interface language (the default locale is
    // Polish for the decimal comma); a switch renames them (ApplyAll).
    picker->calendarWidget()->setLocale(InterfaceLocale());
    return picker;
}

void ShowDate(QDateEdit* picker, std::optional<DateTime> value) {
    if (value && *value > 0)
        picker->setDate(DayOf(*value));
    else
        picker->setDate(picker->minimumDate());
}

std::optional<QDate> PickedDay(const QDateEdit* picker) {
    if (picker->date() <= picker->minimumDate())
        return std::nullopt;
    return picker->date();
}

QComboBox* MakeHistoryCombo(QWidget* parent, const char* name, const char* nextField) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    // Remembering is Enter's job alone, with an exact comparison; Qt's own
    // insertion compares without regard to case.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(16);
    auto* enter = new HistoryEnter(combo, nextField);
    combo->installEventFilter(enter);
    combo->lineEdit()->installEventFilter(enter);
    return combo;
}

bool AddToHistory(QComboBox* combo) {
    const QString text = combo->currentText();
    if (text.trimmed().isEmpty() ||
        combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return false;
    // Adding the first item would select it and replace what is typed.
    const QSignalBlocker quiet(combo);
    combo->addItem(text);
    combo->setEditText(text);
    return true;
}

void AppendHistory(QComboBox* combo, const std::vector<std::string>& items) {
    QSet<QString> shown;
    for (int i = 0; i < combo->count(); ++i)
        shown.insert(combo->itemText(i));
    for (const std::string& item : items) {
        const QString text = QString::fromStdString(item);
        if (!text.trimmed().isEmpty() && !shown.contains(text)) {
            shown.insert(text);
            combo->addItem(text);
        }
    }
}

QLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    return group;
}

QWidget* WithUnit(QWidget* field, const QString& unit, const char* unitName) {
    auto* row = new QWidget(field->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    field->setParent(row);
    layout->addWidget(field);
    auto* label = new QLabel(unit, row);
    if (unitName)
        label->setObjectName(unitName);
    layout->addWidget(label);
    layout->addStretch();
    return row;
}
