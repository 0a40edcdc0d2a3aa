// Pixels in the graphics card's memory, to draw with or to draw on.
#pragma once

#include "engine/picture.h"
#include "render/viewport.h"

#include <cstddef>

namespace quarvel {

/// Filtered linearly and clamped at its edges, which is all WebGL 1 allows at an arbitrary size.
class Texture {
public:
    /// With undefined contents.
    explicit Texture(PixelSize size) : Texture(size, nullptr) {}
    explicit Texture(const Bitmap& bitmap) : Texture({bitmap.width, bitmap.height}, bitmap.pixels.data()) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    unsigned name() const { return name_; }
    PixelSize size() const { return size_; }
    std::size_t byteCount() const;

private:
    Texture(PixelSize size, const void* pixels);

    unsigned name_ = 0;
    PixelSize size_;
};

} // namespace quarvel
