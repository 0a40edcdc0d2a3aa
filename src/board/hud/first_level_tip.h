// The words under a new player's first board.
#pragma once

#include "board/play_layout.h"
#include "engine/group.h"
#include "engine/text.h"

namespace quarvel {

class Application;

/// Once it has gone, it never comes back.
class FirstLevelTip : public Group {
public:
    FirstLevelTip(Stage& stage, const PlayLayout& layout);

    /// Words the tip in the current language, or removes it when the player is not new to Classic.
    void refresh(const Application& app);
    void fadeOut();
    void discard() { text_.remove(); }

private:
    Ref<Text> text_;
    Animation fading_;
};

} // namespace quarvel
