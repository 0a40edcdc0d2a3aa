/*
 * Picks the texture for a part of a picture by how densely its texels fall on the screen. Up to a
 * limit that is the whole picture; beyond it, a reduced copy of the part is made on the GPU, kept,
 * and found again by its texel bounds and step count. Small copies are made from larger ones of
 * the same part, which are kept too.
 */
#include "render/picture_textures.h"

#include "engine/painter.h"

namespace quarvel {
namespace {

/// A little above 2, so that art made at twice its size is drawn as it is in a window just short of 1:1.
constexpr float mostTexelsPerPixel = 2.2f;
constexpr int stepsPerHalving = 2;
// Twelve steps, which is a 64th of the length.
constexpr int mostSteps = 6 * stepsPerHalving;

// Alpha is the last of each pixel's four bytes.
bool hasOnlyOpaquePixels(const Bitmap& bitmap) {
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) {
        if (bitmap.pixels[alpha] != 255)
            return false;
    }
    return true;
}

// 100 texels become 71 after one step and 50 after two. Rounding up and the floor of 1 keep thin
// parts from vanishing.
int reducedLength(float texels, int steps) {
    const float length = texels / std::exp2(static_cast<float>(steps) / stepsPerHalving);
    return std::max(static_cast<int>(std::ceil(length)), 1);
}

/// The whole texels that `uv` touches.
Rect texelsOf(const Rect& uv, Size size) {
    // Keeps float noise from pulling in a neighbour: a left edge at 63.995 counts as 64, and a
    // right edge at 128.004 as 128.
    constexpr float roundingError = 0.01f;
    return {
        std::floor(uv.left * size.width + roundingError), std::floor(uv.top * size.height + roundingError),
        std::ceil(uv.right * size.width - roundingError), std::ceil(uv.bottom * size.height - roundingError)};
}

} // namespace

PictureTextures::PictureTextures(const Bitmap& bitmap, bool hasGutters)
    : whole_(bitmap), isOpaque_(hasOnlyOpaquePixels(bitmap)), hasGutters_(hasGutters),
      byteCount_(whole_.byteCount()) {}

PictureTextures::Source PictureTextures::sourceFor(const Rect& uv, float texelsPerPixel, Gpu& gpu) {
    const Rect texels = texelsOf(hasGutters_ ? Painter::wholePicture : uv, size());
    // Written as a negation so that a density that is not a number also gets the whole picture.
    if (!(texelsPerPixel > mostTexelsPerPixel) || texels.isEmpty())
        return {&whole_, Painter::wholePicture};
    // A density of 4.4 is twice the limit and gives 2 steps, so half the length. The cap is
    // applied before the cast, as a huge float would not fit an int.
    const float steps = std::ceil(stepsPerHalving * std::log2(texelsPerPixel / mostTexelsPerPixel));
    return {&reduced(texels, static_cast<int>(std::min<float>(steps, mostSteps)), gpu), toUv(texels)};
}

// No copy shrinks by more than half, so every texel counts, and none from outside the part.
const Texture& PictureTextures::reduced(const Rect& texels, int steps, Gpu& gpu) {
    const PixelSize size{reducedLength(texels.width(), steps), reducedLength(texels.height(), steps)};
    // References into a map survive later insertions, so the recursion below may add entries.
    const auto [entry, isNew] =
        reductions_.try_emplace({texels.left, texels.top, texels.right, texels.bottom, steps}, size);
    const Texture& texture = entry->second;
    if (!isNew)
        return texture;

    byteCount_ += texture.byteCount();
    // Five steps are made from three, three from one, and one from the whole picture.
    if (steps <= stepsPerHalving)
        gpu.copy(whole_, toUv(texels), texture);
    else
        gpu.copy(reduced(texels, steps - stepsPerHalving, gpu), Painter::wholePicture, texture);
    return texture;
}

Rect PictureTextures::toUv(const Rect& texels) const {
    const Size whole = size();
    return {texels.left / whole.width, texels.top / whole.height, texels.right / whole.width,
            texels.bottom / whole.height};
}

} // namespace quarvel
