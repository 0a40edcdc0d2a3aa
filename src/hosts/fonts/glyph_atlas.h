// Packs glyph pictures into pages, so that a text is drawn in one batch.
#pragma once

#include "engine/picture.h"
#include "engine/typesetter.h"

#include <vector>

namespace quarvel {

/// A glyph's own pixels.
struct GlyphBitmap {
    Bitmap bitmap;
    /// Its top left, in pixels from the pen.
    Vec2 corner;
    bool isColored = false;
};

/// Only the newest page ever changes, and pages are small, so a new glyph costs the renderer one small
/// upload. A full page lives for as long as one of its images is held.
class GlyphAtlas {
public:
    /// A glyph that is empty, or larger than a page, gives a blank.
    GlyphImage add(const GlyphBitmap& glyph);

    int pagesStarted() const { return pagesStarted_; }

private:
    /// A strip across the page, filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    Shelf& shelfFor(int width, int height);

    std::shared_ptr<Picture> page_;
    std::vector<Shelf> shelves_;
    int pagesStarted_ = 0;
};

} // namespace quarvel
