/*
 * Converts between picture files, whose colours are independent of alpha, and bitmaps, whose
 * colours are multiplied by it. Both directions pass their pixels through one helper and differ in
 * the formula they give it. Encoding works on a copy, so the bitmap stays premultiplied.
 */
#include "engine/picture.h"

#include <algorithm>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace quarvel {
namespace {

constexpr int channels = 4;
constexpr int opaque = 255;

/// Replaces each colour byte of the pixels that are not opaque by `convert(byte, alpha)`.
template <typename Convert>
void convertColors(std::vector<std::uint8_t>& pixels, Convert convert) {
    for (auto* pixel = pixels.data(); pixel != pixels.data() + pixels.size(); pixel += channels) {
        const int alpha = pixel[3];
        // At full alpha both formulas return the colour unchanged, so the pixel can be skipped.
        if (alpha == opaque)
            continue;
        // Zero alpha is handled here because the formula for encoding divides by it. Such pixels
        // come out black whatever colour the file held.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = alpha == 0 ? 0 : static_cast<std::uint8_t>(convert(pixel[channel], alpha));
    }
}

std::size_t byteCount(int width, int height) {
    // Widened before multiplying, so that the product is not computed in int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * channels;
}

} // namespace

Bitmap Bitmap::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(byteCount(width, height))};
}

rules::Result<Bitmap> decodeImage(std::string_view bytes) {
    Bitmap bitmap;
    // Asking for four channels makes the decoder add an opaque alpha to files that have none.
    stbi_uc* decoded =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &bitmap.width, &bitmap.height, nullptr, channels);
    if (!decoded)
        return rules::Error{"not a PNG or JPEG picture"};
    bitmap.pixels.assign(decoded, decoded + byteCount(bitmap.width, bitmap.height));
    stbi_image_free(decoded);
    // Adding half the divisor rounds to the nearest: colour 200 at alpha 128 gives 25727 / 255 =
    // 100.
    convertColors(bitmap.pixels, [](int color, int alpha) { return (color * alpha + opaque / 2) / opaque; });
    return bitmap;
}

std::string encodePng(const Bitmap& bitmap) {
    auto straight = bitmap.pixels;
    convertColors(straight, [](int color, int alpha) {
        // The way back is not exact: 100 at alpha 128 gives 25564 / 128 = 199, not 200. The limit
        // keeps a colour greater than its alpha from wrapping around in a byte.
        return std::min((color * opaque + alpha / 2) / alpha, +opaque);
    });
    const auto append = [](void* file, void* data, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(data),
                                                static_cast<std::size_t>(size));
    };
    std::string file;
    stbi_write_png_to_func(append, &file, bitmap.width, bitmap.height, channels, straight.data(), 0);
    return file;
}

} // namespace quarvel
