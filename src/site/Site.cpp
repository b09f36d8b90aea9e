#include "site/Site.h"

#include "evaluation/Verification.h"
#include "files/TestFile.h"
#include "site/SiteText.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

std::string SiteTest::Number() const {
    if (Engine && !Engine->Protocol->TestNumber.empty())
        return Engine->Protocol->TestNumber;
    return fs::path(Path).stem().string();
}

bool SiteTest::HasPosition() const {
    if (!Engine)
        return false;
    const TProtocol& t = *Engine->Protocol;
    // A position of exactly 0, 0 is what an empty GPS field of the field
    // application sends; no probing is made in the Gulf of Guinea.
    return t.GpsB != NoValue && t.GpsL != NoValue && !(t.GpsB == 0 && t.GpsL == 0);
}

bool SiteIssue::IsError() const {
    switch (Kind) {
    case SiteIssueKind::NotRead:
    case SiteIssueKind::NoTests:
    case SiteIssueKind::UnknownTest:
    case SiteIssueKind::SectionTooShort:
        return true;
    default:
        return false;
    }
}

const SiteTest* Site::Find(const std::string& number) const {
    for (const SiteTest& t : Tests)
        if (t.Loaded() && t.Number() == number)
            return &t;
    return nullptr;
}

std::vector<const SiteTest*> Site::LoadedTests() const {
    std::vector<const SiteTest*> loaded;
    for (const SiteTest& t : Tests)
        if (t.Loaded())
            loaded.push_back(&t);
    return loaded;
}

int Site::LoadedCount() const {
    return int(LoadedTests().size());
}

std::vector<const SiteTest*> Site::ChartTests() const {
    if (Options.ChartTests.empty())
        return LoadedTests();
    std::vector<const SiteTest*> chosen;
    for (const std::string& number : Options.ChartTests)
        if (const SiteTest* t = Find(number))
            chosen.push_back(t);
    return chosen;
}

namespace {

// The same file named twice ("DP-1.sdn" and "./DP-1.sdn") is one test.
std::string FileIdentity(const std::string& path) {
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? fs::path(path).lexically_normal().string() : canonical.string();
}

void CheckSite(Site& site) {
    const std::vector<const SiteTest*> loaded = site.LoadedTests();
    if (loaded.empty()) {
        site.Issues.push_back({SiteIssueKind::NoTests, {}, {}});
        return;
    }
    if (loaded.size() == 1)
        site.Issues.push_back({SiteIssueKind::OneTest, loaded.front()->Number(), {}});

    std::set<std::string> numbers;
    std::set<ProbeKind> probes;
    std::string probeNames;
    int positioned = 0;
    for (const SiteTest* t : loaded) {
        if (!numbers.insert(t->Number()).second)
            site.Issues.push_back({SiteIssueKind::NumberTwice, t->Number(), t->Path});
        if (probes.insert(t->Test().ProbeType).second)
            probeNames += (probeNames.empty() ? "" : ", ") + ProbeCode(t->Test().ProbeType);
        positioned += t->HasPosition() ? 1 : 0;
    }
    if (probes.size() > 1)
        site.Issues.push_back({SiteIssueKind::MixedProbes, {}, probeNames});
    if (positioned == 0) {
        site.Issues.push_back({SiteIssueKind::NoPositions, {}, {}});
    } else {
        for (const SiteTest* t : loaded)
            if (!t->HasPosition())
                site.Issues.push_back({SiteIssueKind::NoPosition, t->Number(), {}});
    }
    for (const std::string& number : site.Options.ChartTests)
        if (!site.Find(number))
            site.Issues.push_back({SiteIssueKind::UnknownTest, number, {}});
}

} // namespace

Site LoadSite(const std::vector<std::string>& paths, SiteOptions options) {
    Site site;
    site.Options = std::move(options);
    std::set<std::string> seen;
    for (const std::string& path : paths) {
        if (!seen.insert(FileIdentity(path)).second) {
            site.Issues.push_back({SiteIssueKind::ListedTwice, path, {}});
            continue;
        }
        SiteTest test;
        test.Path = path;
        auto engine = std::make_unique<TEngine>();
        const FileOperationResult loaded = LoadTest(*engine, path);
        if (!loaded.ok) {
            site.Issues.push_back({SiteIssueKind::NotRead, path, loaded.error});
        } else {
            if (loaded.truncated)
                site.Issues.push_back({SiteIssueKind::Truncated, path, {}});
            // Loading verified the test; the answer is not kept, so ask again
            // (the verification only brings derived values up to date).
            test.Complete = Verify(*engine->Protocol);
            test.Engine = std::move(engine);
        }
        site.Tests.push_back(std::move(test));
    }
    CheckSite(site);
    return site;
}
