#pragma once

#include "model/LayerParameterOptions.h"
#include "model/ProbeEquipment.h"
#include "model/Protocol.h"
#include "model/SheetOptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The one engine of the run: owns the current test, the application-wide
// defaults and paths. What is done with it lives in the layers above, as
// free functions taking the engine or its test: Verify (evaluation),
// LoadTest/SaveTest, LoadSettings/SaveSettings, LoadHistory/SaveHistory
// (files) and BuildReport (report).
class TEngine {
public:
    // applicationDir: the directory of the executable; DataDir is derived
    // from it ("Dane/" when that directory exists, else "Projects/").
    explicit TEngine(const std::string& applicationDir = {});
    ~TEngine() = default;
    TEngine(const TEngine&) = delete;
    TEngine& operator=(const TEngine&) = delete;

    std::unique_ptr<TProtocol> Protocol;
    std::string FileName;
    bool Bound = false;
    bool Modified = false;
    std::string SettingsDir; // prefix of the settings file; empty = working directory
    std::string DataDir;
    bool ShowLayerEditorWarning = true;
    bool FooterByClient = false;
    int32_t ServerPort = 8080;
    bool StartServerOnLaunch = false;
    bool PreviewOnReceive = false;
    bool GoToTableOnReceive = true;
    bool DefaultStrict = false;
    CorrectionMode DefaultCorrectMode = CorrectionMode::Ibpg;
    EvaluationNorm DefaultNorm = EvaluationNorm::PN;
    double DefaultParA = NoValue;
    double DefaultParB = NoValue;
    T050Param DefaultUserCorr;
    WaterCorrection DefaultWaterCorr;
    // The rig figures of each probe type for the dynamic point resistance;
    // kept in a store of their own beside the settings file, so that the
    // settings file keeps the format version 2.42 reads.
    ProbeEquipmentSet Equipment;
    // The layer parameters' page switch, unit weight and added stress; kept
    // in a store of their own beside the settings file, like Equipment.
    LayerParameterOptions LayerParameters;
    // The colour scheme name restored from the settings file; the window
    // applies it.
    std::string SkinName;

    // Called by MarkModified so the window repaints its status bar.
    std::function<void()> OnModified;

    // Discards the current test and starts a fresh one with the default
    // evaluation settings.
    void New();
    void MarkModified();
    bool IsNamed() const { return !FileName.empty(); }
    bool IsModified() const { return Modified; }
    bool IsBound() const { return Bound; }
};
