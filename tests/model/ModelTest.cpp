/*
 * Exercises the test model. It covers a fresh protocol's defaults, probe names, the support flags
 * a norm gives the sheet options, looking up readings by depth, the geological profile, copying a
 * protocol, layer names and the engine's data directory and New. AddLayer sorts the profile's
 * layers by Start and gives each a Size reaching to the next layer's Start, or to End for the last
 * one. It also chains the layers through Next. A copied protocol must rebuild that chain through
 * its own layers, which the copy test checks pointer by pointer.
 */
#include "model/Engine.h"

#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

// A default protocol has no readings and no layers, both water levels at NoValue, a DPL probe, the
// PN norm, Ibpg correction, no vane test and 40 x 80 vanes. TestDate is checked only against a
// lower bound, so it must be filled at construction rather than left at zero.
TEST(Protocol, FreshTestDefaults) {
    TProtocol p;
    EXPECT_EQ(p.Measures.Count(), 0);
    EXPECT_EQ(p.Profile.Count(), 0);
    EXPECT_EQ(p.Profile.End, 0.0);
    EXPECT_EQ(p.Profile.Water1, NoValue);
    EXPECT_EQ(p.Profile.Water2, NoValue);
    EXPECT_EQ(p.ProbeType, ProbeKind::DPL);
    EXPECT_EQ(p.Sheet.Norm, EvaluationNorm::PN);
    EXPECT_EQ(p.Sheet.CorrectMode, CorrectionMode::Ibpg);
    EXPECT_EQ(p.Sheet.VaneKind, VaneTestKind::None);
    EXPECT_EQ(p.VaneFVT.D, 40.0);
    EXPECT_EQ(p.VaneFVT.H, 80.0);
    EXPECT_EQ(p.VaneSLVT.D, 40.0);
    EXPECT_EQ(p.VaneSLVT.H, 80.0);
    EXPECT_EQ(p.Sheet.UserCorr.K40_50, 1.25);
    EXPECT_EQ(p.Sheet.WaterCorr.X, 1.5);
    EXPECT_FALSE(p.WrenchCalibrationFVT.has_value());
    EXPECT_GT(p.TestDate, 45000.0);
}

TEST(Protocol, ProbeNames) {
    TProtocol p;
    // Codes without a name, both below the known range (0) and above it (6, 255), all fall back to
    // "b/d". The cast lets codes outside the enum reach ProbeName.
    const std::pair<int, const char*> cases[] = {{0, "b/d"},
                                                 {1, "Sonda lekka DPL"},
                                                 {3, "Sonda ciężka DPH"},
                                                 {5, "Sonda b.ciężka DPSH-B"},
                                                 {6, "b/d"},
                                                 {255, "b/d"}};
    for (auto [type, name] : cases) {
        p.SetProbeType(static_cast<ProbeKind>(type));
        EXPECT_EQ(p.ProbeName(), name);
    }
}

// SetNorm recomputes the Supports flags from the norm and drops a chosen vane kind the new norm
// does not support. ISO supports no vane test, so FVT is reset to None.
TEST(SheetOptions, SetNormDerivesSupportFlagsAndDropsAnUnsupportedVaneKind) {
    TSheetOptions s;
    s.SetVaneKind(VaneTestKind::FVT);
    s.SetNorm(EvaluationNorm::ISO);
    EXPECT_EQ(s.VaneKind, VaneTestKind::None);
    EXPECT_FALSE(s.SupportsFVT);
    EXPECT_FALSE(s.SupportsSLVT);
    EXPECT_TRUE(s.SupportsDP);
    EXPECT_TRUE(s.SupportFlag7);
    // Going back to PN restores the support flags but not the vane kind that was dropped.
    s.SetNorm(EvaluationNorm::PN);
    EXPECT_TRUE(s.SupportsFVT);
    EXPECT_TRUE(s.SupportsSLVT);
    EXPECT_EQ(s.VaneKind, VaneTestKind::None);
    s.SetVaneKind(VaneTestKind::SLVT);
    // An unknown norm code clears the support flags, so even a vane kind chosen just before is
    // dropped.
    s.SetNorm(static_cast<EvaluationNorm>(9)); // a code no standard has
    EXPECT_FALSE(s.SupportsDP);
    EXPECT_FALSE(s.SupportFlag4);
    EXPECT_EQ(s.VaneKind, VaneTestKind::None);
}

