#include "ui/widgets/NumberField.h"

#include "base/Numbers.h"
#include "ui/widgets/Captions.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const char* const NotANumberFrame =
    "QLineEdit { border: 2px solid #d32f2f; border-radius: 3px; padding: 0px 2px; }";

void Mark(QLineEdit* edit) {
    const QString text = edit->text().trimmed();
    const bool bad = !text.isEmpty() && !ParseNumber(text.toStdString()).has_value();
    if (edit->property("notANumber").toBool() == bad)
        return;
    edit->setProperty("notANumber", bad);
    edit->setStyleSheet(bad ? NotANumberFrame : "");
    edit->setToolTip(bad ? TrQ("To nie jest liczba") : QString());
}

} // namespace

void MakeNumberField(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (!text.contains('.'))
            return;
        const int cursor = edit->cursorPosition();
        QString comma = text;
        edit->setText(comma.replace('.', ','));
        edit->setCursorPosition(cursor);
    });
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { Mark(edit); });
    Mark(edit);
}

void MakeNumberField(QComboBox* combo) {
    if (combo->lineEdit())
        MakeNumberField(combo->lineEdit());
}

bool NumberFieldMarked(const QLineEdit* edit) {
    return edit->property("notANumber").toBool();
}
