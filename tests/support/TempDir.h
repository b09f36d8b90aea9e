#pragma once

#include <string>

// A private folder for one test or benchmark, made fresh under the system's
// temporary directory and removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder without a trailing "/".
    const std::string& Folder() const { return dir_; }
    // The folder with a trailing "/", as the engine's folder fields take it.
    std::string Dir() const { return dir_ + "/"; }
    // A file or folder inside it.
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};
