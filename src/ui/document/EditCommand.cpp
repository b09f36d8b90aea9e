#include "ui/document/EditCommand.h"

#include "evaluation/BlowCounts.h"
#include "model/Protocol.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

bool SameUserCorrection(const T050Param& a, const T050Param& b) {
    return a.K0_10 == b.K0_10 && a.K10_20 == b.K10_20 && a.K20_30 == b.K20_30 &&
           a.K30_40 == b.K30_40 && a.K40_50 == b.K40_50 && a.Uniform == b.Uniform &&
           a.UseUniform == b.UseUniform && a.Description == b.Description;
}

bool SameWaterCorrection(const WaterCorrection& a, const WaterCorrection& b) {
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.Apply == b.Apply;
}

template <typename T, typename Same>
bool SameList(const std::vector<T>& a, const std::vector<T>& b, Same same) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

// The readings that changed: the lists before and after without the
// readings both start and end with. A cell typed keeps one reading; an
// import or a change of the corrections keeps them all.
class ReadingsCommand : public EditCommand {
public:
    ReadingsCommand(Document& doc, const char* name, const Document::Typing& typing)
        : EditCommand(doc, Document::Part::Readings, name, typing),
          Before(ReadingsState::Of(doc.Test())) {}

    bool Finish() override {
        After = ReadingsState::Of(Doc.Test());
        std::vector<TMeasure>& before = Before.Readings;
        std::vector<TMeasure>& after = After.Readings;
        const size_t shorter = std::min(before.size(), after.size());
        size_t head = 0;
        while (head < shorter && SameReading(before[head], after[head]))
            ++head;
        size_t tail = 0;
        while (tail < shorter - head &&
               SameReading(before[before.size() - 1 - tail], after[after.size() - 1 - tail]))
            ++tail;
        First = head;
        before = std::vector<TMeasure>(before.begin() + long(head), before.end() - long(tail));
        after = std::vector<TMeasure>(after.begin() + long(head), after.end() - long(tail));
        CorrectionsChanged = Before.CorrectMode != After.CorrectMode ||
                             !SameUserCorrection(Before.UserCorr, After.UserCorr) ||
                             !SameWaterCorrection(Before.WaterCorr, After.WaterCorr);
        return CorrectionsChanged || !before.empty() || !after.empty();
    }

protected:
    // The readings keep only what differs: two such commands do not add up.
    // No reading is typed as an entry of a field either.
    bool Merges() const override { return false; }
    bool TakeAfter(const EditCommand&) override { return true; }

    void Restore(bool toAfter) override {
        const ReadingsState& from = toAfter ? Before : After;
        const ReadingsState& to = toAfter ? After : Before;
        TProtocol& test = Doc.Test();
        if (CorrectionsChanged) {
            test.Sheet.CorrectMode = to.CorrectMode;
            test.Sheet.UserCorr = to.UserCorr;
            test.Sheet.WaterCorr = to.WaterCorr;
        }
        // The list now is the "from" list with the same readings around the
        // ones that changed; those are replaced by the "to" readings.
        std::vector<TMeasure> readings = ReadingsState::Of(test).Readings;
        const size_t first = std::min(First, readings.size());
        const size_t last = std::min(first + from.Readings.size(), readings.size());
        readings.erase(readings.begin() + long(first), readings.begin() + long(last));
        readings.insert(readings.begin() + long(first), to.Readings.begin(), to.Readings.end());
        test.Measures.Clear();
        for (const TMeasure& reading : readings)
            test.Measures.Add(std::make_unique<TMeasure>(reading));
        // The corrected counts follow the profile as it is now (its water
        // level may have changed since).
        CorrectAllBlows(test);
    }

private:
    ReadingsState Before;
    ReadingsState After;
    size_t First = 0;
    bool CorrectionsChanged = false;
};

// The profile: each of the layers, the end and the water levels is written
// back only when the edit changed it.
class ProfileCommand : public EditCommand {
public:
    ProfileCommand(Document& doc, const char* name, const Document::Typing& typing)
        : EditCommand(doc, Document::Part::Profile, name, typing),
          Before(ProfileState::Of(doc.Test().Profile)) {}

    bool Finish() override {
        After = ProfileState::Of(Doc.Test().Profile);
        return Compare();
    }

protected:
    bool Merges() const override { return true; }
    bool TakeAfter(const EditCommand& later) override {
        After = static_cast<const ProfileCommand&>(later).After;
        return Compare();
    }

    void Restore(bool toAfter) override {
        const ProfileState& to = toAfter ? After : Before;
        TGeoProfile& profile = Doc.Test().Profile;
        if (LayersChanged) {
            profile.Items.Clear();
            for (const TGeoProfileItem& layer : to.Layers)
                profile.Items.Add(std::make_unique<TGeoProfileItem>(layer));
        }
        if (EndChanged)
            profile.End = to.End;
        if (WaterChanged) {
            profile.Water1 = to.Water1;
            profile.Water2 = to.Water2;
        }
        // The copies' links to the next layer and the sizes.
        profile.Normalize();
    }

private:
    bool Compare() {
        LayersChanged = !SameList(Before.Layers, After.Layers, SameLayer);
        EndChanged = Before.End != After.End;
        WaterChanged = Before.Water1 != After.Water1 || Before.Water2 != After.Water2;
        return LayersChanged || EndChanged || WaterChanged;
    }

