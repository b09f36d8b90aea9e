#pragma once

class QComboBox;
class QLineEdit;

// Makes a line edit a number field that behaves as every number field of
// the window: a typed or pasted "." becomes "," at once (the decimal comma
// throughout), and text that is not a number is kept as typed but marked,
// a red frame and a tooltip, until it is mended or emptied.
void MakeNumberField(QLineEdit* edit);
// The same for the text of an editable combo box.
void MakeNumberField(QComboBox* combo);
// True while the field holds text that is not a number.
bool NumberFieldMarked(const QLineEdit* edit);
