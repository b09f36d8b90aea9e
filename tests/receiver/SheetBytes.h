#pragma once

// Test helpers: sheets laid out byte by byte, independently of the encoder
// and of the record container, and the table of sheets every decoding path
// is checked against.

#include "ByteBuilder.h"
#include "TestDocument.h"
#include "base/DateTime.h"
#include "base/Values.h"
#include "model/Protocol.h"
#include "receiver/SheetDecoder.h"
#include "receiver/SheetEncoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sheettest {

struct Record {
    double depth;
    int32_t n;
    double torque;
};

// A sheet as the field application sends it; every part can be spoiled.
struct SheetBuilder {
    std::string Identifier = "Brennholt.Tallowin.ArdelvenQuistraSheet";
    uint32_t Version = 7;
    std::optional<uint32_t> DeclaredCount; // default: Records.size()
    std::vector<Record> Records;
    std::string Site = "Wroc\xB3"
                       "aw, ul. D\xB3uga 5"; // Windows-1250 "ł"
    std::string Description = "Nasyp przy rampie";
    std::string Number = "S-12";
    std::string Order = "Z/2024/7";
    double B = 51.107883, L = 17.038538, H = 120.5;
    std::string Date = "2024-05-17 09:30:00";
    std::string Marker = std::string("\x04\x03\x02\x01", 4);
    std::string Extra;              // bytes after the end marker
    std::optional<size_t> CutAfter; // keep only this many bytes

    std::string Bytes() const {
        ByteBuilder out;
        out.Raw(Identifier).UInt32(Version);
        out.UInt32(DeclaredCount.value_or(static_cast<uint32_t>(Records.size())));
        for (const Record& r : Records)
            out.Double(r.depth).Int32(r.n).Double(r.torque);
        out.String(Site).String(Description).String(Number).String(Order);
        out.Double(B).Double(L).Double(H).String(Date).Raw(Marker).Raw(Extra);
        std::string bytes = out.Bytes();
        if (CutAfter)
            bytes.resize(*CutAfter);
        return bytes;
    }
    // Bytes up to the end of the record with this index (0-based).
    size_t EndOfRecord(size_t index) const { return Identifier.size() + 8 + 20 * (index + 1); }
};

// The header of SheetBuilder's sheet, as the test holds it once applied.
inline SiteFields SentSite() {
    return {.site = "Wrocław, ul. Długa 5",
            .description = "Nasyp przy rampie",
            .number = "S-12",
            .order = "Z/2024/7",
            .gpsB = 51.107883,
            .gpsL = 17.038538,
            .gpsH = 120.5,
            .date = At(2024, 5, 17, 9, 30, 0)};
}

// The header of the test a sheet lands on.
inline SiteFields OldSite() {
    return {.site = "old site",
            .description = "old description",
            .number = "old number",
            .order = "old order",
            .gpsB = 50.0,
            .gpsL = 19.0,
            .gpsH = NoValue,
            .date = At(2020, 1, 2, 3, 4, 5)};
}

// The test a sheet lands on: two readings and a filled header.
inline void FillOldTest(TProtocol& p) {
    TestDocument(p).Reading(1.0, 5).Reading(1.1, 6, 30.0).Site(OldSite());
}

struct Expected {
    SheetApplyResult result;
    std::vector<Record> readings; // torque NoValue where absent; unused when Ignored
    bool headerApplied;
    DateTime testDate;
};

struct Case {
    const char* name;
    SheetBuilder sheet;
    Expected expected;
};

inline const std::vector<Record> kOldReadings = {{1.0, 5, NoValue}, {1.1, 6, 30.0}};

