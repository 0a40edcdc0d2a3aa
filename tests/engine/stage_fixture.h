// A stage of 400 x 400 units with no screen behind it, and a typesetter whose sums are easy to do by hand.
#pragma once

#include "engine/stage.h"
#include "engine/typesetter.h"

#include <gmock/gmock.h>

namespace quarvel {

/// Every character is half an em wide and draws nothing.
class BlockTypesetter : public Typesetter {
public:
    std::vector<Glyph> shape(std::string_view text, std::string_view /*font*/) override {
        std::vector<Glyph> glyphs;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool continuesCharacter = (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U;
            if (!continuesCharacter)
                glyphs.push_back({.textOffset = i, .advance = 0.5f});
        }
        return glyphs;
    }

    GlyphImage image(std::uint32_t /*glyph*/, float /*pixelSize*/, float /*subpixel*/) override { return {}; }
};

class StageFixture : public testing::Test, private FrameGrabber {
protected:
    /// Lets time pass in frames of 16 ms and a shorter last one.
    void wait(Duration time) {
        for (; time > 16ms; time -= 16ms)
            stage.advance(16ms);
        stage.advance(time);
    }

    void tap(Vec2 position) {
        stage.touch(TouchPhase::began, position);
        stage.touch(TouchPhase::ended, position);
    }

    BlockTypesetter typesetter;
    Stage stage{ScreenMetrics::fill({400, 400}, {400, 400}), 1, typesetter, *this};
    Group& root = stage.root();

private:
    Bitmap grab(const DrawList& /*list*/, int width, int height) override {
        return Bitmap::blank(width, height);
    }
};

} // namespace quarvel
