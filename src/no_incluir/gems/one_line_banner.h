// The gem scene's win banner: the score stands beside its word, and the button always leads to another level.
#pragma once

#include "board/hud/win_banner.h"

namespace quarvel {

class OneLineBanner : public WinBanner {
public:
    OneLineBanner(Application& app, const PlayLayout& layout)
        : WinBanner(app, layout, {"assets/img/playNextLevelBttn.png", ink::dark}) {}

protected:
    float addScore(Group& parent, int score, float top) const override;
    bool hasNextLevel(const ClearedLevel& /*level*/) const override { return true; }
};

} // namespace quarvel
