// The gems of a won daily board, spreading into a ring around a word of praise.
#pragma once

#include "app/widgets/dim_layer.h"
#include "engine/group.h"
#include "engine/image.h"

#include <vector>

namespace quarvel {

class Application;

/// Plays at once, removes itself and calls `onGone`.
class GemRing : public Group {
public:
    GemRing(Application& app, int gem, int count, Callback onGone);

private:
    void popFirstGem();
    void spread();
    void showBanner();
    void scatter(Image& banner);
    /// The point at `radius` in the direction of the gem that leaves the centre at place `turn`, from 0.
    Vec2 pointOf(std::size_t turn, float radius) const;

    Application& app_;
    Callback onGone_;
    DimLayer& dimLayer_;
    float gemSize_;
    float radius_;
    /// In the order in which they leave the centre.
    std::vector<Image*> gems_;
};

} // namespace quarvel
