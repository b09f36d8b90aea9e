#pragma once

#include "files/FieldIo.h"
#include "model/Engine.h"

#include <string>
#include <string_view>

inline constexpr std::string_view SettingsFileIdentifier =
    "Brennholt.Formats.ArdelvenQuistra.Settings";

// The settings file lives in the working directory (SettingsDir is empty).
inline constexpr std::string_view SettingsFileName = "Ustawienia.dat";

// Where the engine's settings file is: SettingsDir followed by the file name.
std::string SettingsPath(const TEngine& engine);

// The body after the version: application options, the evaluation defaults,
// the colour scheme name and the receiver options. Reading copies the
// evaluation defaults into the current test as well.
void TransferSettingsBody(FieldIo& io, TEngine& engine);

// Why a settings file that is there was not taken, when it is of another kind.
inline constexpr const char* NotASettingsFile = "not a settings file";

// Loads the settings file into the engine (and the evaluation defaults into
// its current test). Without a settings file, or with a file of another
// kind, the engine keeps its defaults and the result is still ok: there is
// nothing to load. A file that is there but was not taken comes back with
// version 0 and error saying why (NotASettingsFile, or the system's reason it
// could not be read), for a caller that wants to tell. A newer version is
// refused and nothing is read. A file of the current version that ends
// before its last field loads the fields before the cut, keeps the defaults
// for the rest and comes back truncated: the caller says so, since the next
// save writes the defaults over it.
FileOperationResult LoadSettingsFile(TEngine& engine);
// The same, as whether the settings were usable (false for a newer version).
bool LoadSettings(TEngine& engine);
// Saves the engine's settings to its settings file, atomically.
FileOperationResult SaveSettings(TEngine& engine);

// SaveSettings for a program that may not be the only one running: base is
// the image (EncodeSettings) of the settings as this run loaded them. Every
// setting this run changed since then is written onto what the file holds
// now; the others take the file's value (into the engine too), so another
// window's change saved meanwhile is kept. A setting changed both here and in
// the file, to different values, refuses the save: nothing is written and
// error names the settings. A missing file, or one of another kind, is simply
// written; a file of a newer version is left alone (error says so).
FileOperationResult SaveSettingsMerged(TEngine& engine, std::string_view base);

// In-memory images with the rules of SaveSettings / LoadSettings.
std::string EncodeSettings(TEngine& engine);
bool DecodeSettings(TEngine& engine, std::string_view image);
