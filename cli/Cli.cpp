#include "Cli.h"

#include "base/Text.h"
#include "i18n/Localization.h"

#include <QLocale>

#include <cstdio>
#include <cstdlib>

bool Arguments::Flag(const std::string& name) {
    for (auto it = args_.begin(); it != args_.end(); ++it) {
        if (*it == name) {
            args_.erase(it);
            return true;
        }
    }
    return false;
}

std::optional<std::string> Arguments::Option(const std::string& name) {
    for (auto it = args_.begin(); it != args_.end(); ++it) {
        if (*it == name) {
            if (it + 1 == args_.end()) {
                Fail("option " + name + " needs a value");
                args_.erase(it);
                return std::nullopt;
            }
            std::string value = *(it + 1);
            args_.erase(it, it + 2);
            return value;
        }
        if (it->rfind(name + "=", 0) == 0) {
            std::string value = it->substr(name.size() + 1);
            args_.erase(it);
            return value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Arguments::Positional() {
    std::vector<std::string> rest;
    for (const std::string& a : args_) {
        if (a.size() > 1 && a[0] == '-')
            Fail("unknown option '" + a + "'");
        else
            rest.push_back(a);
    }
    args_.clear();
    return rest;
}

// Messages carry what came from the command line and from files: on the
// terminal it must neither move the cursor (control bytes), nor break the
// line's encoding, nor fill the screen.
constexpr size_t MaxMessageChars = 400;
constexpr size_t MaxFileNameChars = 200;

int UsageError(const std::string& command, const std::string& message) {
    std::fprintf(stderr, "quistra %s: %s (see 'quistra %s --help')\n", command.c_str(),
                 MessageText(message, MaxMessageChars).c_str(), command.c_str());
    return ExitUsage;
}

void FileError(const std::string& file, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", MessageText(file, MaxFileNameChars).c_str(),
                 MessageText(message, MaxMessageChars).c_str());
}

void PrepareHeadlessQt() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

std::string OutputLanguageCode(const std::optional<std::string>& lang) {
    if (lang)
        return *lang;
    // The window's own detection, with the tool's name in place of the
    // executable's (it carries no language marker).
    return ChooseLanguage("quistra",
                          LanguageIdFromLocaleName(QLocale::system().name().toStdString()));
}

TextLanguage OutputLanguage(const std::optional<std::string>& lang) {
    return TextLanguage::FromCode(OutputLanguageCode(lang));
}
