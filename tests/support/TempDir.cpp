#include "TempDir.h"

#include <filesystem>
#include <stdexcept>
#include <stdlib.h>

namespace fs = std::filesystem;

TempDir::TempDir() {
    // mkdtemp names the folder itself, so tests running side by side (ctest
    // -j, several build trees) never share one.
    std::string pattern = (fs::temp_directory_path() / "quistra-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder under " +
                                 fs::temp_directory_path().string());
    dir_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}
