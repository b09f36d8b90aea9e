#include "ui/widgets/NumberField.h"

#include "base/Numbers.h"
#include "ui/widgets/Captions.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The property tests and the windows read the mark by.
constexpr const char* RefusedProperty = "refused";

const char* const RefusedFrame =
    "QLineEdit { border: 2px solid #d32f2f; border-radius: 3px; padding: 0px 2px; }";
// The line edit of an editable combo box is drawn without a frame, and a
// border given to it by a style sheet does not show: the combo box wears
// the frame instead.
const char* const RefusedComboFrame =
    "QComboBox { border: 2px solid #d32f2f; border-radius: 3px; padding: 0px 2px; }";

QComboBox* ComboOf(QLineEdit* edit) {
    auto* combo = qobject_cast<QComboBox*>(edit->parentWidget());
    return combo && combo->lineEdit() == edit ? combo : nullptr;
}

void MarkNotANumber(QLineEdit* edit) {
    const QString text = edit->text().trimmed();
    const bool bad = !text.isEmpty() && !ParseNumber(text.toStdString()).has_value();
    MarkRefused(edit, bad ? TrQ("To nie jest liczba") : QString());
}

} // namespace

void MarkRefused(QLineEdit* edit, const QString& reason) {
    const bool refused = !reason.isEmpty();
    if (NumberFieldMarked(edit) != refused) {
        edit->setProperty(RefusedProperty, refused);
        if (QComboBox* combo = ComboOf(edit))
            combo->setStyleSheet(refused ? RefusedComboFrame : "");
        else
            edit->setStyleSheet(refused ? RefusedFrame : "");
    }
    if (edit->toolTip() != reason)
        edit->setToolTip(reason);
}

bool NumberFieldMarked(const QLineEdit* edit) {
    return edit->property(RefusedProperty).toBool();
}

void MakeNumberField(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (!text.contains('.'))
            return;
        const int cursor = edit->cursorPosition();
        QString comma = text;
        edit->setText(comma.replace('.', ','));
        edit->setCursorPosition(cursor);
    });
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { MarkNotANumber(edit); });
    MarkNotANumber(edit);
}

void MakeNumberField(QComboBox* combo) {
    if (combo->lineEdit())
        MakeNumberField(combo->lineEdit());
}
