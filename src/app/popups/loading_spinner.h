// The turning picture that blocks the screen while an ad is on its way.
#pragma once

#include "engine/group.h"

namespace quarvel {

class LoadingSpinner {
public:
    explicit LoadingSpinner(Stage& stage) : stage_(stage) {}

    /// There is at most one, so repeated calls are harmless.
    void setShown(bool isShown);
    bool isShown() const { return static_cast<bool>(group_); }

private:
    Stage& stage_;
    Ref<Group> group_;
};

} // namespace quarvel
