// The dark veil behind a popup.
#pragma once

#include "engine/shapes.h"

namespace quarvel {

/// Covers the screen and swallows every touch while it is visible. Its alpha is only its look, so that it
/// also covers the screen in the first frame of a fade from 0; hide it to let the touches through.
class DimLayer : public Rectangle {
public:
    static constexpr float standardAlpha = 0.75f;

    explicit DimLayer(Stage& stage, float alpha = standardAlpha);

    /// `action` runs at the release of a tap on the layer, that is beside whatever lies in front of it. A
    /// finger that strays does nothing, and so does a tap while the delayed action of a button on the same
    /// screen is due: the button came first, and its action stands.
    void onTapBeside(Callback action);

protected:
    bool takesTouches() const override { return isVisible(); }
};

} // namespace quarvel
