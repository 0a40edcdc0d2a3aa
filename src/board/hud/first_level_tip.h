// The words under a new player's first board.
#pragma once

#include "board/play_layout.h"
#include "engine/group.h"
#include "engine/text.h"

namespace quarvel {

class Application;

struct TipRule {
    /// Whether the player is one to show it to.
    bool (*isWanted)(const Application& app) = nullptr;
    Duration fadeTime{};
};

/// Once it has gone, it never comes back.
class FirstLevelTip : public Group {
public:
    FirstLevelTip(Stage& stage, const PlayLayout& layout, const TipRule& rule);

    /// Words the tip in the current language, or removes it when it is not wanted.
    void refresh(const Application& app);
    void fadeOut();
    void discard() { text_.remove(); }

private:
    TipRule rule_;
    Ref<Text> text_;
    Animation fading_;
};

} // namespace quarvel
