// The tutorial's last tip: two board rows joined over the end of the upper one.
#include "picture_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace quarvel {
namespace {

/// How far left and right of the picture's centre the end screen's arrows point, in picture widths.
constexpr double arrowReach = 0.3125;

/// The stretch of one line of the picture that a cell or a tile covers, in baked pixels.
struct Stretch {
    int begin = 0;
    int end = 0;
    int green = 0; ///< Pixels of the hinted pair's jade.
    double centre() const { return (begin + end) / 2.0; }
};

bool isTray(PictureFile::Pixel pixel) {
    constexpr PictureFile::Pixel maple{0xF7, 0xD6, 0x96, 0xFF};
    int difference = 0;
    for (std::size_t i = 0; i < pixel.size(); ++i)
        difference += std::abs(pixel[i] - maple[i]);
    return difference < 24;
}

bool isJade(PictureFile::Pixel pixel) {
    return pixel[1] > pixel[0] + 40 && pixel[1] > pixel[2];
}

/// What stands on line y inside the picture's border. A tile's shading may come near the tray's colour
/// for a pixel or two, so only a wider stretch of tray parts two cells.
std::vector<Stretch> stretchesAt(const PictureFile& file, int y) {
    constexpr int border = 8;
    constexpr int narrowestGap = 4;
    std::vector<Stretch> stretches;
    int trayBefore = narrowestGap;
    for (int x = border; x < file.width() - border; ++x) {
        const PictureFile::Pixel pixel = file.at(x, y);
        if (isTray(pixel)) {
            ++trayBefore;
            continue;
        }
        if (trayBefore >= narrowestGap)
            stretches.push_back({.begin = x});
        trayBefore = 0;
        stretches.back().end = x + 1;
        stretches.back().green += isJade(pixel);
    }
    return stretches;
}

/// The cells that most lines of rows [top, bottom) cross, with their jade added up over those lines.
/// Lines along the arrow or through a tile's shading cross fewer or more.
std::vector<Stretch> cellsOfRow(const PictureFile& file, int top, int bottom) {
    std::map<std::size_t, std::pair<int, std::vector<Stretch>>> linesByCount;
    for (int y = top; y < bottom; ++y) {
        const std::vector<Stretch> stretches = stretchesAt(file, y);
        auto& [lines, sum] = linesByCount[stretches.size()];
        if (lines++ == 0) {
            sum = stretches;
            continue;
        }
        for (std::size_t i = 0; i < stretches.size(); ++i)
            sum[i].green += stretches[i].green;
    }
    linesByCount.erase(0);
    linesByCount.erase(1);
    std::pair<int, std::vector<Stretch>> most;
    for (const auto& [count, found] : linesByCount)
        most = found.first > most.first ? found : most;
    return most.second;
}

const Stretch& jadeTile(const std::vector<Stretch>& stretches) {
    const Stretch* best = &stretches.front();
    for (const Stretch& stretch : stretches)
        best = stretch.green > best->green ? &stretch : best;
    return *best;
}

TEST(Pictures, TheTutorialsTipHasRowsOfNineWithItsPairUnderTheArrows) {
    const PictureFile file("assets/img/tipImg.png");
    ASSERT_GT(file.height(), 0);
    const double centre = file.width() / 2.0;
    struct Half {
        const char* name;
        int top;
        int bottom;
        double arrowX;
    };
    const Half halves[] = {
        {"upper row", 0, file.height() / 2, centre - arrowReach * file.width()},
        {"lower row", file.height() / 2, file.height(), centre + arrowReach * file.width()}};
    for (const Half& half : halves) {
        SCOPED_TRACE(half.name);
        const std::vector<Stretch> cells = cellsOfRow(file, half.top, half.bottom);
        ASSERT_EQ(cells.size(), 9u);
        // Within a sixteenth of a cell.
        EXPECT_NEAR(jadeTile(cells).centre(), half.arrowX, file.width() / 9.0 / 16);
    }
}

} // namespace
} // namespace quarvel
