#include "hosts/fonts/glyph_atlas.h"

#include <algorithm>

namespace quarvel {
namespace {

constexpr int pageSide = 512;
/// Transparent pixels around each glyph. The inner one is drawn with it, so that filtering smooths its edges;
/// the outer one keeps the neighbours out.
constexpr int margin = 2;
/// Shelf heights are multiples of this, so that glyphs of about one height share a shelf.
constexpr int shelfStep = 8;

void copyInto(Bitmap& page, const Bitmap& glyph, int left, int top) {
    for (int y = 0; y < glyph.height; ++y)
        std::copy_n(glyph.pixels.begin() + y * glyph.width * 4, glyph.width * 4,
                    page.pixels.begin() + ((top + y) * page.width + left) * 4);
}

} // namespace

GlyphImage GlyphAtlas::add(const GlyphBitmap& glyph) {
    const int width = glyph.bitmap.width + 2 * margin;
    const int height = glyph.bitmap.height + 2 * margin;
    if (glyph.bitmap.pixels.empty() || width > pageSide || height > pageSide)
        return {};
    Shelf& shelf = shelfFor(width, (height + shelfStep - 1) / shelfStep * shelfStep);
    const int left = shelf.filled + margin;
    const int top = shelf.top + margin;
    shelf.filled += width;
    copyInto(page_->bitmap, glyph.bitmap, left, top);
    ++page_->revision;

    const Size size{static_cast<float>(glyph.bitmap.width), static_cast<float>(glyph.bitmap.height)};
    const Rect area = Rect::fromCorner({static_cast<float>(left), static_cast<float>(top)}, size).grown(1);
    return {.picture = page_,
            .uv = {area.left / pageSide, area.top / pageSide, area.right / pageSide, area.bottom / pageSide},
            .rect = Rect::fromCorner(glyph.corner, size).grown(1),
            .isColored = glyph.isColored};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.filled + width <= pageSide)
            return shelf;
    }
    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (!page_ || top + height > pageSide) {
        page_ = std::make_shared<Picture>(Bitmap::blank(pageSide, pageSide));
        shelves_.clear();
        top = 0;
        ++pagesStarted_;
    }
    return shelves_.emplace_back(Shelf{.top = top, .height = height});
}

} // namespace quarvel
