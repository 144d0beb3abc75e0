// The template's pages for three pennant sizes on A4 and Letter, upright and across, with
// margins of 5 mm, and chains of 1, 7, 36 and 500: the page count, the parts per pennant,
// and each pennant covered by its parts exactly once, the overlaps aside.
#include "bunting/template_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

using namespace wimpel;

namespace {

struct Paper {
    const char *name;
    Extent printable;
};

const Paper a4Portrait{"A4 hoch", {200, 287}};
const Paper a4Landscape{"A4 quer", {287, 200}};
const Paper letterPortrait{"Letter hoch", {205.9, 269.4}};
const Paper letterLandscape{"Letter quer", {269.4, 205.9}};

constexpr std::array<int, 4> chains{1, 7, 36, 500};

struct LayoutCase {
    Extent pennant;
    Paper paper;
    int parts;
    // The pages for each of the chains, one pennant a page and as many as fit.
    std::array<int, 4> onePerPage;
    std::array<int, 4> asManyAsFit;
};

std::string nameOf(const LayoutCase &row)
{
    return std::to_string(int(row.pennant.width / 10)) + "x" + std::to_string(int(row.pennant.height / 10)) + " cm, "
        + row.paper.name;
}

void PrintTo(const LayoutCase &row, std::ostream *out)
{
    *out << nameOf(row);
}

// A part's rectangles, and whether two of them share more than an edge.
bool overlap(const Area &a, const Area &b)
{
    constexpr double edge = 1e-6;
    return a.x + a.width > b.x + edge && b.x + b.width > a.x + edge && a.y + a.height > b.y + edge
        && b.y + b.height > a.y + edge;
}

// What a part adds to the pennant: its piece less the overlap it shares with the part left of
// it and the one above it.
Area ownShare(const TemplatePart &part, int columns)
{
    Area own = part.piece;
    if (part.part % columns > 0) {
        own.x += tileOverlap;
        own.width -= tileOverlap;
    }
    if (part.part / columns > 0) {
        own.y += tileOverlap;
        own.height -= tileOverlap;
    }
    return own;
}

void expectCoveredOnce(const TemplateLayout &layout, Extent pennant, int count)
{
    std::map<int, std::vector<TemplatePart>> byPennant;
    for (const TemplatePart &part : layout.parts)
        byPennant[part.pennant].push_back(part);
    ASSERT_EQ(byPennant.size(), std::size_t(count));
    for (const auto &[index, parts] : byPennant) {
        ASSERT_EQ(parts.size(), std::size_t(layout.partsPerPennant())) << "pennant " << index;
        double covered = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].part, int(i)) << "pennant " << index;
            const Area own = ownShare(parts[i], layout.partColumns);
            EXPECT_GE(own.x, -1e-9);
            EXPECT_GE(own.y, -1e-9);
            EXPECT_LE(own.x + own.width, pennant.width + 1e-9);
            EXPECT_LE(own.y + own.height, pennant.height + 1e-9);
            covered += own.width * own.height;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(own, ownShare(parts[j], layout.partColumns)))
                    << "pennant " << index << ", parts " << j << " and " << i;
        }
        EXPECT_NEAR(covered, pennant.width * pennant.height, 1e-6) << "pennant " << index;
    }
}

// Every part on a page of pennants, within its printable area above the foot, and apart from
// the other parts of its page.
void expectPlacedApart(const TemplateLayout &layout, Extent printable)
{
    std::map<int, std::vector<Area>> byPage;
    for (const TemplatePart &part : layout.parts) {
        EXPECT_GE(part.page, 1);
        EXPECT_LT(part.page, layout.pages);
        EXPECT_GE(part.place.x, 0);
        EXPECT_GE(part.place.y, 0);
        EXPECT_LE(part.place.x + part.place.width, printable.width + 1e-3);
        EXPECT_LE(part.place.y + part.place.height, printable.height - pageFooter + 1e-3);
        EXPECT_DOUBLE_EQ(part.place.width, part.piece.width);
        EXPECT_DOUBLE_EQ(part.place.height, part.piece.height);
        for (const Area &other : byPage[part.page])
            EXPECT_FALSE(overlap(part.place, other)) << "page " << part.page;
        byPage[part.page].push_back(part.place);
    }
    // No page of pennants stays empty.
    EXPECT_EQ(byPage.size(), std::size_t(layout.pages - 1));
}

class TemplateLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(TemplateLayoutTest, PagesAndPartsCoverEachPennantOnce)
{
    const LayoutCase &row = GetParam();
    for (std::size_t chain = 0; chain < chains.size(); ++chain) {
        for (const PennantsPerPage perPage : {PennantsPerPage::One, PennantsPerPage::AsManyAsFit}) {
            const bool one = perPage == PennantsPerPage::One;
            SCOPED_TRACE(std::to_string(chains[chain]) + (one ? " pennants, one a page" : " pennants, as many as fit"));
            const TemplateLayout layout = layOutTemplate(row.pennant, row.paper.printable, chains[chain], perPage);
            EXPECT_EQ(layout.partsPerPennant(), row.parts);
            EXPECT_EQ(layout.pages, one ? row.onePerPage[chain] : row.asManyAsFit[chain]);
            expectCoveredOnce(layout, row.pennant, chains[chain]);
            expectPlacedApart(layout, row.paper.printable);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, TemplateLayoutTest, testing::Values(
    // Four small pennants a page upright, two across.
    LayoutCase{{100, 120}, a4Portrait, 1, {2, 8, 37, 501}, {2, 3, 10, 126}},
    LayoutCase{{100, 120}, a4Landscape, 1, {2, 8, 37, 501}, {2, 5, 19, 251}},
    LayoutCase{{100, 120}, letterPortrait, 1, {2, 8, 37, 501}, {2, 3, 10, 126}},
    LayoutCase{{100, 120}, letterLandscape, 1, {2, 8, 37, 501}, {2, 5, 19, 251}},
    // 20 cm fills an upright A4 page's width exactly; across, the pennant takes two parts.
    LayoutCase{{200, 250}, a4Portrait, 1, {2, 8, 37, 501}, {2, 8, 37, 501}},
    LayoutCase{{200, 250}, a4Landscape, 2, {3, 15, 73, 1001}, {3, 15, 73, 1001}},
    LayoutCase{{200, 250}, letterPortrait, 1, {2, 8, 37, 501}, {2, 8, 37, 501}},
    LayoutCase{{200, 250}, letterLandscape, 2, {3, 15, 73, 1001}, {3, 15, 73, 1001}},
    // Three by three parts, two by four, two by three.
    LayoutCase{{400, 600}, a4Portrait, 9, {10, 64, 325, 4501}, {10, 64, 325, 4501}},
    LayoutCase{{400, 600}, a4Landscape, 8, {9, 57, 289, 4001}, {9, 57, 289, 4001}},
    LayoutCase{{400, 600}, letterPortrait, 6, {7, 43, 217, 3001}, {7, 43, 217, 3001}},
    LayoutCase{{400, 600}, letterLandscape, 8, {9, 57, 289, 4001}, {9, 57, 289, 4001}}),
    [](const testing::TestParamInfo<LayoutCase> &info) {
        std::string name = nameOf(info.param);
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });
// clang-format on

// The parts of tiled pennants share a page when they fit: a 30 × 8 cm pennant takes two
// parts of 15.5 cm, three above each other on upright A4.
TEST(TemplateLayout, TiledPartsShareAPage)
{
    const TemplateLayout layout = layOutTemplate({300, 80}, a4Portrait.printable, 3, PennantsPerPage::AsManyAsFit);
    EXPECT_EQ(layout.partColumns, 2);
    EXPECT_EQ(layout.partRows, 1);
    EXPECT_EQ(layout.pages, 1 + 2);
    expectCoveredOnce(layout, {300, 80}, 3);
    expectPlacedApart(layout, a4Portrait.printable);
}

// A page without room for a part holds the plan alone, as does a chain of none.
TEST(TemplateLayout, NoRoomOrNoPennantsGiveThePlanAlone)
{
    for (const auto &[printable, count] : {std::pair{Extent{25, 287}, 7}, std::pair{Extent{200, 287}, 0}}) {
        const TemplateLayout layout = layOutTemplate({200, 250}, printable, count, PennantsPerPage::One);
        EXPECT_EQ(layout.pages, 1);
        EXPECT_TRUE(layout.parts.empty());
    }
}

} // namespace
