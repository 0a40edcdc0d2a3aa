// When the item buttons answer, and what they ask of the player.
#pragma once

#include "board/play/play_state.h"

namespace quarvel {

struct ItemRules {
    /// Whether adds, hints, bombs and swaps are of use on this board.
    std::function<bool(const rules::Board& board)> areOffered;
    /// Comes between the release of the add button and the new numbers, and ends in one of the callbacks.
    std::function<void(PlayState& state, const Callback& add, const Callback& cancel)> confirmAdd;
    /// From the last new tile until the add button answers again.
    Duration addRest{};
    /// For an item that has run out. Calls `refill` if the player earns it while `owner` lives.
    std::function<void(const Owner& owner, const Callback& refill)> offerRefill;
};

ItemRules gameItemRules(Application& app);

} // namespace quarvel