    ProfileState Before;
    ProfileState After;
    bool LayersChanged = false;
    bool EndChanged = false;
    bool WaterChanged = false;
};

} // namespace

ReadingsState ReadingsState::Of(const TProtocol& test) {
    ReadingsState state;
    state.Readings.reserve(size_t(test.Measures.Count()));
    for (const TMeasure& reading : test.Measures)
        state.Readings.push_back(reading);
    state.CorrectMode = test.Sheet.CorrectMode;
    state.UserCorr = test.Sheet.UserCorr;
    state.WaterCorr = test.Sheet.WaterCorr;
    return state;
}

ProfileState ProfileState::Of(const TGeoProfile& profile) {
    ProfileState state;
    for (const TGeoProfileItem& layer : profile.Items) {
        state.Layers.push_back(layer);
        state.Layers.back().Next = nullptr; // a link into the live list; Normalize remakes it
    }
    state.End = profile.End;
    state.Water1 = profile.Water1;
    state.Water2 = profile.Water2;
    return state;
}

bool SameReading(const TMeasure& a, const TMeasure& b) {
    return a.Depth == b.Depth && a.N == b.N && a.Torque == b.Torque && a.MMax == b.MMax &&
           a.MRMax == b.MRMax && a.Speed == b.Speed && a.TimeToShear == b.TimeToShear &&
           a.NKor == b.NKor && a.Mu == b.Mu && a.IR == b.IR && a.ILAvg == b.ILAvg &&
           a.ILRes == b.ILRes && a.ILPeak == b.ILPeak && a.Included == b.Included && a.ID == b.ID &&
           a.IS == b.IS && a.TauRes == b.TauRes && a.TauPeak == b.TauPeak && a.State == b.State;
}

bool SameLayer(const TGeoProfileItem& a, const TGeoProfileItem& b) {
    return a.Start == b.Start && a.Name == b.Name && a.Size == b.Size && a.Color == b.Color &&
           a.SoilType == b.SoilType && a.GradingKnown == b.GradingKnown &&
           a.WellGraded == b.WellGraded && a.CU == b.CU && a.U == b.U && a.IDAvg == b.IDAvg &&
           a.ISAvg == b.ISAvg && a.Gleba == b.Gleba && a.ForDP == b.ForDP &&
           a.ForVane == b.ForVane && a.Category == b.Category && a.WspKor == b.WspKor;
}

std::unique_ptr<EditCommand> EditCommand::Begin(Document& doc, Document::Part part,
                                                const char* name, const Document::Typing& typing) {
    if (part == Document::Part::Profile)
        return std::make_unique<ProfileCommand>(doc, name, typing);
    return std::make_unique<ReadingsCommand>(doc, name, typing);
}

EditCommand::EditCommand(Document& doc, Document::Part part, const char* name,
                         const Document::Typing& typing)
    : Doc(doc), PartChanged(part), Typed(typing) {
    setText(QString::fromUtf8(name));
}

void EditCommand::undo() {
    QScopedValueRollback recording(Doc.Recording, true);
    Restore(false);
    Doc.Changed(PartChanged);
    RestoreTexts(false);
}

void EditCommand::redo() {
    if (Pending) {
        Pending = false;
        return;
    }
    QScopedValueRollback recording(Doc.Recording, true);
    Restore(true);
    Doc.Changed(PartChanged);
    RestoreTexts(true);
}

void EditCommand::RestoreTexts(bool after) {
    for (const Document::FieldText& text : Typed.Texts)
        emit Doc.FieldTextRestored(text.Field, after ? text.After : text.Before);
}

int EditCommand::id() const {
    // Any number but -1 (never merged); mergeWith tells the entries apart.
    return Typed.Entry != 0 && Merges() ? 1 : -1;
}

bool EditCommand::mergeWith(const QUndoCommand* other) {
    // The same id: another EditCommand.
    const auto& later = static_cast<const EditCommand&>(*other);
    if (later.Typed.Entry != Typed.Entry || later.PartChanged != PartChanged ||
        later.text() != text())
        return false;
    // The field's text before the entry stays; its text after is the
    // later one's.
    for (const Document::FieldText& typed : later.Typed.Texts) {
        auto same =
            std::find_if(Typed.Texts.begin(), Typed.Texts.end(),
                         [&](const Document::FieldText& t) { return t.Field == typed.Field; });
        if (same == Typed.Texts.end())
            Typed.Texts.push_back(typed);
        else
            same->After = typed.After;
    }
    // Keys that ended where the entry began: the stack drops the action.
    setObsolete(!TakeAfter(later));
    return true;
}
