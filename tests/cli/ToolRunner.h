#pragma once

#include "TempDir.h"

#include <string>
#include <vector>

// Runs the built command-line tool as a separate process and collects what
// it printed.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// It runs as a Polish user runs it, whatever the machine's locale: the
// tool's texts follow the system language.
ToolRun RunTool(const std::vector<std::string>& args);
// The same with the system language of a user whose locale is `locale`
// ("pl_PL.UTF-8", "en_US.UTF-8"): LANG set, the LC_ variables that would
// override it unset.
ToolRun RunToolInLocale(const std::string& locale, const std::vector<std::string>& args);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// A tool process running in the background (for `quistra receive`).
class BackgroundTool {
public:
    explicit BackgroundTool(const std::vector<std::string>& args);
    ~BackgroundTool(); // kills the process if it still runs
    // Waits up to timeoutMs for the process to end; its exit code, or -1.
    int Wait(int timeoutMs);
    // Sends the signal to the process (SIGTERM, SIGINT: how a user stops it).
    void Signal(int signal);
    std::string Out() const;
    std::string Err() const;

private:
    TempDir scratch_;
    int pid_ = -1;
};
