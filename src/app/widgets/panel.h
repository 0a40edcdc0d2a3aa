// The tall wooden panel that the settings, the language list and the try-again popup are made of.
#pragma once

#include "app/widgets/touch_button.h"
#include "engine/screen_metrics.h"

namespace quarvel {

struct PanelLayout {
    Rect frame;
    /// The dark field under the title.
    Rect inset;

    /// Centred, and shrunk on a landscape screen that is too low for it or a screen that is too narrow.
    static PanelLayout on(const ScreenMetrics& screen);
};

/// Lies at the origin, so its children are placed in screen coordinates. It swallows touches.
class Panel : public Group {
public:
    /// `insetFrame` is a frame of globalSheet.
    Panel(Application& app, const PanelLayout& layout, int insetFrame, float titleSize);

    const Rect& frame() const { return layout_.frame; }
    const Rect& inset() const { return layout_.inset; }
    Text& title() const { return title_; }

    /// The cross in the top right corner, `margin` inside it. It acts at the release.
    void addCloseButton(float margin, Callback action);

    struct CaptionedButton {
        TouchButton& button;
        Text& caption;
    };
    /// The menu button and the restart button, under the inset. They are 136 wide in portrait.
    CaptionedButton addMenuButton(float height);
    CaptionedButton addRestartButton(float height);

private:
    Text& addFace(int insetFrame, float titleSize);
    /// `side` is -1 for the left of the centre and 1 for the right.
    CaptionedButton addFooterButton(int frame, float height, float side);

    Application& app_;
    PanelLayout layout_;
    Text& title_;
};

} // namespace quarvel
