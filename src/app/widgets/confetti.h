// Confetti, piece by piece and as a shower.
#pragma once

#include "engine/group.h"
#include "engine/image.h"
#include "rules/random.h"

#include <array>

namespace quarvel {

/// Adds a piece of a random kind, size and turn at the group's origin.
Image& addConfettiPiece(Group& parent, rules::Random& random);

struct ShowerOptions {
    /// Pieces stay between its sides, start above its top and end below its bottom.
    Rect area;
    /// Of alternate pieces.
    std::array<Duration, 2> fallTimes;
    /// For how long new pieces come.
    Duration duration;
    /// From the last piece until all of them begin to fade, and how long that takes.
    Duration fadeDelay;
    Duration fadeTime;
};

/// Starts at once, and removes itself when it has faded.
class ConfettiShower : public Group {
public:
    ConfettiShower(Stage& stage, const ShowerOptions& options, rules::Random& random);

private:
    void dropPiece();

    ShowerOptions options_;
    rules::Random& random_;
    Animation dropping_;
    std::size_t dropped_ = 0;
};

} // namespace quarvel
