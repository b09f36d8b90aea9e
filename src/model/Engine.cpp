#include "model/Engine.h"

#include "base/FileIo.h"

namespace {

std::string WithSlash(const std::string& dir) {
    if (dir.empty() || dir.back() == '/')
        return dir;
    return dir + '/';
}

} // namespace

TEngine::TEngine(const std::string& applicationDir) : Protocol(std::make_unique<TProtocol>()) {
    std::string base = WithSlash(applicationDir);
    DataDir = DirectoryExists(base + "Dane") ? base + "Dane/" : base + "Projects/";
}

void TEngine::New() {
    Protocol = std::make_unique<TProtocol>();
    FileName.clear();
    Bound = false;
    Modified = false;
    // A new test starts with the simplified verification.
    TSheetOptions& sheet = Protocol->Sheet;
    sheet.Strict = false;
    CopyEvaluationDefaults(Settings, sheet);
    sheet.WaterCorr = Settings.DefaultWaterCorr;
}

void TEngine::MarkModified() {
    Modified = true;
    if (OnModified)
        OnModified();
}
