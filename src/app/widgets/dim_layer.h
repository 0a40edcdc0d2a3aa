// The dark veil behind a popup.
#pragma once

#include "engine/shapes.h"

namespace quarvel {

/// Covers the screen and swallows every touch, except while its alpha is 0.
class DimLayer : public Rectangle {
public:
    static constexpr float standardAlpha = 0.75f;

    explicit DimLayer(Stage& stage, float alpha = standardAlpha);
};

} // namespace quarvel
