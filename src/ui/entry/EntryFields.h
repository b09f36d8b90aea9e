#pragma once

#include "base/DateTime.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QDate;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// The field editors of the data-entry pages and the conversions between a
// test's fields and what the editors show. Texts inside the test are UTF-8
// with CR LF line breaks; numbers are shown and typed with the decimal comma.

// Text of a field shown in a control, and back. Memo texts keep CR LF inside
// the field; the editors work with "\n".
QString FieldToText(const std::string& field);
std::string TextToField(const QString& text);

// Sets the text of a line edit, editable combo box or memo to a field.
// Returns false for any other kind of control.
bool TextToControl(QWidget* control, const std::string& field);
// The field a line edit, editable combo box or memo holds; nothing for any
// other kind of control.
std::optional<std::string> TextFromControl(const QWidget* control);

// "General" number format: up to 15 significant digits, no trailing zeros,
// the decimal comma (40 -> "40", 0.88 -> "0,88").
QString FormatGeneral(double value);
// A number as its field shows it: fixed-point with decimals, or the general
// format when decimals is negative; NoValue shows as an empty text.
QString NumberText(double value, int decimals);

// A line edit for a number. A typed or pasted "." becomes "," at once, as in
// the grids; what is typed stays in the field, and the page marks text it
// does not take (NumberField.h).
QLineEdit* MakeNumberEdit(QWidget* parent, const char* name);
// Shows a value in a number edit and clears the mark.
void ShowNumberEdit(QLineEdit* edit, double value, int decimals);

// The reason a number outside min ... max is refused, naming the range (the
// unit follows each bound: "°", " m"); empty inside it.
QString OutsideRange(double value, double min, double max, const QString& unit);
// The reason a number not above 0 is refused; empty above 0.
QString NotAboveZero(double value);

// Date-times are days since 1899-12-30; a picker shows only the day.
QDate DayOf(DateTime value);
// The day picked with the time of day of the value it replaces (pickers show
// no time, and a test's date keeps the time it was taken at).
DateTime WithDay(const QDate& day, std::optional<DateTime> replaced);

// A date picker with a calendar pop-up that can also show "no date": its
// lowest date stands for none and shows as an empty field.
QDateEdit* MakeDatePicker(QWidget* parent, const char* name);
// Shows a date; nothing, and a date not above 0, show the empty field.
void ShowDate(QDateEdit* picker, std::optional<DateTime> value);
// The day a picker shows, or nothing while it shows no date.
std::optional<QDate> PickedDay(const QDateEdit* picker);

// An editable combo box whose drop-down list remembers entries: Enter
// appends the text when it is not yet in the list (exact, case-sensitive
// comparison; an empty text is not remembered), swallows the key and moves
// the focus to the field of the same window named nextField.
QComboBox* MakeHistoryCombo(QWidget* parent, const char* name, const char* nextField);
// The Enter step without the focus move: true when the text was appended.
bool AddToHistory(QComboBox* combo);
// Appends a loaded list to a history box by the same rule: a blank line or
// a repeat of the file (a list edited by hand, or cut) gives no row.
void AppendHistory(QComboBox* combo, const std::vector<std::string>& items);

// Building blocks of the page layouts. Captions come from the language
// tables by object name, so labels and groups are made without text.
QLabel* MakeLabel(QWidget* parent, const char* name);
QGroupBox* MakeGroup(QWidget* parent, const char* name);
// A field followed by its unit ("mm", "Nm", "°"), kept together on one row.
QWidget* WithUnit(QWidget* field, const QString& unit, const char* unitName = nullptr);
// Number edits are as wide as the numbers they hold, not as the page.
inline constexpr int NumberEditWidth = 110; // px
