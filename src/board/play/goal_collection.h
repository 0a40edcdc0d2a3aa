// Shows a pair collecting its goals: the badge, the flights to the counter and the burst there.
#pragma once

#include "board/play/level_ending.h"

#include <memory>

namespace quarvel {

class GoalCollection {
public:
    GoalCollection(const PlayContext& play, LevelEnding& ending) : play_(play), ending_(ending) {}

    /// For a pair that has collected at least one goal.
    void show(const Turn& turn);

private:
    /// The goals of one pair, which may arrive in any order.
    struct Convoy {
        int underWay = 0;
        bool winsDaily = false;
    };

    void send(rules::TileIndex index, Duration delay, const std::shared_ptr<Convoy>& convoy, bool isLast);
    void arrive(Convoy& convoy);
    void burst(const Convoy& convoy);
    const CollectionStyle& style() const { return play_.screen.look.collection[play_.state.level.mode()]; }
    bool isDaily() const { return play_.state.level.mode() == rules::Mode::daily; }

    PlayContext play_;
    LevelEnding& ending_;
};

} // namespace quarvel
