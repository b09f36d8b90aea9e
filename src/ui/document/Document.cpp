#include "ui/document/Document.h"

#include "files/TestFile.h"
#include "model/Engine.h"
#include "ui/document/EditCommand.h"

#include <QScopedValueRollback>

Document::Document(TEngine& engine, QObject* parent) : QObject(parent), EngineRef(engine) {
    // Code below the window (the correction helpers, the cell setter) marks
    // the test modified through the engine: the title and status bar follow.
    EngineRef.OnModified = [this] {
        if (!Recording)
            UndoStack.resetClean();
        emit StateChanged();
    };
    // Undoing back to the saved state makes the test unmodified again.
    connect(&UndoStack, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (EngineRef.Modified == !clean)
            return;
        EngineRef.Modified = !clean;
        emit StateChanged();
    });
}

Document::~Document() {
    EngineRef.OnModified = nullptr;
}

TProtocol& Document::Test() {
    return *EngineRef.Protocol;
}

const TProtocol& Document::Test() const {
    return *EngineRef.Protocol;
}

QString Document::FileName() const {
    return QString::fromStdString(EngineRef.FileName);
}

bool Document::IsNamed() const {
    return EngineRef.IsNamed();
}

bool Document::IsModified() const {
    return EngineRef.IsModified();
}

void Document::NewTest() {
    EngineRef.New();
    UndoStack.clear();
    emit TestReplaced();
    emit StateChanged();
}

FileOperationResult Document::Load(const QString& path) {
    // A file that cannot be read is refused before any field is read (its
    // identifier or version); only the file name would be lost with it,
    // and a test that lost its name would be saved as a new file.
    const std::string previousName = EngineRef.FileName;
    FileOperationResult result = LoadTest(EngineRef, path.toStdString());
    if (!result.ok) {
        EngineRef.FileName = previousName;
        return result;
    }
    UndoStack.clear();
    emit TestReplaced();
    emit StateChanged();
    return result;
}

FileOperationResult Document::Save(const QString& path) {
    const std::string previousName = EngineRef.FileName;
    FileOperationResult result = SaveTest(EngineRef, path.toStdString());
    if (!result.ok) {
        EngineRef.FileName = previousName;
        return result;
    }
    UndoStack.setClean();
    emit StateChanged();
    return result;
}

void Document::Changed(Part part) {
    EngineRef.MarkModified();
    switch (part) {
    case Part::Header:
        emit HeaderChanged();
        break;
    case Part::Readings:
        emit ReadingsChanged();
        break;
    case Part::Profile:
        emit ProfileChanged();
        break;
    }
}

bool Document::Record(Part part, const char* name, const std::function<bool()>& change) {
    return Record(part, name, change, Typing{});
}

bool Document::Record(Part part, const char* name, const std::function<bool()>& change,
                      const Typing& typing) {
    std::unique_ptr<EditCommand> command = EditCommand::Begin(*this, part, name, typing);
    QScopedValueRollback recording(Recording, true);
    if (!change())
        return false;
    if (command->Finish()) {
        // Marked modified first: a key that takes a typed entry back to
        // where it began removes the entry's action, and the stack then
        // says whether the test is the saved one.
        Changed(part);
        UndoStack.push(command.release());
    }
    return true;
}

void Document::Refilled() {
    // The refilled test is modified; an empty history would make it look
    // saved.
    const bool modified = EngineRef.Modified;
    UndoStack.clear();
    if (modified) {
        EngineRef.Modified = true;
        UndoStack.resetClean();
    }
    emit TestReplaced();
    emit StateChanged();
}
