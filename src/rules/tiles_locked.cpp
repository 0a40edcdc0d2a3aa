/*
 * Keeps the videos still due for each skin as one digit, and converts them to and from texts such
 * as "t0022222", the default.
 */
#include "rules/tiles_locked.h"

namespace quarvel::rules {
namespace {

constexpr char prefix = 't';

} // namespace

TilesLocked TilesLocked::allOpen() {
    TilesLocked skins;
    skins.videos_.fill(0);
    return skins;
}

std::optional<TilesLocked> TilesLocked::parse(std::string_view text) {
    // Fixing the length first keeps the indexes below in range.
    if (text.size() != 1 + skinCount || text.front() != prefix)
        return std::nullopt;
    TilesLocked skins;
    for (std::size_t skin = 1; skin <= skinCount; ++skin) {
        if (text[skin] < '0' || text[skin] > '9')
            return std::nullopt;
        skins.videos_[skin - 1] = text[skin] - '0';
    }
    return skins;
}

std::string TilesLocked::text() const {
    std::string text(1, prefix);
    for (const int videos : videos_)
        text += static_cast<char>('0' + videos);
    return text;
}

void TilesLocked::countDown(int skin) {
    // Stopping at 0 keeps each count a single digit for text().
    if (!isOpen(skin))
        --videos_[static_cast<std::size_t>(skin - 1)];
}

} // namespace quarvel::rules
