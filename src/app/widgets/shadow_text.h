// The game's lettering: the app font in the palette's colours, over a shadow.
#pragma once

#include "app/color_module.h"
#include "app/config.h"
#include "engine/text.h"

namespace quarvel {

/// A text's colour and that of its shadow.
struct Ink {
    Color color;
    Color shadow = colors::transparent;
};

namespace ink {
/// For light surfaces.
inline constexpr Ink dark{colorModule::textBrown2, colorModule::textBrownShadow};
inline constexpr Ink darkest{colorModule::textBrown, colorModule::textBrownShadow};
inline constexpr Ink plainDark{colorModule::textBrown2};
/// For dark surfaces.
inline constexpr Ink light{colorModule::textBrownShadow, colorModule::textBrown};
inline constexpr Ink lightest{colorModule::textBrownShadow2, colorModule::textBrown2};
inline constexpr Ink plainLight{colorModule::textBrownShadow};
} // namespace ink

struct Lettering {
    Ink ink = ink::dark;
    Align align = Align::center;
    float wrapWidth = 0;
};

/// The style of a Text: `add<Text>(words, shadowText(22, {.ink = ink::light}))`.
constexpr TextStyle shadowText(float size, const Lettering& lettering = {}) {
    return {.font = config::fontApp,
            .size = size,
            .color = lettering.ink.color,
            .align = lettering.align,
            .wrapWidth = lettering.wrapWidth,
            .shadow = lettering.ink.shadow};
}

} // namespace quarvel
