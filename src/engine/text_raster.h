// A laid-out text as glyph pictures: crisp at rest, smooth in motion.
#pragma once

#include "engine/text_layout.h"
#include "engine/timeline.h"
#include "engine/typesetter.h"

#include <optional>
#include <vector>

namespace quarvel {

class Painter;

/// At rest, the glyphs are rasterised at their very size on the screen and laid on its pixels. Doing so in
/// motion would make them tremble and fill the atlas with sizes seen for one frame, so then the pictures at
/// hand are moved and stretched, and exchanged only for one of a few standard sizes.
class TextRaster {
public:
    explicit TextRaster(Typesetter& typesetter) : typesetter_(typesetter) {}

    /// To be called when the layout has changed.
    void discardGlyphs() { pixelSize_ = 0; }

    /// Draws the block with its top left at the origin of the painter's coordinates.
    void draw(Painter& painter, const TextLayout& layout, const TextStyle& style, Duration now);

    /// Whether the text was last drawn as moving; it then needs further frames to come to rest.
    bool isInMotion() const { return lastDraw_ && lastDraw_->time < restsAt_; }

private:
    struct Sighting {
        Transform transform;
        Duration time;
    };

    void trackMotion(const Transform& transform, Duration now);
    float choosePixelSize(float onScreen, bool isSnapped) const;
    void rasterise(const TextLayout& layout, float fontSize, float pixelSize);

    Typesetter& typesetter_;
    /// Their rectangles are in pixels at `pixelSize_`, from the pixel corner `origin_`.
    std::vector<GlyphImage> glyphs_;
    /// On the first baseline, in the layout's units.
    Vec2 origin_;
    /// The em of `glyphs_`; 0 while there are none.
    float pixelSize_ = 0;
    /// What last put the text on the pixel grid, in stage units. It is kept in motion, so that the text sets
    /// off without a jump and stays crisp across the direction of a slide.
    Vec2 nudge_;
    std::optional<Sighting> lastDraw_;
    Duration restsAt_{};
};

} // namespace quarvel
