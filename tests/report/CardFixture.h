#pragma once

// The probing card of a small test document, drawn alone on one page and
// read back as drawing operations: the fixture of the card tests.

#include "PageProbe.h"
#include "TestDocument.h"

#include "i18n/TextLanguage.h"
#include "model/Protocol.h"
#include "pages/Pages.h"
#include "report/ProbingCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

// mm, the card's top rule on the page.
inline constexpr double Top = 87;

// The operations for which pred holds.
inline std::vector<ProbeOp> Where(const std::vector<ProbeOp>& ops, auto pred) {
    std::vector<ProbeOp> out;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(out), pred);
    return out;
}

class CardFixture : public testing::Test {
protected:
    TProtocol Protocol;
    TVrPages Pages;

    TGeoProfileItem* AddLayer(double start, const char* name,
                              SoilCategory category = SoilCategory::NonCohesive) {
        TestDocument doc(Protocol);
        doc.Layer({.start = start, .name = name, .color = 0xC0FFFF, .category = category});
        return doc.LastLayer();
    }
    // An evaluated reading as the verification leaves it.
    TMeasure* Reading(double depth, int nkor, double id = 0.5, double is = 0.95,
                      const char* state = "średnio zagęszczony") {
        TMeasure* m = TestDocument(Protocol).Reading(depth, nkor).LastReading();
        m->NKor = nkor;
        m->ID = id;
        m->IS = is;
        m->State = state;
        return m;
    }
    // Page number of count, the metres from startDepth, in Polish.
    std::vector<ProbeOp> Card(double startDepth = 0, int metres = 5, int number = 1,
                               int count = 1) {
        Pages.Clear();
        TVrPage* page = Pages.NewPage();
        DrawProbingCard(*page, Protocol, TextLanguage::Polish(), number, 0, Top, count, startDepth,
                        metres);
        return ProbePage(*page);
    }
};
