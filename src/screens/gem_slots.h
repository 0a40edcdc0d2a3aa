// The row of four rings that holds a month's gems.
#pragma once

#include "engine/group.h"

#include <span>

namespace quarvel {

struct GemSlotSizes {
    float slot;
    float gem;
    /// From one slot's centre to the next.
    float pitch;
};

/// Placed by its centre.
class GemSlots : public Group {
public:
    GemSlots(Stage& stage, const GemSlotSizes& sizes);

    /// Chains the slots together and writes into each how many wins its gem takes.
    void addMilestones();
    /// Fills the slots from the left, in place of the gems shown before.
    void show(std::span<const int> gems);

private:
    float slotX(int slot) const;

    GemSlotSizes sizes_;
    Group& rings_ = add<Group>();
    Group& gems_ = add<Group>();
};

} // namespace quarvel
