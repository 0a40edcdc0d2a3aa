#include "screens/fit_alike.h"

#include <algorithm>

namespace quarvel {

void fitAlike(std::span<Text* const> labels, float fullSize, const TextRoom& room) {
    Text& longest = **std::max_element(labels.begin(), labels.end(), [](const Text* one, const Text* other) {
        return one->text().size() < other->text().size();
    });
    longest.setFontSize(fullSize);
    while (longest.width() > room.width && longest.style().size > room.step)
        longest.setFontSize(longest.style().size - room.step);
    for (Text* label : labels)
        label->setFontSize(longest.style().size);
}

} // namespace quarvel
