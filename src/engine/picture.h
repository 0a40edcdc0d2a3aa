// Pixels, and pictures as the renderer is handed them.
#pragma once

#include "rules/result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

/// Rows from the top, four bytes a pixel: red, green and blue multiplied by alpha, then alpha.
/// Premultiplied colours can be filtered without dark fringes.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Fully transparent.
    static Bitmap blank(int width, int height);
};

/// Reads the bytes of a PNG or JPEG file.
rules::Result<Bitmap> decodeImage(std::string_view bytes);
std::string encodePng(const Bitmap& bitmap);

/// Either a file of the resource folder, which only the renderer reads, or pixels made while running.
/// Always held by shared_ptr, so that the renderer can tell when a texture is no longer needed.
struct Picture : std::enable_shared_from_this<Picture> {
    explicit Picture(std::string resourceFile) : file(std::move(resourceFile)) {}
    explicit Picture(Bitmap pixels) : bitmap(std::move(pixels)) {}

    std::string file;
    Bitmap bitmap;
    /// Raised by whoever changes `bitmap`.
    int revision = 0;
    /// Its parts lie so far apart that it can be reduced as a whole, which keeps a text in one draw call.
    bool hasGutters = false;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace quarvel
