/*
 * Gives all labels one common font size, lowered step by step until they fit the room.
 */
#include "screens/fit_alike.h"

#include <algorithm>

namespace quarvel {

// Needs at least one label, since the longest is dereferenced.
void fitAlike(std::span<Text* const> labels, float fullSize, const TextRoom& room) {
    constexpr float overhang = 1.05f;
    const Text* longest =
        *std::max_element(labels.begin(), labels.end(), [](const Text* one, const Text* other) {
            return one->text().size() < other->text().size();
        });
    const auto fits = [&](const Text* label) {
        return label->width() <= room.width * (label == longest ? 1 : overhang);
    };
    for (int steps = 0;; ++steps) {
        const float size = fullSize - static_cast<float>(steps) * room.step;
        for (Text* label : labels)
            label->setFontSize(size);
        // Stopping at one step keeps the next size from reaching zero, even if the labels still do
        // not fit.
        if (size <= room.step || std::all_of(labels.begin(), labels.end(), fits))
            return;
    }
}

} // namespace quarvel
