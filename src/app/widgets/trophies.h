// The pictures of what a player wins: the cup, the crown and the daily gems.
#pragma once

#include "app/sheets.h"
#include "engine/image.h"
#include "rules/daily_record.h"

#include <string>

namespace quarvel {

/// The "little cup" of starsSheet.
inline constexpr Sequence copita{StarsFrame::cupFirst, StarsFrame::cupLast, 500ms, true};

/// The crown of starsSheet.
constexpr Sequence crown(Duration duration) {
    return {StarsFrame::crownFirst, StarsFrame::crownLast, duration, true};
}

inline std::string gemFile(int gem) {
    return "assets/img/gem" + std::to_string(gem) + ".png";
}

/// The ring behind a gem. It goes by the gem's place in its month, so a slot's number serves as well.
inline std::string gemRingFile(int gem) {
    return "assets/img/gemBack" + std::to_string(rules::gemSlot(gem)) + ".png";
}

} // namespace quarvel
