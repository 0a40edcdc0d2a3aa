// One tile skin in the chooser: a sample tile, its lock and its button.
#pragma once

#include "app/widgets/touch_button.h"
#include "engine/screen_metrics.h"

namespace quarvel {

/// The whole card takes the touch. It is placed by its centre.
class SkinCard : public TouchButton {
public:
    static float side(const ScreenMetrics& screen) { return screen.pick(140, 98); }

    SkinCard(Application& app, int skin, Callback onTapped);

    /// A skin that needs no video is open.
    void show(int videosNeeded, bool isChosen);

private:
    void addSample(int skin, float scale);
    void addButton(float scale);

    Image* lock_ = nullptr;
    Image* checkMark_ = nullptr;
    Image* button_ = nullptr;
    Text* count_ = nullptr;
};

} // namespace quarvel
