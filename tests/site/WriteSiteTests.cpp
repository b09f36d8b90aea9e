// site_write_tests DIR [COUNT]: the site fixture's tests as files in DIR.

#include "SiteFixture.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: site_write_tests DIR [COUNT]\n");
        return 2;
    }
    SiteFixtureOptions options;
    if (argc > 2)
        options.Tests = std::atoi(argv[2]);
    try {
        for (const std::string& path : WriteSiteTests(argv[1], options))
            std::printf("%s\n", path.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
    return 0;
}
