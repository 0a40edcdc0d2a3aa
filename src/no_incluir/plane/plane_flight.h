// A plane loops over a cleared board, shedding confetti, and the next level follows by itself.
#pragma once

#include "board/hud/win_sequence.h"

namespace quarvel {

class PlaneFlight : public WinSequence {
public:
    PlaneFlight(Application& app, const PlayLayout& layout) : WinSequence(app, layout, ink::plainDark) {}

    void play(const ClearedLevel& level, Callback buildNextLevel) override;

private:
    void fly(Callback onGone);
    void shedConfetti(Vec2 plane);
};

} // namespace quarvel