inline std::vector<Case> Cases() {
    const DateTime sent = At(2024, 5, 17, 9, 30, 0);
    const DateTime old = At(2020, 1, 2, 3, 4, 5);
    using R = SheetApplyResult;
    std::vector<Case> cases;
    SheetBuilder valid;
    valid.Records = {{0.1, 3, -1}, {0.2, 4, -1}, {0.3, 5, 20.5}};
    const std::vector<Record> validReadings = {
        {0.1, 3, NoValue}, {0.2, 4, NoValue}, {0.3, 5, 20.5}};

    cases.push_back({"Valid", valid, {R::Applied, validReadings, true, sent}});
    {
        SheetBuilder s = valid;
        s.Records.clear();
        cases.push_back({"NoRecords", s, {R::Applied, {}, true, sent}});
    }
    {
        SheetBuilder s = valid;
        s.Records = {{0.3, -1, -1}, {0.3, -1, 12.5}, {0.3, 7, -1}};
        cases.push_back(
            {"RecordCases", s, {R::Applied, {{0.3, -1, 12.5}, {0.3, 7, NoValue}}, true, sent}});
    }
    for (auto [name, date] : {std::pair{"DateZero", "0000-00-00 00:00:00"},
                              {"DateEmpty", ""},
                              {"DateUnparsable", "17 maja 2024"},
                              {"DateNotInCalendar", "2023-02-29 10:00:00"},
                              {"DateTimeOutOfRange", "2024-05-17 25:61:00"}}) {
        SheetBuilder s = valid;
        s.Date = date;
        cases.push_back({name, s, {R::Applied, validReadings, true, old}});
    }
    {
        SheetBuilder s = valid;
        s.Date = "2024-05-17";
        cases.push_back(
            {"DateWithoutTime", s, {R::Applied, validReadings, true, At(2024, 5, 17, 0, 0, 0)}});
    }
    {
        SheetBuilder s = valid;
        s.Marker = std::string("\x01\x02\x03\x04", 4);
        cases.push_back({"EndMarkerBigEndian", s, {R::ReadingsOnly, validReadings, false, old}});
    }
    {
        SheetBuilder s = valid;
        s.Identifier = "Brennholt.Tallowin.ArdelvenQuistraSheer";
        cases.push_back({"WrongIdentifier", s, {R::Ignored, {}, false, old}});
    }
    {
        SheetBuilder s = valid;
        s.Extra = "trailing bytes";
        cases.push_back({"ExtraBytesAfterMarker", s, {R::Applied, validReadings, true, sent}});
    }
    {
        SheetBuilder s = valid;
        s.CutAfter = s.EndOfRecord(1) - 5;
        cases.push_back({"CutInsideRecord", s, {R::ReadingsOnly, {{0.1, 3, NoValue}}, false, old}});
    }
    {
        SheetBuilder s = valid;
        s.DeclaredCount = 5;
        s.CutAfter = s.EndOfRecord(2);
        cases.push_back(
            {"CountLargerThanMessage", s, {R::ReadingsOnly, validReadings, false, old}});
    }
    {
        SheetBuilder s = valid;
        s.Records.clear();
        s.DeclaredCount = 0xFFFFFFFFu;
        s.CutAfter = s.EndOfRecord(0) - 20;
        cases.push_back({"HugeCountNoData", s, {R::ReadingsOnly, {}, false, old}});
    }
    return cases;
}

// Checks a test after a sheet of the table was applied to FillOldTest's test.
inline void ExpectOutcome(const TProtocol& p, SheetApplyResult result, const Expected& e) {
    EXPECT_EQ(static_cast<int>(result), static_cast<int>(e.result));
    const std::vector<Record>& readings =
        e.result == SheetApplyResult::Ignored ? kOldReadings : e.readings;
    ASSERT_EQ(p.Measures.Count(), static_cast<int>(readings.size()));
    for (int i = 0; i < p.Measures.Count(); ++i) {
        const TMeasure& m = *p.Measures.Get(i);
        const Record& r = readings[static_cast<size_t>(i)];
        EXPECT_EQ(m.Depth, r.depth) << "reading " << i;
        EXPECT_EQ(m.N, r.n) << "reading " << i;
        EXPECT_EQ(m.Torque, r.torque) << "reading " << i;
    }
    const SiteFields site = e.headerApplied ? SentSite() : OldSite();
    EXPECT_EQ(p.TestSite, site.site);
    EXPECT_EQ(p.SiteDescription, site.description);
    EXPECT_EQ(p.TestNumber, site.number);
    EXPECT_EQ(p.OrderNumber, site.order);
    EXPECT_EQ(p.GpsB, site.gpsB);
    EXPECT_EQ(p.GpsL, site.gpsL);
    EXPECT_EQ(p.GpsH, site.gpsH);
    EXPECT_EQ(p.TestDate, e.testDate)
        << FormatSheetDate(p.TestDate) << " instead of " << FormatSheetDate(e.testDate);
}

} // namespace sheettest
