// The item buttons before locked tiles: numbers are added without a question, and videos refill in silence.
#pragma once

#include "board/play/item_rules.h"

namespace quarvel {

ItemRules earlyItemRules(Application& app);

} // namespace quarvel
