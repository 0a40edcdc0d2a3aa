// What reaches the pixels, from the display tree through the real renderer.
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/typesetter.h"
#include "hosts/offscreen/offscreen_renderer.h"
#include "platform/files.h"

#include <gmock/gmock.h>

#include <array>
#include <map>

namespace quarvel {
namespace {

using Pixel = std::array<int, 4>;

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel clear{0, 0, 0, 0};

// Compares channel by channel. Both sides need the same number of channels, as the walk follows
// the length of arg.
MATCHER_P2(IsWithin, tolerance, expected, "") {
    return std::equal(arg.begin(), arg.end(), expected.begin(),
                      [&](int a, int b) { return std::abs(a - b) <= tolerance; });
}

// A tolerance of 2 in 255 absorbs rounding in blending and scaling without hiding a wrong colour.
auto Is(Pixel expected) {
    return IsWithin(2, expected);
}

// Fills the bitmap row by row with four channels per pixel. With a width of 160, i = 161 is the
// pixel (1, 1).
Bitmap painted(int width, int height, const std::function<Pixel(int x, int y)>& colorAt) {
    Bitmap bitmap{width, height};
    for (int i = 0; i < width * height; ++i) {
        for (const int channel : colorAt(i % width, i / width))
            bitmap.pixels.push_back(static_cast<std::uint8_t>(channel));
    }
    return bitmap;
}

Bitmap plain(Pixel color, int side = 4) {
    Bitmap bitmap = Bitmap::blank(side, side);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = static_cast<std::uint8_t>(color[i % 4]);
    return bitmap;
}

// Files held in memory: a test puts the bytes into contents, and reads counts how often each name
// was asked for. Writing does nothing and reports no error.
struct PictureFiles : Files {
    bool exists(Folder, std::string_view name) const override { return contents.contains(std::string(name)); }
    rules::Result<std::string> read(Folder folder, std::string_view name) const override {
        // Counted before the look-up, so a failed attempt counts too. The map is mutable because
        // reading is const.
        ++reads[std::string(name)];
        if (!exists(folder, name))
            return rules::Error{"missing"};
        return contents.at(std::string(name));
    }
    std::optional<rules::Error> write(Folder, std::string_view, std::string_view) override { return {}; }
    std::optional<rules::Error> rename(Folder, std::string_view, std::string_view) override { return {}; }
    std::optional<rules::Error> saveSet(std::vector<Record>) override { return {}; }
    std::optional<rules::Error> awaitSaves() override { return {}; }
    std::string pathFor(Folder, std::string_view) const override { return {}; }

    std::map<std::string, std::string> contents;
    mutable std::map<std::string, int> reads;
};

// The stage needs a typesetter to be built. This one returns no glyphs, as these tests draw no
// text.
struct NoFonts : Typesetter {
    std::vector<Glyph> shape(std::string_view, std::string_view) override { return {}; }
    GlyphImage image(std::uint32_t, float, float) override { return {}; }
};

/// A black stage of 100 x 100 units and pixels. `scene` has its origin in the middle.
class Rendering : public testing::Test {
protected:
    Rendering() { scene.setPosition({50, 50}); }

    void addFile(const std::string& name, const Bitmap& bitmap) { files.contents[name] = encodePng(bitmap); }
    void draw() { shot = stage.capture(stage.screen().visible); }

