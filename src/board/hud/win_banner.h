// The praise, the score and the confetti of a cleared board, and the button that leads on.
#pragma once

#include "app/widgets/touch_button.h"
#include "board/hud/win_sequence.h"
#include "board/play_layout.h"

namespace quarvel {

class WinBanner : public WinSequence {
public:
    WinBanner(Application& app, const PlayLayout& layout);

    void play(const ClearedLevel& level, Callback buildNextLevel) override;

private:
    Text& addLine(Group& parent, std::string_view words, float size, float top) const;
    /// Returns the bottom of the last line.
    float addLines(Group& lines, const ClearedLevel& level);
    void addNextLevelButton(float top, Group& lines, Callback proceed);

    Application& app_;
    const PlayLayout& layout_;
};

} // namespace quarvel
