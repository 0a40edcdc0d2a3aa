/*
 * Loads a picture through stb_image into four-byte pixels, row by row, and tells whether an area
 * is fully transparent.
 */
#include "picture_file.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstring>

namespace quarvel {

PictureFile::PictureFile(const std::string& path) {
    stbi_uc* data = stbi_load(path.c_str(), &width_, &height_, nullptr, STBI_rgb_alpha);
    if (!data) {
        width_ = height_ = 0;
        return;
    }
    // STBI_rgb_alpha makes stb_image deliver four channels whatever the file holds, so each Pixel
    // matches four bytes of data.
    pixels_.resize(static_cast<std::size_t>(width_ * height_));
    std::memcpy(pixels_.data(), data, pixels_.size() * sizeof(Pixel));
    stbi_image_free(data);
}

// An area without width or height counts as clear.
bool PictureFile::isClear(FrameRect area) const {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (at(x, y)[3] != 0)
                return false;
        }
    }
    return true;
}

} // namespace quarvel
