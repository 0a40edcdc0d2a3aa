/*
 * Walks the display tree depth first and lists each picture and text it reaches; a group gives no
 * entry of its own, only those of its children, in their order.
 */
#include "hosts/headless/stage_objects.h"

#include "engine/image.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace quarvel {
namespace {

StageObject placed(const DisplayObject& object, StageObject entry) {
    entry.object = object;
    entry.bounds = object.stageBounds();
    entry.alpha = object.totalAlpha();
    // Only the centre counts: a picture 100 wide with 40 of it off the screen's left edge is not
    // clipped by that edge.
    entry.isClipped =
        object.isClippedAt(entry.center()) || !object.stage().screen().visible.contains(entry.center());
    return entry;
}

void collect(const DisplayObject& object, const DisplayObject* leftOut, std::vector<StageObject>& found) {
    // Leaving here drops the whole subtree, so a group at alpha 0 hides its children whatever
    // their own alpha.
    if (&object == leftOut || !object.isVisible() || object.alpha() <= 0)
        return;
    if (const auto* image = dynamic_cast<const Image*>(&object)) {
        found.push_back(placed(object, {.image = image->file(), .frame = image->frame()}));
    } else if (const auto* text = dynamic_cast<const Text*>(&object)) {
        found.push_back(placed(object, {.text = text->text()}));
    } else if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children())
            collect(*child, leftOut, found);
    }
}

} // namespace

std::vector<StageObject> stageObjects(const Stage& stage, const DisplayObject* leftOut) {
    std::vector<StageObject> found;
    collect(stage.tree(), leftOut, found);
    return found;
}

} // namespace quarvel
