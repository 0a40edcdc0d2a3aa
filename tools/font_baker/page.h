// The bitmap font's one picture, which holds every glyph.
#pragma once

#include "typeface.h"

#include <filesystem>

namespace quarvel::fontBaker {

/// Powers of two, which WebGL needs for mipmaps.
inline constexpr int pageWidth = 2048;
inline constexpr int pageHeight = 1024;
/// Clear pixels around every glyph, so that neighbours do not bleed together in the smaller mipmaps.
inline constexpr int glyphGap = 12;

/// Gives each glyph its place. Throws std::runtime_error if they do not fit.
void pack(std::vector<Glyph>& glyphs);

/// Writes a PNG of white glyphs with straight alpha. Throws std::runtime_error if it cannot.
void savePage(const std::vector<Glyph>& glyphs, const std::filesystem::path& file);

} // namespace quarvel::fontBaker
