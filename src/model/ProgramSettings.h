#pragma once

#include "base/Values.h"
#include "model/LayerParameterOptions.h"
#include "model/ProbeEquipment.h"
#include "model/SheetOptions.h"

#include <cstdint>
#include <string>

// The program's own settings, as opposed to the test being edited: options of
// the window and the receiver, and the evaluation defaults a new test starts
// with. Most are kept in the settings file ("Ustawienia.dat"); the rig figures
// and the layer parameters' options in stores of their own beside it. They
// outlive every test: New and Open leave them as they are.
struct ProgramSettings {
    bool ShowLayerEditorWarning = true;
    // Report footer variant: false "badający", true "zleceniodawca".
    bool FooterByClient = false;
    int32_t ServerPort = 8080;
    // Start the receiver when the main window is first activated.
    bool StartServerOnLaunch = false;
    bool PreviewOnReceive = false;
    bool GoToTableOnReceive = true;
    // Copied into the current test when the settings are loaded; New does not
    // use it (a new test starts with the simplified verification).
    bool DefaultStrict = false;
    CorrectionMode DefaultCorrectMode = CorrectionMode::Ibpg;
    EvaluationNorm DefaultNorm = EvaluationNorm::PN;
    double DefaultParA = NoValue;
    double DefaultParB = NoValue;
    T050Param DefaultUserCorr;
    WaterCorrection DefaultWaterCorr;
    // The colour scheme name restored from the settings file; the window
    // applies it.
    std::string SkinName;
    // The rig figures of each probe type for the dynamic point resistance;
    // kept in a store of their own beside the settings file, so that the
    // settings file keeps the format version 2.42 reads.
    ProbeEquipmentSet Equipment;
    // The layer parameters' page switch, unit weight and added stress; kept
    // in a store of their own beside the settings file, like Equipment.
    LayerParameterOptions LayerParameters;
};

// The evaluation defaults a test takes from the settings: the correction, the
// standard (a plain value: the standard's support flags are not derived
// again) and the user's formula and coefficients. The verification mode and
// the water correction each caller sets in its own way.
inline void CopyEvaluationDefaults(const ProgramSettings& settings, TSheetOptions& sheet) {
    sheet.CorrectMode = settings.DefaultCorrectMode;
    sheet.Norm = settings.DefaultNorm;
    sheet.ParA = settings.DefaultParA;
    sheet.ParB = settings.DefaultParB;
    sheet.UserCorr = settings.DefaultUserCorr;
}
