#include "ui/widgets/DecimalCommaEdit.h"

#include <QKeyEvent>

DecimalCommaEdit::DecimalCommaEdit(QWidget* parent) : QLineEdit(parent) {}

void DecimalCommaEdit::keyPressEvent(QKeyEvent* event) {
    if (event->text() == ".") {
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), ",",
                        event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&comma);
        event->setAccepted(comma.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}
