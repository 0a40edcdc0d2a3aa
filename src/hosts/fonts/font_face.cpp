/*
 * Turns text into positioned glyphs with HarfBuzz and single glyphs into RGBA bitmaps with
 * FreeType, both reading one blob that holds the font file's bytes. open() makes the blob first,
 * since the face and the shaper are built on it. shape() measures in ems, so one result serves at
 * every pixel size, while render() takes the pixel size and picks a scaled colour bitmap or an
 * outline. Rendering changes the FreeType face's current size and its one glyph slot, so the
 * pixels are copied out before the next glyph is loaded.
 */
#include "hosts/fonts/font_face.h"

#include <array>
#include <ft2build.h>
#include <hb.h>

#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace quarvel {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(float pixels) {
    // Rounded to the nearest 64th: 0.25 pixels become 16, and 13.3 become 851.
    return std::lround(pixels * 64);
}

// The coverage goes into all four channels, which makes white premultiplied by its alpha: 128
// becomes 128, 128, 128, 128. The source must have one byte a pixel, as FT_RENDER_MODE_NORMAL
// gives.
Bitmap whiteFromCoverage(const FT_Bitmap& coverage) {
    Bitmap bitmap = Bitmap::blank(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    auto pixel = bitmap.pixels.begin();
    // Source rows lie `pitch` bytes apart, which can be more than the width; the target's rows
    // follow one another without a gap.
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            pixel = std::fill_n(pixel, 4, coverage.buffer[y * coverage.pitch + x]);
    }
    return bitmap;
}

/// The mean of a block of premultiplied BGRA pixels, as RGBA.
std::array<std::uint8_t, 4> meanColor(const FT_Bitmap& source, int left, int top, int right, int bottom) {
    // The block ends before `right` and `bottom` and must hold at least one pixel, or the mean
    // would divide by zero.
    std::array<int, 4> sums{};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            for (int channel = 0; channel < 4; ++channel)
                sums[channel] += source.buffer[y * source.pitch + x * 4 + channel];
        }
    }
    const auto mean = [&](int sum) {
        return static_cast<std::uint8_t>(sum / ((right - left) * (bottom - top)));
    };
    return {mean(sums[2]), mean(sums[1]), mean(sums[0]), mean(sums[3])};
}

// Each target pixel is the mean of the source block that it covers. Sizes round up, so that a
// small glyph keeps at least one pixel: 10 pixels at a scale of 0.25 become 3.
Bitmap resized(const FT_Bitmap& source, float scale) {
    const auto width = static_cast<int>(source.width);
    const auto height = static_cast<int>(source.rows);
    const auto scaled = [&](int length) {
        return static_cast<int>(std::ceil(static_cast<float>(length) * scale));
    };
    Bitmap bitmap = Bitmap::blank(scaled(width), scaled(height));
    auto pixel = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        // Shrinking 10 rows to 3 gives the blocks 0-3, 3-6 and 6-10, with no row lost or used
        // twice. When enlarging, a block could come out empty, so it is held to one row at least.
        const int top = y * height / bitmap.height;
        const int bottom = std::max(top + 1, (y + 1) * height / bitmap.height);
        for (int x = 0; x < bitmap.width; ++x) {
            const int left = x * width / bitmap.width;
            const int right = std::max(left + 1, (x + 1) * width / bitmap.width);
            const auto color = meanColor(source, left, top, right, bottom);
            pixel = std::copy(color.begin(), color.end(), pixel);
        }
    }
    return bitmap;
}

// FreeType counts `bitmap_top` upwards from the baseline, and y grows downwards here: a top of 12
// becomes -12.
Vec2 cornerOf(const FT_GlyphSlotRec& glyph) {
    return {static_cast<float>(glyph.bitmap_left), static_cast<float>(-glyph.bitmap_top)};
}

} // namespace

std::unique_ptr<FontFace> FontFace::open(const std::filesystem::path& file, unsigned index) {
    std::unique_ptr<FontFace> font(new FontFace);
    font->file_ = hb_blob_create_from_file(file.c_str());
    unsigned length = 0;
    // FreeType reads these bytes in place and copies nothing, so the blob has to outlive the face.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(font->file_, &length));
    if (FT_Init_FreeType(&font->library_) != 0 ||
        FT_New_Memory_Face(font->library_, bytes, length, index, &font->face_) != 0)
        return nullptr;
    // The shaper is given no scale, so it answers in the font's own units; shape() relies on that
    // when it divides by the units per em.
    hb_face_t* face = hb_face_create(font->file_, index);
    font->shaper_ = hb_font_create(face);
    hb_face_destroy(face);
    return font;
}

FontFace::~FontFace() {
    FT_Done_FreeType(library_); // Its face goes with it.
    hb_font_destroy(shaper_);
    hb_blob_destroy(file_);
}

// Looks in the character map alone, without shaping.
bool FontFace::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper_, character, &glyph) != 0;
}

std::vector<Glyph> FontFace::shape(std::string_view text, std::size_t begin, std::size_t end) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    // HarfBuzz gets the whole text and the run's place in it. It can then heed the neighbouring
    // characters, and its clusters count from the start of `text`: a run from byte 5 begins with
    // cluster 5.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left open, the language would be taken from the machine's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so it must come after the direction and
    // the language.
    hb_buffer_guess_segment_properties(buffer.get());
    // The ligature "fi" would take the dot from a Turkish i, and the bitmap font has none.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(shaper_, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto em = static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper_)));
    // In a face of 1000 units per em, an advance of 600 becomes 0.6.
    const auto inEms = [&](hb_position_t units) { return static_cast<float>(units) / em; };
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({.id = infos[i].codepoint,
                          .textOffset = infos[i].cluster,
                          .advance = inEms(positions[i].x_advance),
                          .offset = {inEms(positions[i].x_offset), -inEms(positions[i].y_offset)}});
    return glyphs;
}

GlyphBitmap FontFace::render(std::uint32_t glyph, float pixelSize, float subpixel) {
    return FT_HAS_COLOR(face_) && FT_HAS_FIXED_SIZES(face_) ? renderColorBitmap(glyph, pixelSize)
                                                            : renderOutline(glyph, pixelSize, subpixel);
}

// Light hinting sharpens the horizontal edges and leaves the widths, and so the layout, as they are.
GlyphBitmap FontFace::renderOutline(std::uint32_t glyph, float pixelSize, float subpixel) {
    FT_GlyphSlot slot = face_->glyph;
    if (FT_Set_Char_Size(face_, 0, toFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // The shift must fall between loading and rendering: hinting has been done by then, and the
    // coverage is computed from the moved outline.
    FT_Outline_Translate(&slot->outline, toFixed(subpixel), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    return {.bitmap = whiteFromCoverage(slot->bitmap), .corner = cornerOf(*slot)};
}

GlyphBitmap FontFace::renderColorBitmap(std::uint32_t glyph, float pixelSize) {
    FT_GlyphSlot slot = face_->glyph;
    if (FT_Select_Size(face_, 0) != 0 || FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR) != 0 ||
        slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {};
    // The bitmaps come in a fixed size, so they are scaled to the one asked for: from 128 pixels
    // per em to 32 the scale is 0.25, and a left edge at 10 moves to 2.5, rounded to 3.
    const float scale = pixelSize / static_cast<float>(face_->size->metrics.y_ppem);
    const Vec2 corner = cornerOf(*slot) * scale;
    return {.bitmap = resized(slot->bitmap, scale),
            .corner = {std::round(corner.x), std::round(corner.y)},
            .isColored = true};
}

} // namespace quarvel
