// What the tutorial shows once its board is empty: a word of praise, two buttons and a last tip.
#pragma once

#include "app/texts/localized.h"
#include "app/widgets/touch_button.h"

namespace quarvel {

struct EndScreenOptions {
    /// The emptied board, which the message stands in.
    Rect board;
    float buttonsY = 0;
    Callback onPlay;
    Callback onReplay;
};

/// Lies at the origin, so its children are placed in screen coordinates.
class TutorialEndScreen : public Group {
public:
    TutorialEndScreen(Application& app, const EndScreenOptions& options);

    void changeLanguage(Language lang);

private:
    /// `side` is -1 for the left of the centre and 1 for the right. Returns the label.
    Text& addButton(float side, float y, Duration rest, Callback action);
    void addTips();
    void layOutTips();

    Application& app_;
    Text& message_;
    Text& playLabel_;
    Text& replayLabel_;
    Group& tips_;
    Text* tipsTitle_ = nullptr;
    Image* underline_ = nullptr;
    Text* tipsText_ = nullptr;
    Group* picture_ = nullptr;
};

} // namespace quarvel
