#include "site/SiteTable.h"

#include "site/SiteText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

std::vector<SiteRow> BuildSiteTable(const Site& site, const GridProjection* projection) {
    std::vector<SiteRow> rows;
    for (const SiteTest* t : site.LoadedTests()) {
        const TProtocol& p = t->Test();
        SiteRow row;
        row.Source = t;
        row.Number = t->Number();
        row.Date = p.TestDate;
        row.Probe = ProbeCode(p.ProbeType);
        if (t->HasPosition()) {
            row.Latitude = p.GpsB;
            row.Longitude = p.GpsL;
            if (projection)
                row.Grid = projection->Project(p.GpsB, p.GpsL);
        }
        row.GroundLevel = p.GpsH;
        row.FinalDepth = p.MaxDepth;
        row.Water1 = p.Profile.Water1;
        row.Water2 = p.Profile.Water2;
        row.Norm = p.Sheet.Norm;
        row.Complete = t->Complete;
        row.File = std::filesystem::path(t->Path).filename().string();
        rows.push_back(std::move(row));
    }
    return rows;
}

bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ie = i, je = j;
            while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie])))
                ++ie;
            while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je])))
                ++je;
            // Leading zeros do not count; then the longer run is larger.
            std::string_view x(a.data() + i, ie - i), y(b.data() + j, je - j);
            while (x.size() > 1 && x[0] == '0')
                x.remove_prefix(1);
            while (y.size() > 1 && y[0] == '0')
                y.remove_prefix(1);
            if (x.size() != y.size())
                return x.size() < y.size();
            if (x != y)
                return x < y;
            i = ie;
            j = je;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

namespace {

// A number of a row, NoValue when the row has none.
double NumberOf(const SiteRow& r, SiteColumn column) {
    switch (column) {
    case SiteColumn::Date:
        return r.Date > 0 ? r.Date : NoValue;
    case SiteColumn::Easting:
        return r.Grid ? r.Grid->Easting : NoValue;
    case SiteColumn::Northing:
        return r.Grid ? r.Grid->Northing : NoValue;
    case SiteColumn::GroundLevel:
        return r.GroundLevel;
    case SiteColumn::FinalDepth:
        return r.FinalDepth;
    case SiteColumn::Water1:
        return r.Water1;
    case SiteColumn::Water2:
        return r.Water2;
    case SiteColumn::Standard:
        return double(static_cast<int>(r.Norm));
    case SiteColumn::Complete:
        return r.Complete ? 1 : 0;
    default:
        return NoValue;
    }
}

} // namespace

void SortSiteRows(std::vector<SiteRow>& rows, SiteColumn column, bool ascending) {
    std::stable_sort(rows.begin(), rows.end(), [&](const SiteRow& a, const SiteRow& b) {
        if (column == SiteColumn::Number || column == SiteColumn::Probe ||
            column == SiteColumn::File) {
            const std::string& x = column == SiteColumn::Number  ? a.Number
                                   : column == SiteColumn::Probe ? a.Probe
                                                                 : a.File;
            const std::string& y = column == SiteColumn::Number  ? b.Number
                                   : column == SiteColumn::Probe ? b.Probe
                                                                 : b.File;
            return ascending ? NaturalLess(x, y) : NaturalLess(y, x);
        }
        const double x = NumberOf(a, column), y = NumberOf(b, column);
        if (x == NoValue || y == NoValue)
            return x != NoValue && y == NoValue; // absent values last
        return ascending ? x < y : y < x;
    });
}
