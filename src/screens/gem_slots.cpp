/*
 * Places rings and gems with one slot formula but in separate groups, so the gems can be replaced
 * without touching the rings.
 */
#include "screens/gem_slots.h"

#include "app/widgets/trophies.h"

#include <string>

namespace quarvel {

GemSlots::GemSlots(Stage& stage, const GemSlotSizes& sizes)
    : Group(stage, {sizes.pitch * (rules::gemsPerMonth - 1) + sizes.slot, sizes.slot}), sizes_(sizes) {
    for (int slot = 1; slot <= rules::gemsPerMonth; ++slot)
        rings_.add<Image>(gemRingFile(slot), Size::square(sizes.slot)).setX(slotX(slot));
}

void GemSlots::addMilestones() {
    const Size linkSize = Size{0.48f, 0.24f} * sizes_.slot;
    for (int slot = 1; slot <= rules::gemsPerMonth; ++slot) {
        rings_.add<Image>("assets/img/" + std::to_string(slot) + "win.png", Size::square(sizes_.slot))
            .setX(slotX(slot));
        if (slot == 1)
            continue;
        Image& link = rings_.add<Image>("assets/img/gemLink.png", linkSize);
        // Half a pitch to the left is midway to the slot before, which is why slot 1 has no link.
        link.setX(slotX(slot) - sizes_.pitch / 2);
        link.toBack();
    }
}

void GemSlots::show(std::span<const int> gems) {
    gems_.clear();
    int slot = 0;
    for (const int gem : gems)
        gems_.add<Image>(gemFile(gem), Size::square(sizes_.gem)).setX(slotX(++slot));
}

float GemSlots::slotX(int slot) const {
    // Slots count from 1, so four have their middle at 2.5: with a pitch of 70, slot 1 lies at
    // -105 and slot 4 at 105.
    constexpr float middle = (rules::gemsPerMonth + 1) / 2.0f;
    return (static_cast<float>(slot) - middle) * sizes_.pitch;
}

} // namespace quarvel
