// One picture on the graphics card: at its own size, and parts of it at smaller ones.
#pragma once

#include "render/gpu.h"
#include "render/texture.h"

#include <map>
#include <tuple>

namespace quarvel {

/// Linear filtering skips texels of a picture drawn at less than about half its size. Mipmaps cannot help:
/// WebGL 1 has them for powers of two only, and they would mix a sheet's frames. So each part that is drawn
/// that small gets reduced copies of its own, in steps of the square root of two, which blur less than
/// halvings would.
class PictureTextures {
public:
    /// A texture, and the part of the whole picture that it shows, as fractions of the picture's size.
    struct Source {
        const Texture* texture = nullptr;
        Rect uv;
    };

    /// With `hasGutters`, the parts share reduced copies of the whole picture.
    PictureTextures(const Bitmap& bitmap, bool hasGutters);

    /// The texture to draw the part `uv` from, when `texelsPerPixel` of the picture's texels lie along one
    /// pixel. Making one changes the GPU's target and vertices.
    Source sourceFor(const Rect& uv, float texelsPerPixel, Gpu& gpu);

    Size size() const { return whole_.size().toSize(); }
    bool isOpaque() const { return isOpaque_; }
    std::size_t byteCount() const { return byteCount_; }

private:
    /// Left, top, right and bottom in texels, and the number of steps.
    using Reduction = std::tuple<float, float, float, float, int>;

    const Texture& reduced(const Rect& texels, int steps, Gpu& gpu);
    Rect toUv(const Rect& texels) const;

    Texture whole_;
    bool isOpaque_;
    bool hasGutters_;
    std::size_t byteCount_;
    std::map<Reduction, Texture> reductions_;
};

} // namespace quarvel
