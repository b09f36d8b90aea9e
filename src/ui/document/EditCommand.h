#pragma once

#include "model/GeoProfile.h"
#include "model/Measure.h"
#include "model/SheetOptions.h"
#include "ui/document/Document.h"

#include <QUndoCommand>

#include <memory>
#include <vector>

class TProtocol;

// One edit of the test in the undo history: the state of the part it
// changed, before and after. Undo writes the before state back, redo the
// after state; the pages follow the document's signal for that part.
//
// The command keeps only what the edit changed (the readings that differ,
// the parts of the profile that differ), so that undoing it leaves alone
// what changed meanwhile outside the history (a report option) and a long
// history of single cells stays small.
//
// Its text is the translation key of the action's name ("wpisanie
// odczytu"); the Edit menu shows it in the interface language.
//
// The keys of one typed entry arrive as commands of their own; the stack
// merges each into the entry's command before it (one id for all typed
// commands, the entry number decides), and drops the entry's command when
// its keys ended where they began.
class EditCommand : public QUndoCommand {
public:
    // The state of part now, as the before state.
    static std::unique_ptr<EditCommand> Begin(Document& doc, Document::Part part, const char* name,
                                              const Document::Typing& typing = {});

    // Takes the after state; false when the edit changed nothing.
    virtual bool Finish() = 0;

    void undo() final;
    void redo() final;
    int id() const final;
    bool mergeWith(const QUndoCommand* other) final;

protected:
    EditCommand(Document& doc, Document::Part part, const char* name,
                const Document::Typing& typing);
    // Writes the before (after = false) or the after state into the test.
    virtual void Restore(bool after) = 0;
    // Whether the keys of a typed entry may be merged into this command.
    virtual bool Merges() const = 0;
    // Takes later's after state as its own (later followed this command,
    // on the same part); false when the two together changed nothing.
    virtual bool TakeAfter(const EditCommand& later) = 0;

    Document& Doc;

private:
    // The fields' texts back, after the part's signal showed the values.
    void RestoreTexts(bool after);

    Document::Part PartChanged;
    Document::Typing Typed;
    // The edit was made before the command was pushed: the push's redo has
    // nothing to do.
    bool Pending = true;
};

// What an edit of the readings can change: the readings in list order (a
// paste or an import keeps them as they stand) and the settings of the
// blow-count corrections.
struct ReadingsState {
    std::vector<TMeasure> Readings;
    CorrectionMode CorrectMode = CorrectionMode::None;
    T050Param UserCorr;
    WaterCorrection WaterCorr;

    static ReadingsState Of(const TProtocol& test);
};

// What an edit of the profile can change: the layers in order, the end and
// the two water levels.
struct ProfileState {
    std::vector<TGeoProfileItem> Layers;
    double End = 0;
    double Water1 = 0;
    double Water2 = 0;

    static ProfileState Of(const TGeoProfile& profile);
};

// Exact comparisons, every field (the derived ones too): a state that
// compares equal is the same to the last bit.
bool SameReading(const TMeasure& a, const TMeasure& b);
bool SameLayer(const TGeoProfileItem& a, const TGeoProfileItem& b);
