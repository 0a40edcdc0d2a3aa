/*
 * Checks the baked art against what it is made from and used by: the recipes, the frames of the
 * sheets, the size on disk and the templates' small language. Paths are relative, so the tests
 * have to run in the folder that holds art, assets and bitmapFont.
 */
#include "app/sheets.h"
#include "baker/recipes.h"
#include "picture_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace quarvel {
namespace {

TEST(Pictures, EveryRecipeIsBakedAtItsSizeWithSomethingInEachFrame) {
    const auto pictures = baker::readRecipes("art");
    ASSERT_FALSE(pictures.empty());
    for (const baker::Picture& picture : pictures) {
        SCOPED_TRACE(picture.file);
        const PictureFile file(picture.file);
        // Has to stop the test on a mismatch, because isClear below reads areas that fit the
        // recipe's size. A missing file shows up here as 0 x 0.
        ASSERT_EQ(std::pair(file.width(), file.height()), std::pair(picture.width, picture.height));
        for (const baker::Drawing& drawing : picture.drawings)
            EXPECT_FALSE(file.isClear(drawing.area)) << drawing.source;
    }
}

TEST(Pictures, EveryFrameOfEverySheetHasARecipeAndLiesInsideItsAtlas) {
    const auto pictures = baker::readRecipes("art");
    for (const ImageSheet* sheet : allSheets) {
        SCOPED_TRACE(sheet->file);
        const auto atlas = std::find_if(pictures.begin(), pictures.end(),
                                        [&](const auto& picture) { return picture.file == sheet->file; });
        // Stops before atlas is dereferenced when no recipe bakes this sheet.
        ASSERT_NE(atlas, pictures.end());
        // Reading the recipes refuses two drawings in one place, so equal counts leave no gap.
        EXPECT_EQ(atlas->drawings.size(), sheet->frames.size());
        for (const FrameRect& frame : sheet->frames) {
            EXPECT_LE(frame.x + frame.width, sheet->width);
            EXPECT_LE(frame.y + frame.height, sheet->height);
        }
    }
}

TEST(Sheets, FramesLieWhereTheirLayoutPutsThem) {
    EXPECT_EQ(globalSheet.frame(GlobalFrame::points1), (FrameRect{223, 1, 190, 96}));
    EXPECT_EQ(globalSheet.frame(GlobalFrame::emblem), (FrameRect{1305, 589, 460, 460}));
    EXPECT_EQ(bttnsSheet.frame(ItemFrame::hint), (FrameRect{0, 322, 160, 161}));
    EXPECT_EQ(numerosSheet(1).frame(2), (FrameRect{143, 143, 140, 140}));
    // Sheets 6 and 7 swap their plain and hinted tiles: the plain digit of one lies where the
    // other has the hinted one.
    for (int digit = 1; digit <= 9; ++digit) {
        EXPECT_EQ(numerosSheet(7).frame(digit), numerosSheet(6).frame(TileFrame::hinted(digit)));
        EXPECT_EQ(numerosSheet(7).frame(TileFrame::hinted(digit)), numerosSheet(6).frame(digit));
    }
}

TEST(Sheets, PackedAtlasesAreFilledToTheirStatedSize) {
    for (const ImageSheet* sheet : {&globalSheet, &calendarSheet}) {
        SCOPED_TRACE(sheet->file);
        int right = 0;
        int bottom = 0;
        // Finds the outer edges of all frames together, which must come out one pixel short of the
        // stated size.
        for (const FrameRect& frame : sheet->frames) {
            right = std::max(right, frame.x + frame.width);
            bottom = std::max(bottom, frame.y + frame.height);
        }
        // The widest row and the last one end one clear pixel inside the atlas.
        EXPECT_EQ(right + 1, sheet->width);
        EXPECT_EQ(bottom + 1, sheet->height);
    }
}

TEST(Pictures, PicturesSoundsAndTheBitmapFontWeighAtMostFiveMegabytes) {
    constexpr std::uintmax_t budget = 5'000'000;
    // The splash screen lies outside the three folders and is added by itself.
    std::uintmax_t weight = std::filesystem::file_size("splashScreen.png");
    for (const char* folder : {"assets/img", "assets/sounds", "bitmapFont"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.is_regular_file())
                weight += file.file_size();
        }
    }
    EXPECT_LE(weight, budget);
}

TEST(ArtTemplates, FillInVariablesHuesAndArithmetic) {
    // hue is an indirection: hue.dark first becomes ruby.dark and then the colour.
    const baker::Variables variables{{"w", "140"}, {"hue", "ruby"}, {"ruby.dark", "#B71F2E"}};
    EXPECT_EQ(baker::substitute("<{{w}} {{hue.dark}}>", variables), "<140 #B71F2E>");
    // With w = 140: 70 - 4 - 1 = 65 shows that subtraction runs from left to right (67 otherwise);
    // -(40) * .5 = -20; and 2 + 3 * 0.5 = 3.5, with % binding like * and cos taking degrees.
    EXPECT_EQ(baker::substitute("{{w/2-4-1}} {{-(w-100)*.5}} {{2+7%4*cos(60)}}", variables), "65 -20 3.5");
    // In turn: an unknown variable, an unknown shade, a missing operand, an open bracket,
    // arithmetic on a word and braces that never close.
    for (const char* faulty : {"{{h}}", "{{hue.pale}}", "{{w+}}", "{{(w}}", "{{hue*2}}", "{{w"})
        EXPECT_THROW(baker::substitute(faulty, variables), std::runtime_error) << faulty;
}

} // namespace
} // namespace quarvel
