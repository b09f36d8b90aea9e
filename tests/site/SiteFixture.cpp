#include "SiteFixture.h"

#include "TestDocument.h"

#include "files/TestFile.h"
#include "model/Engine.h"

#include <stdexcept>

std::vector<std::string> WriteSiteTests(const std::string& folder, const SiteFixtureOptions& o) {
    std::vector<std::string> paths;
    for (int i = 0; i < o.Tests; ++i) {
        TEngine engine;
        TProtocol& t = *engine.Protocol;
        TestDocument doc(t);
        const std::string number = "DP-" + std::to_string(i + 1);
        SiteFields site;
        site.site = "Osiedle Zielone";
        site.number = number;
        site.order = "ZL/118/2026";
        // A grid of five rows 20 m apart (0.00018 deg of latitude) and
        // columns about 27 m apart (0.0004 deg of longitude at 52 deg N).
        if (o.Positions) {
            site.gpsB = 52.2300 + 0.00018 * (i % 5);
            site.gpsL = 21.0100 + 0.0004 * (i / 5) + 0.00011 * (i % 3);
        }
        if (o.GroundLevels)
            site.gpsH = 101.20 - 0.35 * (i % 4) + 0.1 * (i / 4);
        site.date = At(2026, 5, 11 + i % 5);
        doc.Site(site);
        t.Client = "Gmina Zielonka";
        t.Contractor = "Geo-Test sp. z o.o.";
        t.ProjectNumber = "T-2026-07";
        t.Locality = "Zielonka";
        doc.ProfileEnd(o.DepthM);
        doc.Layer({.start = 0, .name = "Pd", .color = 0x80E0FF, .soil = SoilKind::Sand});
        doc.Layer({.start = 1.0 + 0.2 * (i % 4), .name = "Ps", .color = 0x40C0F0, .soil = SoilKind::Sand});
        doc.Layer({.start = 3.5 + 0.3 * (i % 3), .name = "G[p]", .color = 0x6090B0});
        doc.Water(2.0 + 0.1 * (i % 6), 1.7 + 0.1 * (i % 6));
        const int rows = int(o.DepthM * 10 + 0.5);
        for (int row = 1; row <= rows; ++row)
            doc.Reading(row * 0.1, 3 + (row * 7 + i * 3) % 12);
        const FileOperationResult saved = SaveTest(engine, folder + "/" + number + ".sdn");
        if (!saved.ok)
            throw std::runtime_error("cannot write " + number + ": " + saved.error);
        paths.push_back(folder + "/" + number + ".sdn");
    }
    return paths;
}
