// The hand that shows a new player what to tap.
#pragma once

#include "engine/image.h"

namespace quarvel {

/// Hidden until it is told where to point. Places are those of the hand itself, in its parent.
class HandPointer : public Image {
public:
    explicit HandPointer(Stage& stage);

    /// Taps at the one place and then at the other, again and again.
    void tapInTurn(Vec2 first, Vec2 second);
    /// Taps twice at one place, again and again.
    void tapTwice(Vec2 place);
    void stop();

private:
    Animation restart();
};

} // namespace quarvel