TEST(Protocol, FindReadingWithinTolerance) {
    TProtocol p;
    TMeasure* m = p.AddReading(0.30000000000000004, 5, NoValue);
    EXPECT_EQ(p.FindReading(0.3), m);
    EXPECT_EQ(p.FindReading(0.30002), nullptr);
    m->Included = false;
    // FindIncludedReading skips readings whose Included flag is off, even when the depth matches.
    EXPECT_EQ(p.FindIncludedReading(0.3), nullptr);
    // AddReading leaves the correction count and ID at zero and the maximum torque at NoValue.
    EXPECT_EQ(m->NKor, 0);
    EXPECT_EQ(m->ID, 0.0);
    EXPECT_EQ(m->MMax, NoValue);
    TMeasure other;
    // A reading not held by this protocol is not removed, and the count stays the same.
    EXPECT_FALSE(p.RemoveReading(&other));
    EXPECT_EQ(p.Measures.Count(), 1);
    EXPECT_TRUE(p.RemoveReading(m));
    EXPECT_EQ(p.Measures.Count(), 0);
}

TEST(GeoProfile, NormalizeSortsAndSizesLayers) {
    struct Case {
        double end;
        double size0, size1;
    };
    // Two layers are added deepest first. With End 3.0 the sizes are 2.0 - 0.5 = 1.5 and 3.0 - 2.0
    // = 1.0. With End 1.0 the last layer starts below End, and its size is 0, not -1.
    for (Case c : {Case{3.0, 1.5, 1.0}, Case{1.0, 1.5, 0.0}}) {
        TGeoProfile profile;
        profile.End = c.end;
        profile.AddLayer(std::make_unique<TGeoProfileItem>(2.0, "G", 0));
        profile.AddLayer(std::make_unique<TGeoProfileItem>(0.5, "P", 0));
        ASSERT_EQ(profile.Count(), 2);
        EXPECT_EQ(profile.Layer(0)->Start, 0.5);
        EXPECT_EQ(profile.Layer(1)->Start, 2.0);
        EXPECT_DOUBLE_EQ(profile.Layer(0)->Size, c.size0);
        EXPECT_DOUBLE_EQ(profile.Layer(1)->Size, c.size1);
        EXPECT_EQ(profile.Layer(0)->Next, profile.Layer(1));
        EXPECT_EQ(profile.Layer(1)->Next, nullptr);
        // Indices outside 0..Count()-1 give nullptr rather than failing.
        EXPECT_EQ(profile.Layer(-1), nullptr);
        EXPECT_EQ(profile.Layer(2), nullptr);
    }
}

// A copy of a test shares nothing with it: readings and layers are copies,
// and the layers' Next links run through the copy's own layers.
TEST(Protocol, ACopyIsATestOfItsOwn) {
    TProtocol original;
    original.TestNumber = "SD-1";
    original.Sheet.SetNorm(EvaluationNorm::ISO);
    original.Profile.End = 4.0;
    original.Profile.Water1 = 1.2;
    // The layers are added out of order, so the copy must keep the sorted order, not the order of
    // insertion.
    for (double start : {2.0, 0.0, 1.0})
        original.Profile.AddLayer(std::make_unique<TGeoProfileItem>(start, "P", 0));
    original.AddReading(0.1, 5, NoValue);
    original.AddReading(0.2, 7, 12.5);

    const TProtocol copy(original);
    EXPECT_EQ(copy.TestNumber, "SD-1");
    EXPECT_EQ(copy.Sheet.Norm, EvaluationNorm::ISO);
    EXPECT_FALSE(copy.Sheet.SupportsFVT);
    EXPECT_EQ(copy.Profile.End, 4.0);
    EXPECT_EQ(copy.Profile.Water1, 1.2);
    ASSERT_EQ(copy.Profile.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(copy.Profile.Layer(i), original.Profile.Layer(i));
        EXPECT_EQ(copy.Profile.Layer(i)->Start, original.Profile.Layer(i)->Start);
        EXPECT_EQ(copy.Profile.Layer(i)->Size, original.Profile.Layer(i)->Size);
        // For i = 2, Layer(3) is nullptr, so this also checks that the copy's last layer ends the
        // chain.
        EXPECT_EQ(copy.Profile.Layer(i)->Next, copy.Profile.Layer(i + 1)) << i;
    }
    ASSERT_EQ(copy.Measures.Count(), 2);
    EXPECT_NE(copy.FindReading(0.2), original.FindReading(0.2));
    EXPECT_EQ(copy.FindReading(0.2)->Torque, 12.5);

    // Changing a copy's reading and layer name, then clearing its profile, must leave the
    // original's values and Next links untouched.
    TProtocol changed(original);
    changed.FindReading(0.1)->N = 40;
    changed.Profile.Layer(0)->Name = "G";
    changed.Profile.Clear();
    EXPECT_EQ(original.FindReading(0.1)->N, 5);
    EXPECT_EQ(original.Profile.Layer(0)->Name, "P");
    EXPECT_EQ(original.Profile.Layer(0)->Next, original.Profile.Layer(1));

    // Assignment replaces the whole test, links included.
    TProtocol other;
    other.AddReading(5.0, 1, NoValue);
    other.Profile.AddLayer(std::make_unique<TGeoProfileItem>(0.0, "Gleba", 0));
    // Assignment discards the reading at 5.0 and the single layer the target held before.
    other = original;
    EXPECT_EQ(other.Measures.Count(), 2);
    EXPECT_EQ(other.FindReading(5.0), nullptr);
    ASSERT_EQ(other.Profile.Count(), 3);
    EXPECT_EQ(other.Profile.Layer(0)->Next, other.Profile.Layer(1));
    EXPECT_EQ(other.Profile.Layer(2)->Next, nullptr);
}

