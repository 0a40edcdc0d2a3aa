// The palette of texts and popups.
#pragma once

#include "engine/color.h"

namespace quarvel::colorModule {

/// Dim layers, dark texts, and the shadows of light texts.
inline constexpr Color textBrown = Color::rgb(0x1C0502);
/// The main colour of texts.
inline constexpr Color textBrown2 = Color::rgb(0x69100A);
/// Light texts, the shadows of dark texts, and the background.
inline constexpr Color textBrownShadow = Color::rgb(0xFFDA8D);
/// Light texts over a `textBrown2` shadow.
inline constexpr Color textBrownShadow2 = Color::rgb(0xFFFFB4);
/// The first line of the out-of-moves notice.
inline constexpr Color textTitle = Color::rgb(0xFFEFC1);
/// The panel of the message box.
inline constexpr Color popup = Color::rgb(0xFFA657);

} // namespace quarvel::colorModule