    /// The pixel to the lower right of a point of `scene`.
    Pixel at(int x, int y) const {
        // Moves the origin from the middle to the corner and steps four bytes per pixel: at(0, 0)
        // reads byte (50 * 100 + 50) * 4 = 20200. Both coordinates must lie from -50 to 49.
        const auto* pixel = &shot.pixels[static_cast<std::size_t>(((y + 50) * shot.width + x + 50) * 4)];
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    // The order of the members matters, as they are built from top to bottom: the renderer refers
    // to files and reports, the stage to fonts and renderer, and scene lives inside the stage.
    PictureFiles files;
    std::vector<std::string> reports;
    OffscreenRenderer renderer{files, [this](std::string_view line) { reports.emplace_back(line); }};
    NoFonts fonts;
    Stage stage{ScreenMetrics::fill({100, 100}, {100, 100}), 1, fonts, renderer};
    Group& scene = stage.root().add<Group>();
    Bitmap shot;
};

TEST_F(Rendering, PicturesAreUprightAtEverySize) {
    addFile("quarters", painted(160, 160, [](int x, int y) {
                return y < 80 ? (x < 80 ? red : green) : (x < 80 ? blue : white);
            }));
    auto& image = scene.add<Image>("quarters", Size{});
    // The 160-pixel picture shrinks to a tenth of its width in the end. The samples lie within 5
    // units of the centre, so even at side 16, with quarters of 8 units, each falls into its own
    // quarter.
    for (const float side : {100.0f, 60.0f, 40.0f, 28.0f, 16.0f}) {
        SCOPED_TRACE(side);
        image.setSize(Size::square(side));
        draw();
        EXPECT_THAT((std::array{at(-5, -5), at(4, -5), at(-5, 4), at(4, 4)}),
                    testing::ElementsAre(Is(red), Is(green), Is(blue), Is(white)));
    }
}

TEST_F(Rendering, ContainersClipToTheirIntersection) {
    auto& outer = scene.add<Container>(Size{40, 40});
    auto& inner = outer.add<Container>(Size{40, 40});
    // The outer container covers -20 to 20 both ways, the inner one x from -10 to 30 and y from
    // -45 to -5. They share x from -10 to 20 and y from -20 to -5, and the samples sit just inside
    // and just outside those edges.
    inner.setPosition({10, -25});
    inner.add<Rectangle>(Size{200, 200});
    // Drawn after the containers and outside both, so it would vanish if their clip were still in
    // force.
    scene.add<Rectangle>(Size{4, 4}, Color{1, 0, 0}).setPosition({40, 40});
    draw();

    EXPECT_THAT((std::array{at(-10, -20), at(19, -6)}), testing::Each(Is(white)));
    EXPECT_THAT((std::array{at(-11, -20), at(-10, -21), at(20, -6), at(19, -5)}), testing::Each(Is(black)));
    EXPECT_THAT(at(40, 40), Is(red)) << "the clip must end with its container";
}

TEST_F(Rendering, AMaskMovesWithItsObjectAndLetsNothingThroughOutside) {
    // The left half lets everything through, the upper right quarter about half, and the lower
    // right quarter nothing.
    addFile("mask", painted(40, 40, [](int x, int y) {
                return x < 20 ? white : y < 20 ? Pixel{128, 128, 128, 255} : black;
            }));
    addFile("green", plain(green));
    auto& group = scene.add<Group>();
    group.add<Image>("green", Size{90, 90});
    group.setMask("mask", {40, 40});
    draw();
    EXPECT_THAT(at(-10, 0), Is(green));
    EXPECT_THAT(at(10, -10), Is({0, 128, 0, 255}));
    // Besides the black quarter, two samples lie beyond the 40-unit mask but within the 90-unit
    // picture, where nothing may show either.
    EXPECT_THAT((std::array{at(10, 10), at(-25, 0), at(-10, 25)}), testing::Each(Is(black)));

    // Half a turn brings the white half to the right and the black quarter to the upper left. The
    // picture is plain green, so the change comes from the mask alone.
    group.setRotation(180);
    draw();
    EXPECT_THAT(at(10, 0), Is(green));
    EXPECT_THAT(at(-10, -10), Is(black));
}

TEST_F(Rendering, EffectsAndBlendsGiveTheirColours) {
    struct Case {
        const char* name;
        std::function<void(Image&)> apply;
        Pixel expected;
    };
    // All are drawn over a background of (0, 0, 100). Half alpha gives 200 / 2, 100 / 2 and 40 / 2
    // + 100 / 2, that is (100, 50, 70), and additive gives 40 + 100 = 140 in blue.
    const Case cases[] = {
        {"plain", [](Image&) {}, {200, 100, 40, 255}},
        {"half alpha", [](Image& image) { image.setAlpha(0.5f); }, {100, 50, 70, 255}},
        {"tint",
         [](Image& image) {
             image.setTint({0.5f, 1, 0});
         },
         {100, 100, 0, 255}},
        {"exposure", [](Image& image) { image.setExposure(1); }, {255, 200, 80, 255}},
        {"exposure while fading",
         [](Image& image) {
             // Exposure 1 doubles the colour and cuts red off at 255 before the fade, so red ends
             // at 128. Fading the uncut 400 would give 200.
             image.setExposure(1);
             image.setAlpha(0.5f);
         },
         {128, 100, 90, 255}},
        {"brightness", [](Image& image) { image.setBrightness(0.2f); }, {251, 151, 91, 255}},
        {"grayscale", [](Image& image) { image.setGrayscale(true); }, {123, 123, 123, 255}},
        {"additive", [](Image& image) { image.setBlendMode(BlendMode::additive); }, {200, 100, 140, 255}},
    };
    addFile("orange", plain({200, 100, 40, 255}));
    stage.setBackground(Color::rgb(0x000064));
    for (const Case& each : cases) {
        // Removes the picture of the previous case, which would otherwise lie under the new one
        // and mix with it.
        scene.clear();
        each.apply(scene.add<Image>("orange", Size{20, 20}));
        draw();
        EXPECT_THAT(at(0, 0), Is(each.expected)) << each.name;
    }
}

TEST_F(Rendering, ACutOutMakesAHoleInItsSnapshotOnly) {
    scene.add<Rectangle>(Size{100, 100}, Color{1, 0, 0});
    auto& outer = scene.add<Snapshot>(Size{80, 80});
    outer.setAlpha(0.5f);
    outer.add<Rectangle>(Size{100, 100}, Color{0, 0, 1});
    auto& inner = outer.add<Snapshot>(Size{40, 80});
    inner.add<Rectangle>(Size{100, 100}, Color{0, 1, 0});
    // The hole belongs to the group it is added to, and should erase only what that group's
    // snapshot has gathered so far.
    const auto cutHole = [](Group& group, Vec2 center) {
        auto& hole = group.add<Circle>(6.0f);
        hole.setPosition(center);
        hole.setBlendMode(BlendMode::cutOut);
    };
    cutHole(inner, {0, -20});
    cutHole(outer, {0, 30});
    draw();

    // The inner green hides the blue before the fade, so only green and the red below mix. Fading
    // each part by itself would let blue through.
    EXPECT_THAT(at(0, 0), Is({128, 128, 0, 255})) << "the snapshot fades as one picture";
    // The hole in the inner snapshot uncovers the outer one's blue, which mixes half and half with
    // the red.
    EXPECT_THAT(at(0, -20), Is({128, 0, 128, 255}));
    // This hole goes through the outer snapshot with all it contains, so the red below is
    // untouched. The next sample is red because it lies beyond the 80-unit snapshot.
    EXPECT_THAT(at(0, 30), Is(red));
    EXPECT_THAT(at(45, 0), Is(red));
}

TEST_F(Rendering, ACircleHasItsTrueAreaAndASoftEdge) {
    scene.add<Circle>(30.0f);
    draw();
    float area = 0;
    int softPixels = 0;
    for (std::size_t i = 0; i < shot.pixels.size(); i += 4) {
        // Each pixel adds its brightness as a share of one, so an edge pixel counts for the part
        // it covers. The sum should be near 3.14 * 900, about 2827.
        area += static_cast<float>(shot.pixels[i]) / 255;
        softPixels += shot.pixels[i] > 20 && shot.pixels[i] < 235;
    }
    EXPECT_NEAR(area, pi * 30 * 30, 20);
    EXPECT_GT(softPixels, 120);
}

TEST_F(Rendering, SmallFramesShowNoNeighboursAndNoDarkFringes) {
    // A white disc on a clear frame, with red all round from 2 px away; odd numbers defeat halving.
    static constexpr FrameRect frame{35, 21, 141, 141};
    static constexpr ImageSheet sheet{"sheet", 211, 199, {&frame, 1}};
    addFile("sheet", painted(sheet.width, sheet.height, [](int x, int y) {
                // (105, 91) is the middle of the frame: 35 + 70 and 21 + 70. The frame reaches 70
                // pixels from there, the disc 69, and the red begins beyond 72.
                const Vec2 fromCenter{static_cast<float>(x - 105), static_cast<float>(y - 91)};
                if (std::max(std::abs(fromCenter.x), std::abs(fromCenter.y)) > 72)
                    return red;
                return fromCenter.length() < 69 ? white : clear;
            }));
    // White on white should leave no trace. Red from next to the frame or darkness from its clear
    // edge would lower some channel, which the minimum over all bytes reveals.
    stage.setBackground(colors::white);
    auto& image = scene.add<Image>(sheet, 1, Size{});
    // A fractional position keeps the picture's pixels from lining up with those of the screen.
    image.setPosition({0.3f, 0.45f});
    for (const float side : {99.0f, 70.0f, 59.0f, 36.0f, 17.0f, 5.0f}) {
        image.setSize(Size::square(side));
        draw();
        EXPECT_GE(*std::min_element(shot.pixels.begin(), shot.pixels.end()), 253) << "at size " << side;
    }
}

TEST_F(Rendering, FineLinesAverageOutInsteadOfFlickering) {
    // Columns of one pixel, half white and half black, average about 128. Picking single columns
    // instead would give stripes near 0 or 255, far outside the tolerance of 45.
    addFile("lines", painted(140, 140, [](int x, int) { return x % 2 == 0 ? white : black; }));
    auto& image = scene.add<Image>("lines", Size{});
    for (const float side : {70.0f, 43.0f, 36.0f, 20.0f}) {
        image.setSize(Size::square(side));
        draw();
        for (int x = -9; x < 9; ++x)
            ASSERT_THAT(at(x, 0), IsWithin(45, Pixel{128, 128, 128, 255})) << "at size " << side;
    }
}

TEST_F(Rendering, PicturesMadeWhileRunningAreNeverStale) {
    // The second round makes a new picture once the first is released, perhaps at the same
    // address. A cache that went by the address alone could then show the old green.
    for (const Pixel& first : {red, blue}) {
        const auto picture = std::make_shared<Picture>(plain(first, 64));
        auto& image = scene.add<Image>(picture, Size{10, 10});
        draw();
        EXPECT_THAT(at(0, 0), Is(first));

        picture->bitmap = plain(green, 64);
        // The renderer learns of changed pixels from the revision, so it has to be raised after
        // each change to the bitmap.
        ++picture->revision;
        draw();
        EXPECT_THAT(at(0, 0), Is(green));
        image.remove();
        stage.advance(0ms);
    }
}

TEST_F(Rendering, AFileIsReadAgainOnlyAfterOthersHaveCrowdedItOut) {
    // Draws the picture once and then a frame without it, so that it is no longer in use when the
    // next one comes.
    const auto showOnce = [&](const PicturePtr& picture) {
        auto& image = scene.add<Image>(picture, Size{2000, 2000});
        draw();
        image.remove();
        stage.advance(0ms);
        draw();
    };
    addFile("spark", plain(red));
    showOnce(stage.picture("spark"));
    showOnce(stage.picture("spark"));
    EXPECT_EQ(files.reads["spark"], 1);

    // A picture of 4000 x 3000 takes 48 million bytes at four per pixel, enough to push the small
    // one out. Showing that again costs a second read.
    showOnce(std::make_shared<Picture>(Bitmap::blank(4000, 3000)));
    showOnce(stage.picture("spark"));
    EXPECT_EQ(files.reads["spark"], 2);
}

TEST_F(Rendering, AnUnreadablePictureIsLeftOutAndReportedOnce) {
    files.contents["broken"] = "not a picture";
    scene.add<Image>("broken", Size{50, 50});
    draw();
    // The second draw meets the same broken file and must not report it again.
    draw();
    EXPECT_THAT(at(0, 0), Is(black));
    EXPECT_THAT(reports, testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST(Viewport, KeepsTheShapeOfTheViewAndMapsPixelsBack) {
    const Rect view{96, 0, 672, 1024};
    const auto wide = Viewport::fit(view, {1000, 480});
    // The view is 576 x 1024, so at a height of 480 it is 270 wide, and the 730 pixels left over
    // are split into 365 on each side.
    EXPECT_EQ(wide.area, (Rect{365, 0, 635, 480}));
    // Pixel 500 is the middle of the area and 480 its bottom, which are 384 and 1024 on the stage.
    EXPECT_EQ(wide.toStage({500, 480}), (Vec2{384, 1024}));
    // Here the width is the limit: 270 gives a height of 480, with 260 pixels free above and
    // below.
    EXPECT_EQ(Viewport::fit(view, {270, 1000}).area, (Rect{0, 260, 270, 740}));
}

} // namespace
} // namespace quarvel
