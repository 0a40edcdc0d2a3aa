// The wooden bar at the top of a screen, with its buttons and title.
#pragma once

#include "app/widgets/touch_button.h"
#include "engine/screen_metrics.h"

namespace quarvel {

/// The area that screens are laid out in: the safe area, or in landscape all that is visible.
Rect layoutArea(const ScreenMetrics& screen);

/// The gap between a side of the layout area and the nearest button.
float sideMargin(const ScreenMetrics& screen);

/// Where the bar lies on a screen of any shape.
Rect headerBounds(const ScreenMetrics& screen);

struct HeaderOptions {
    /// False for the screens that have one layout for every shape.
    bool isCompactInLandscape = true;
};

/// Lies at the origin, so its children are placed in screen coordinates.
class HeaderBar : public Group {
public:
    explicit HeaderBar(Application& app, HeaderOptions options = {});

    Image& bar() const { return bar_; }
    float centerY() const { return bar_.bounds().center().y; }
    float bottom() const { return bar_.bounds().bottom; }

    /// A square button of globalSheet at one end of the bar. It may be moved along the bar afterwards.
    TouchButton& addLeftButton(int frame);
    TouchButton& addRightButton(int frame);
    /// The left button with the back arrow and the usual timing.
    TouchButton& addBackButton(Callback action);
    /// The back button of a side screen: the portal's interstitial, then the scene that the player came from.
    TouchButton& addReturnButton();
    /// The wide arrow at the right end that leaves a screen without a back button.
    TouchButton& addCloseButton(Callback action);

    /// Starts after the left button and shrinks to end before the right one, so those are added first.
    Text& addTitle(std::string_view title);

private:
    TouchButton& addButton(int frame, Size size, float x);
    float pick(float regular, float compact) const { return isCompact_ ? compact : regular; }

    Application& app_;
    bool isCompact_;
    Rect area_;
    Image& bar_;
    const TouchButton* left_ = nullptr;
    const TouchButton* right_ = nullptr;
};

} // namespace quarvel
