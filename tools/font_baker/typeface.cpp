/*
 * Draws glyphs with FreeType and measures advances and kerning with HarfBuzz. Both open the first
 * face of the same file, so a glyph index from one is valid in the other. HarfBuzz keeps its
 * default scale of one unit per font unit, so its distances and FreeType's face metrics go through
 * the same conversion to pixels.
 */
#include "typeface.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace quarvel::fontBaker {

Typeface::Typeface(const std::string& file, int size) : size_(size) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType does not start");
    library_.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        throw std::runtime_error("Cannot read the font " + file);
    face_.reset(face);
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, size);

    hb_blob_t* bytes = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(bytes, 0);
    shaper_.reset(hb_font_create(tables));
    // HarfBuzz counts references: the font holds the face and the face holds the bytes, so the
    // local references can go.
    hb_face_destroy(tables);
    hb_blob_destroy(bytes);
}

int Typeface::ascent() const {
    return toPixels(face_->ascender);
}

int Typeface::lineHeight() const {
    return toPixels(face_->height);
}

Glyph Typeface::render(char32_t character) const {
    // Unhinted, because the pictures are drawn at many sizes and hardly ever at this one.
    const FT_UInt index = FT_Get_Char_Index(face_.get(), character);
    // Index 0 is the font's placeholder for missing characters. Without this test its box would be
    // baked in silently.
    if (index == 0 || FT_Load_Glyph(face_.get(), index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
        throw std::runtime_error(fmt::format("The font lacks U+{:04X}", std::uint32_t{character}));

    // The slot belongs to the face and is overwritten by the next load, so the pixels are copied
    // out below.
    const FT_GlyphSlotRec& slot = *face_->glyph;
    Glyph glyph{
        .character = character,
        .width = static_cast<int>(slot.bitmap.width),
        .height = static_cast<int>(slot.bitmap.rows),
        .left = slot.bitmap_left,
        .top = slot.bitmap_top,
        .advance = toPixels(hb_font_get_glyph_h_advance(shaper_.get(), index)),
    };
    // Rows in the slot can be padded. With a width of 30 and a pitch of 32, row 2 starts at byte
    // 64 there but at 60 in the coverage, which has no padding. A blank such as the space has no
    // rows and leaves it empty.
    for (int row = 0; row < glyph.height; ++row) {
        const std::uint8_t* start = slot.bitmap.buffer + row * slot.bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), start, start + glyph.width);
    }
    return glyph;
}

int Typeface::kerning(char32_t first, char32_t second) const {
    // A bitmap font has one picture per character, so a pair must not turn into a ligature.
    constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, static_cast<unsigned>(-1)};
    const std::array<std::uint32_t, 2> pair{first, second};

    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1)); // Not the machine's locale.
    // Fills in only what is still unset, here script and direction, so the language has to be set
    // before it.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper_.get(), buffer.get(), &noLigatures, 1);
    // The font may still merge or split the pair in other ways; the positions would then no longer
    // belong to these two characters.
    if (hb_buffer_get_length(buffer.get()) != pair.size())
        return 0;

    // Kerning shows as a changed advance of the first glyph or a shift of the second. Taking off
    // the plain advance leaves the adjustment: 1180 against 1240 is -60 units, which at 96 pixels
    // and 1000 units per em rounds from -5.76 to -6.
    const hb_codepoint_t firstGlyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)[0].codepoint;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    return toPixels(positions[0].x_advance + positions[1].x_offset -
                    hb_font_get_glyph_h_advance(shaper_.get(), firstGlyph));
}

// Scales by pixels per em: 512 units at size 96 with 2048 units per em make 24. Working in double
// keeps the fraction until lround, which rounds halves away from zero.
int Typeface::toPixels(int fontUnits) const {
    return static_cast<int>(std::lround(static_cast<double>(fontUnits) * size_ / face_->units_per_EM));
}

} // namespace quarvel::fontBaker
