// How many rewarded videos each tile skin still costs, stored as "t" and one digit per skin.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quarvel::rules {

/// Skins are numbered from 1.
inline constexpr int skinCount = 7;

class TilesLocked {
public:
    /// A new player's skins: the first two open, the others two videos each.
    TilesLocked() = default;
    static TilesLocked allOpen();

    static std::optional<TilesLocked> parse(std::string_view text);
    std::string text() const;

    int videosNeeded(int skin) const { return videos_[static_cast<std::size_t>(skin - 1)]; }
    bool isOpen(int skin) const { return videosNeeded(skin) == 0; }

    /// Counts one video towards a skin; one that is open stays open.
    void countDown(int skin);

    bool operator==(const TilesLocked&) const = default;

private:
    std::array<int, skinCount> videos_{0, 0, 2, 2, 2, 2, 2};
};

} // namespace quarvel::rules
