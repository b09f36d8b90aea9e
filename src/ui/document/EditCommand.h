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
// what other edits changed meanwhile (a water level typed, a report option)
// and a long history of single cells stays small.
//
// Its text is the translation key of the action's name ("wpisanie
// odczytu"); the Edit menu shows it in the interface language.
class EditCommand : public QUndoCommand {
public:
    // The state of part now, as the before state.
    static std::unique_ptr<EditCommand> Begin(Document& doc, Document::Part part, const char* name);

    // Takes the after state; false when the edit changed nothing.
    virtual bool Finish() = 0;

    void undo() final;
    void redo() final;

protected:
    EditCommand(Document& doc, Document::Part part, const char* name);
    // Writes the before (after = false) or the after state into the test.
    virtual void Restore(bool after) = 0;

    Document& Doc;

private:
    Document::Part PartChanged;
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
