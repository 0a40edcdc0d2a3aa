// The pixels of a baked picture.
#pragma once

#include "engine/image_sheet.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quarvel {

class PictureFile {
public:
    using Pixel = std::array<std::uint8_t, 4>; ///< Red, green, blue and straight alpha.

    /// A file that is missing or unreadable has the size 0 x 0.
    explicit PictureFile(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel at(int x, int y) const { return pixels_.at(static_cast<std::size_t>(y * width_ + x)); }
    bool isClear(FrameRect area) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace quarvel