TEST(GeoProfileItem, NameLines) {
    TGeoProfileItem item(0, "", 0);
    // SetNameFromLines joins lines with '#', and NameAsText turns each '#' back into a CRLF line
    // break.
    item.SetNameFromLines({"P[d]", "Pg"});
    EXPECT_EQ(item.Name, "P[d]#Pg");
    EXPECT_EQ(item.NameAsText(), "P[d]\r\nPg");
    item.SetNameFromLines({"x"});
    EXPECT_EQ(item.Name, "x");
    // Leading empty lines are dropped, while an empty line between names is kept as a second '#'.
    item.SetNameFromLines({"", "", "P[d]", "", "G"});
    EXPECT_EQ(item.Name, "P[d]##G");
}

// Without a Dane folder DataDir falls back to Projects. Once Dane exists it is used, and a
// trailing slash on the directory is not doubled.
TEST(Engine, DataDirFollowsTheApplicationDirectory) {
    TempDir temp;
    const std::string& dir = temp.Folder();
    EXPECT_EQ(TEngine(dir).DataDir, dir + "/Projects/");
    fs::create_directories(temp.Path("Dane"));
    EXPECT_EQ(TEngine(dir + "/").DataDir, dir + "/Dane/");
}

TEST(Engine, NewUsesTheDefaultsButLeavesSupportFlagsOfAFreshTest) {
    TEngine engine;
    engine.FileName = "a.sdn";
    engine.Bound = true;
    int notified = 0;
    // MarkModified both sets the flag and calls OnModified, once per call.
    engine.OnModified = [&] { ++notified; };
    engine.MarkModified();
    EXPECT_TRUE(engine.IsModified());
    EXPECT_EQ(notified, 1);
    engine.Settings.DefaultNorm = EvaluationNorm::ISO;
    engine.Settings.DefaultCorrectMode = CorrectionMode::User;
    engine.Settings.DefaultStrict = true;
    engine.Settings.DefaultUserCorr.K0_10 = 9;
    engine.Settings.DefaultWaterCorr.Apply = true;
    engine.Settings.DefaultParA = 0.3;
    // New takes the norm, correction mode, user and water corrections and ParA from Settings, but
    // not DefaultStrict. It does not derive the support flags from the norm again, so SupportsFVT
    // stays true under ISO. It also clears the file name, the binding and the modified flag.
    engine.New();
    const TSheetOptions& s = engine.Protocol->Sheet;
    EXPECT_EQ(s.Norm, EvaluationNorm::ISO);
    EXPECT_TRUE(s.SupportsFVT); // not derived again
    EXPECT_EQ(s.CorrectMode, CorrectionMode::User);
    EXPECT_FALSE(s.Strict);
    EXPECT_EQ(s.UserCorr.K0_10, 9.0);
    EXPECT_TRUE(s.WaterCorr.Apply);
    EXPECT_EQ(s.ParA, 0.3);
    EXPECT_FALSE(engine.IsNamed());
    EXPECT_FALSE(engine.IsBound());
    EXPECT_FALSE(engine.IsModified());
}

TEST(GeoProfile, LayersStartingAtTheSameDepthKeepTheirOrder) {
    TGeoProfile profile;
    profile.End = 5;
    for (const char* name : {"c", "a1", "b", "a2"}) {
        double start = name[0] == 'a' ? 1.0 : name[0] == 'b' ? 2.0 : 3.0;
        // Items.Add bypasses the sorting AddLayer does, so Normalize runs explicitly afterwards.
        profile.Items.Add(std::make_unique<TGeoProfileItem>(start, name, 0));
    }
    // The sort is stable: a1 and a2 share depth 1.0 and keep the order they were added in.
    profile.Normalize();
    std::string order;
    for (const TGeoProfileItem& layer : profile.Items)
        order += layer.Name + " ";
    EXPECT_EQ(order, "a1 a2 b c ");
    EXPECT_EQ(profile.Layer(0)->Size, 0.0); // the next layer starts at the same depth
}
