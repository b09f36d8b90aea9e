#pragma once

class QComboBox;
class QLineEdit;
class QString;

// The one mark of a field whose text is not taken - not a number, or a number
// outside what the field admits: a red frame and the reason as the field's
// tooltip. The text stays as typed, so nothing the user typed vanishes
// unnoticed; an empty reason clears the mark.
void MarkRefused(QLineEdit* edit, const QString& reason);
// True while the field is marked.
bool NumberFieldMarked(const QLineEdit* edit);

// Makes a line edit a number field that behaves as every number field of
// the window: a typed or pasted "." becomes "," at once (the decimal comma
// throughout), and text that is not a number is kept as typed but marked
// until it is mended or emptied.
void MakeNumberField(QLineEdit* edit);
// The same for the text of an editable combo box.
void MakeNumberField(QComboBox* combo);
