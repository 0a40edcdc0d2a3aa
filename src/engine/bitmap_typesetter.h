// Text from one AngelCode BMFont, for hosts without outline fonts.
#pragma once

#include "engine/typesetter.h"
#include "rules/result.h"

#include <map>
#include <string_view>
#include <utility>

namespace quarvel {

/// Serves every font name. Characters that the font lacks are left out.
class BitmapTypesetter : public Typesetter {
public:
    /// Reads the text form of a ".fnt" file. `file` is its name in the resource folder, such as
    /// "bitmapFont/Nunito.fnt"; its pages are the pictures beside it.
    static rules::Result<BitmapTypesetter> parse(std::string_view contents, std::string_view file);

    std::vector<Glyph> shape(std::string_view text, std::string_view font) override;
    GlyphImage image(std::uint32_t glyph, float pixelSize, float subpixel) override;

private:
    class Reader;

    /// Lengths are those at a font size of 1.
    struct Character {
        GlyphImage image;
        float advance = 0;
    };

    BitmapTypesetter() = default;

    std::map<char32_t, Character> characters_;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

} // namespace quarvel
