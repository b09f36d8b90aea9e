#include "ui/document/UndoActions.h"

#include "ui/widgets/Captions.h"

#include <QAction>
#include <QUndoStack>

namespace {

// "Cofnij" alone, or followed by the action's name. The commands keep the
// name as its translation key, so that the menu follows a language switch.
QString ActionText(const char* verb, const QString& name) {
    return name.isEmpty() ? TrQ(verb) : TrQ(verb) + " " + TrQ(name.toStdString());
}

} // namespace

UndoActions::UndoActions(QUndoStack& stack, QObject* parent) : QObject(parent), Stack(stack) {
    Undo = new QAction(parent);
    Undo->setObjectName("EditUndo");
    Undo->setShortcuts(QKeySequence::Undo);
    Redo = new QAction(parent);
    Redo->setObjectName("EditRedo");
    // Ctrl+Y as in the spreadsheets the readings come from, Ctrl+Shift+Z as
    // in most Linux programs.
    Redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(Undo, &QAction::triggered, &Stack, &QUndoStack::undo);
    connect(Redo, &QAction::triggered, &Stack, &QUndoStack::redo);
    connect(&Stack, &QUndoStack::indexChanged, this, &UndoActions::ApplyLanguage);
    connect(&Stack, &QUndoStack::cleanChanged, this, &UndoActions::ApplyLanguage);
    ApplyLanguage();
}

void UndoActions::ApplyLanguage() {
    Undo->setEnabled(Stack.canUndo());
    Undo->setText(ActionText("Cofnij", Stack.undoText()));
    Redo->setEnabled(Stack.canRedo());
    Redo->setText(ActionText("Ponów", Stack.redoText()));
}
