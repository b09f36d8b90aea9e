#pragma once

#include "files/FileOperationResult.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <vector>

class TEngine;
class TProtocol;

// The window's view of the one current test: the test the engine holds, its
// file name and modified state, and the undo history of its edits. Changes
// made in the window are announced here, so that each page refreshes what
// changed instead of the whole window being redrawn.
//
// The engine stays the owner of the test (the command-line tool and the file
// formats use it without a window). A replacement (New, Open, a received
// sheet) makes a new test object: never keep a pointer into the test across
// TestReplaced; ask Test() again.
class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(TEngine& engine, QObject* parent = nullptr);
    ~Document() override;

    TEngine& Engine() { return EngineRef; }
    const TEngine& Engine() const { return EngineRef; }
    TProtocol& Test();
    const TProtocol& Test() const;

    // The file the test was last saved to or loaded from; empty for a test
    // never saved.
    QString FileName() const;
    bool IsNamed() const;
    bool IsModified() const;

    // The edits of the current test, for Edit / Undo and Redo. Cleared when
    // the test is replaced; a save marks the clean state and keeps the history.
    QUndoStack& Undo() { return UndoStack; }

    // A fresh test with the program's default evaluation settings.
    void NewTest();
    // Reads a test file. The current test is replaced only when the file could
    // be read: a missing, refused or damaged file leaves the test, its name
    // and its unsaved changes as they were.
    FileOperationResult Load(const QString& path);
    // Writes the test to path. Only a save that succeeded names the test
    // after path and clears its modified state; a failed save changes neither.
    FileOperationResult Save(const QString& path);

    // What an edit changed. The matching signal follows and the test is
    // marked modified.
    enum class Part { Header, Readings, Profile };
    void Changed(Part part);

    // The text of a field of the window (by its object name) before and
    // after an edit typed into it. Undo and redo show it again as it was
    // typed ("2,5"), not as the value would be shown ("2,50").
    struct FieldText {
        QString Field;
        QString Before;
        QString After;
    };
    // How an edit was typed. A number typed key by key changes the test at
    // every key; the edits made one after the other with the same entry
    // number are one action of the history, so that undo takes back the
    // whole number. An entry whose keys end where it began leaves no action.
    struct Typing {
        int Entry = 0; // from NewEntry(); 0: an edit of its own
        std::vector<FieldText> Texts;
    };
    // A number for an entry that begins, not used before.
    int NewEntry() { return ++LastEntry; }

    // Makes an edit of the readings or of the profile, through change, one
    // action of the undo history, named by the translation key name
    // ("wpisanie odczytu"). change answers whether it changed the test; an
    // edit that was refused or changed nothing leaves the history as it
    // was. After an edit the part's signal follows and the test is marked
    // modified. Answers what change answered.
    bool Record(Part part, const char* name, const std::function<bool()>& change);
    bool Record(Part part, const char* name, const std::function<bool()>& change,
                const Typing& typing);
    // The test was refilled in place by someone other than the pages (a sheet
    // from the field application): every page shows it afresh.
    void Refilled();

signals:
    // A new, loaded or refilled test: every page shows it afresh.
    void TestReplaced();
    // The order, site, equipment, method and layout fields.
    void HeaderChanged();
    // The readings (blow counts, torques) and their corrections.
    void ReadingsChanged();
    // The layers, water levels and the profile's end depth.
    void ProfileChanged();
    // The modified flag or the file name changed: title and status bar.
    void StateChanged();
    // Undo or redo of a typed edit put back a field's text (after the
    // part's signal, which showed the value).
    void FieldTextRestored(const QString& field, const QString& text);

private:
    friend class EditCommand; // marks its undo and redo as edits of the history
    TEngine& EngineRef;
    QUndoStack UndoStack;
    // An edit of the history is being made, undone or redone. Any other
    // change (a header field, a report option) is not in the history, so
    // undoing every edit no longer gives back the saved test: the stack
    // then has no clean state until the next save.
    bool Recording = false;
    int LastEntry = 0;
};
