// The game's own request for a rating.
#pragma once

#include "engine/group.h"

namespace quarvel {

class Application;

/// Any of its three buttons closes it; the left one calls `onRate` first.
class RatePopup final : public Group {
public:
    RatePopup(Application& app, Callback onRate);
};

} // namespace quarvel
