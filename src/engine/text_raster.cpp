#include "engine/text_raster.h"

#include "engine/painter.h"

namespace quarvel {
namespace {

/// Changes this close together are one motion. Longer than a frame, since a dragging finger skips some.
constexpr Duration settleTime = std::chrono::milliseconds(100);
/// Larger text is stretched.
constexpr float maxPixelSize = 256;
constexpr float minStandardSize = 8;
/// How far pictures may be stretched and shrunk in motion before they look soft or ragged.
constexpr float maxStretch = 1.1f;
constexpr float maxShrink = 2;
/// Sizes closer than a step share their pictures.
constexpr float sizeStepsPerPixel = 16;
/// In content units, before it is rounded to whole pixels to stay crisp.
constexpr float shadowOffset = 1.5f;

/// The standard sizes grow by the root of two. The next one up leaves some pixels to spare for filtering.
float standardSizeFor(float pixelSize) {
    constexpr float reserve = 1.2f;
    const float steps = std::ceil(2 * std::log2(std::max(pixelSize * reserve, minStandardSize)));
    return std::min(std::round(std::exp2(steps / 2)), maxPixelSize);
}

bool isUpright(const Transform& transform) {
    constexpr float maxSlope = 1e-4f;
    return std::abs(transform.xAxis.y) < transform.xAxis.x * maxSlope;
}

Vec2 nearestPixelCorner(Vec2 onStage, const Painter& painter) {
    const Vec2 corner = painter.view().topLeft();
    const Vec2 pixels = (onStage - corner) * painter.pixelsPerUnit();
    return corner + Vec2{std::round(pixels.x), std::round(pixels.y)} / painter.pixelsPerUnit();
}

} // namespace

void TextRaster::draw(Painter& painter, const TextLayout& layout, const TextStyle& style, Duration now) {
    const Transform toStage = painter.state.transform;
    trackMotion(toStage, now);
    const float onScreen = style.size * toStage.xAxis.length() * painter.pixelsPerUnit();
    const bool isSnapped = !isInMotion() && isUpright(toStage) && onScreen >= 1 && onScreen <= maxPixelSize;
    if (const float pixelSize = choosePixelSize(onScreen, isSnapped); pixelSize != pixelSize_)
        rasterise(layout, style.size, pixelSize);

    const Vec2 origin = toStage.apply(origin_);
    if (isSnapped)
        nudge_ = nearestPixelCorner(origin, painter) - origin;
    const float unitsPerPixel = style.size / (isSnapped ? onScreen : pixelSize_);
    const Painter::Saved saved(painter);
    painter.state.transform = {toStage.xAxis * unitsPerPixel, toStage.yAxis * unitsPerPixel, origin + nudge_};
    if (style.shadow.alpha > 0) {
        const float offset = std::max(std::round(shadowOffset / unitsPerPixel), 1.0f);
        for (const GlyphImage& glyph : glyphs_) {
            const Rect rect =
                Rect::fromCorner(glyph.rect.topLeft() + Vec2{offset, offset}, glyph.rect.size());
            if (!glyph.isColored)
                painter.quad(glyph.picture.get(), rect, glyph.uv, style.shadow);
        }
    }
    const Color untinted = colors::white.withAlpha(style.color.alpha);
    for (const GlyphImage& glyph : glyphs_)
        painter.quad(glyph.picture.get(), glyph.rect, glyph.uv, glyph.isColored ? untinted : style.color);
}

void TextRaster::trackMotion(const Transform& transform, Duration now) {
    if (lastDraw_ && now == lastDraw_->time)
        restsAt_ = now; // Time stands still while the game is suspended; waiting for it would never end.
    else if (lastDraw_ && transform != lastDraw_->transform && now - lastDraw_->time < settleTime)
        restsAt_ = now + settleTime;
    lastDraw_ = {transform, now};
}

float TextRaster::choosePixelSize(float onScreen, bool isSnapped) const {
    if (isSnapped)
        return std::round(onScreen * sizeStepsPerPixel) / sizeStepsPerPixel;
    const bool willDo = pixelSize_ * maxStretch > onScreen && pixelSize_ < onScreen * maxShrink;
    return isInMotion() && willDo ? pixelSize_ : standardSizeFor(onScreen);
}

// Baselines lie on whole pixels. Along them glyphs keep their fractions, or small text would be unevenly
// spaced.
void TextRaster::rasterise(const TextLayout& layout, float fontSize, float pixelSize) {
    pixelSize_ = pixelSize;
    origin_ = {0, lineMetrics::ascent * fontSize};
    glyphs_.clear();
    for (const TextLayout::PlacedGlyph& placed : layout.glyphs) {
        const Vec2 pen = (placed.pen - origin_) * (pixelSize / fontSize);
        const Vec2 pixel{std::floor(pen.x), std::round(pen.y)};
        GlyphImage glyph = typesetter_.image(placed.id, pixelSize, pen.x - pixel.x);
        glyph.rect = Rect::fromCorner(glyph.rect.topLeft() + pixel, glyph.rect.size());
        if (glyph.picture)
            glyphs_.push_back(std::move(glyph));
    }
}

} // namespace quarvel
