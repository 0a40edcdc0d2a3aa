// The praise, the score and the confetti of a cleared board, and the button that leads on.
#pragma once

#include "board/hud/win_sequence.h"

namespace quarvel {

struct BannerButton {
    std::string_view file;
    /// Of its label.
    Ink ink;
};

class WinBanner : public WinSequence {
public:
    WinBanner(Application& app, const PlayLayout& layout, const BannerButton& button);

    void play(const ClearedLevel& level, Callback buildNextLevel) override;

protected:
    /// Writes the score from `top` down, and returns where it ends.
    virtual float addScore(Group& parent, int score, float top) const;
    /// Without one, the button leads to the menu.
    virtual bool hasNextLevel(const ClearedLevel& level) const;

private:
    void addNextLevelButton(float top, Group& lines, Callback proceed);

    BannerButton button_;
};

} // namespace quarvel
