/*
 * Compares the older frame tables with the sheets the program draws from. A map links each table's
 * module path to its live sheet and to a function that puts the sheet's frames in the table's
 * order, since some tables count the same rectangles differently. The test then goes through the
 * tables and checks size and frames.
 */
#include "app/sheets.h"
#include "no_incluir/frame_tables.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace quarvel {
namespace {

using Frames = std::vector<FrameRect>;

Frames asNumbered(const ImageSheet& sheet) {
    return {sheet.frames.begin(), sheet.frames.end()};
}

// For tables that number their frames by place. The copy is sorted by y and then by x, so a frame
// at (50, 0) comes before one at (0, 10), and the live sheet keeps its order.
Frames inReadingOrder(const ImageSheet& sheet) {
    Frames frames = asNumbered(sheet);
    std::sort(frames.begin(), frames.end(), [](const FrameRect& one, const FrameRect& other) {
        return std::tie(one.y, one.x) < std::tie(other.y, other.x);
    });
    return frames;
}

Frames olderButtons(const ImageSheet& sheet) {
    Frames frames;
    // The older sheet has ten buttons in another order: its third frame is number 11 of the live
    // sheet, and numbers 7 and 8 do not occur.
    for (const int number : {1, 2, 11, 12, 3, 4, 5, 6, 9, 10})
        frames.push_back(sheet.frame(number));
    return frames;
}

TEST(FrameTables, EachAgreesWithItsLiveSheet) {
    struct Relation {
        const ImageSheet* sheet;
        Frames (*framesOf)(const ImageSheet&);
    };
    const std::map<std::string_view, Relation> relations{
        {"no_incluir/Image Sheets/2024/copia viejos/tiles2048", {&tiles2048Sheet, asNumbered}},
        {"no_incluir/Image Sheets/bttnsSheet", {&bttnsSheet, asNumbered}},
        {"no_incluir/Image Sheets/calendarSheet/calendarSheet", {&calendarSheet, asNumbered}},
        {"no_incluir/Image Sheets/codeSheet", {&codeSheet, asNumbered}},
        {"no_incluir/Image Sheets/confetti/confettiSheet", {&confettiSheet, asNumbered}},
        {"no_incluir/Image Sheets/globalSheet/globalSheet", {&globalSheet, inReadingOrder}},
        {"no_incluir/Image Sheets/globalSheet/soundSheet", {&soundSheet, asNumbered}},
        {"no_incluir/Image Sheets/hintsSheet", {&hintsSheet, asNumbered}},
        {"no_incluir/Image Sheets/keyNumberSheet", {&keyNumberSheet, inReadingOrder}},
        {"no_incluir/Image Sheets/modeBttnSheet/modeBttnSheet", {&modeBttnSheet, asNumbered}},
        {"no_incluir/Image Sheets/numeros 1/textureNumeros1", {&numeros1Sheet, asNumbered}},
        {"no_incluir/Image Sheets/numeros 5/textureNumeros5", {&numeros5Sheet, inReadingOrder}},
        {"no_incluir/Image Sheets/starsSheet/starsSheet", {&starsSheet, asNumbered}},
        {"no_incluir/bttnsSheet", {&bttnsSheet, olderButtons}},
    };
    // Equal counts catch a relation without a table, and at() below throws for a table without a
    // relation.
    ASSERT_EQ(frameTables::all.size(), relations.size());
    for (const FrameTable& table : frameTables::all) {
        SCOPED_TRACE(table.module);
        const auto [sheet, framesOf] = relations.at(table.module);
        EXPECT_EQ(std::pair(table.width, table.height), std::pair(sheet->width, sheet->height));
        EXPECT_THAT(framesOf(*sheet), testing::ElementsAreArray(table.frames.begin(), table.frames.end()));
    }
}

} // namespace
} // namespace quarvel
