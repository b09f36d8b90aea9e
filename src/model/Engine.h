#pragma once

#include "model/ProgramSettings.h"
#include "model/Protocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The one engine of the run: owns the current test, the program's settings
// (a plain object of their own) and the paths. What is done with it lives in
// the layers above, as free functions taking the engine or its test: Verify
// (evaluation), LoadTest/SaveTest, LoadSettings/SaveSettings,
// LoadHistory/SaveHistory (files) and BuildReport (report).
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
    // The program's settings: they outlive every test (New keeps them).
    ProgramSettings Settings;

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
