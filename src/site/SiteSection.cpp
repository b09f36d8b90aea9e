#include "site/SiteSection.h"

#include <algorithm>
#include <cctype>
#include <cmath>

double SiteSection::Level(const SectionColumn& column, double depthM) const {
    return ByElevation ? column.GroundLevelM - depthM : -depthM;
}

namespace {

// A layer's name as compared between columns: lower case, blanks and
// line breaks ("#") left out, so "Ps, mw" and "ps,mw" are the same soil.
std::string SoilKey(const std::string& name) {
    std::string key;
    for (char ch : name)
        if (ch != ' ' && ch != '#' && ch != '\t')
            key += char(std::tolower(static_cast<unsigned char>(ch)));
    return key;
}

double LayerBottom(const TGeoProfileItem& layer) {
    return layer.Start + layer.Size;
}

} // namespace

std::vector<std::pair<int, int>> MatchLayers(const TGeoProfile& left, const TGeoProfile& right) {
    const int n = left.Count(), m = right.Count();
    // Longest common subsequence of the soil names.
    std::vector<std::vector<int>> length(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            length[size_t(i)][size_t(j)] =
                SoilKey(left.Layer(i)->Name) == SoilKey(right.Layer(j)->Name) &&
                        !SoilKey(left.Layer(i)->Name).empty()
                    ? length[size_t(i + 1)][size_t(j + 1)] + 1
                    : std::max(length[size_t(i + 1)][size_t(j)], length[size_t(i)][size_t(j + 1)]);
    std::vector<std::pair<int, int>> pairs;
    int i = 0, j = 0;
    while (i < n && j < m) {
        const std::string a = SoilKey(left.Layer(i)->Name);
        if (!a.empty() && a == SoilKey(right.Layer(j)->Name)) {
            pairs.emplace_back(i++, j++);
        } else if (length[size_t(i + 1)][size_t(j)] >= length[size_t(i)][size_t(j + 1)]) {
            ++i;
        } else {
            ++j;
        }
    }
    return pairs;
}

SiteSection BuildSection(const Site& site, const GridProjection& projection,
                         const std::vector<std::string>& numbers) {
    SiteSection section;
    for (const std::string& number : numbers) {
        section.Name += (section.Name.empty() ? "" : " - ") + number;
        const SiteTest* test = site.Find(number);
        if (!test) {
            section.Issues.push_back({SiteIssueKind::UnknownTest, number, {}});
            continue;
        }
        const TProtocol& t = test->Test();
        const std::optional<GridPoint> point =
            test->HasPosition() ? projection.Project(t.GpsB, t.GpsL) : std::nullopt;
        if (!point) {
            section.Issues.push_back({SiteIssueKind::SectionNoPosition, number, {}});
            continue;
        }
        SectionColumn column;
        column.Test = test;
        column.Point = *point;
        if (!section.Columns.empty()) {
            const SectionColumn& previous = section.Columns.back();
            column.ChainageM = previous.ChainageM + std::hypot(point->Easting - previous.Point.Easting,
                                                               point->Northing - previous.Point.Northing);
        }
        column.GroundLevelM = t.GpsH;
        column.BottomDepthM = std::max(t.Profile.End, t.MaxDepth);
        section.Columns.push_back(column);
    }
    if (section.Columns.size() < 2) {
        section.Issues.push_back({SiteIssueKind::SectionTooShort, section.Name, {}});
        section.Columns.clear();
        return section;
    }
    section.ByElevation = std::all_of(section.Columns.begin(), section.Columns.end(),
                                      [](const SectionColumn& c) { return c.GroundLevelM != NoValue; });
    if (!section.ByElevation)
        section.Issues.push_back({SiteIssueKind::NoGroundLevel, section.Name, {}});

    for (size_t c = 0; c + 1 < section.Columns.size(); ++c) {
        const TGeoProfile& left = section.Columns[c].Test->Test().Profile;
        const TGeoProfile& right = section.Columns[c + 1].Test->Test().Profile;
        for (const auto& [i, j] : MatchLayers(left, right)) {
            const TGeoProfileItem& a = *left.Layer(i);
            const TGeoProfileItem& b = *right.Layer(j);
            // The bottom of one matched layer is often the top of the next
            // one: that boundary is joined once.
            auto add = [&](double l, double r, bool top) {
                for (const SectionLink& link : section.Links)
                    if (link.LeftColumn == int(c) && link.LeftDepthM == l && link.RightDepthM == r)
                        return;
                section.Links.push_back({int(c), l, r, a.Name, top});
            };
            section.Joins.push_back({int(c), a.Start, LayerBottom(a), b.Start, LayerBottom(b), a.Name});
            add(a.Start, b.Start, true);
            add(LayerBottom(a), LayerBottom(b), false);
        }
    }
    return section;
}
