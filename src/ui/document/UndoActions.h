#pragma once

#include <QObject>

class QAction;
class QUndoStack;

// The Edit menu's "Cofnij" and "Ponów" for a document's history: each names
// the action it would undo or redo in the interface language ("Cofnij
// wpisanie odczytu"), and is disabled when there is none. Ctrl+Z undoes,
// Ctrl+Y and Ctrl+Shift+Z redo. A text field with the keyboard focus (a grid
// cell being typed into, a header field) takes these keys for its own text
// first: they reach the document only from elsewhere. The profile page's
// number boxes, whose keys are edits of the history already, pass them on.
class UndoActions : public QObject {
    Q_OBJECT
public:
    // The actions belong to parent (the window whose menu shows them).
    UndoActions(QUndoStack& stack, QObject* parent);

    // The texts again, after a language switch.
    void ApplyLanguage();

    QAction* Undo = nullptr;
    QAction* Redo = nullptr;

private:
    QUndoStack& Stack;
};
