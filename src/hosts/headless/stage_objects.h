// The pictures and texts that a stage shows, read from its display tree.
#pragma once

#include "engine/display_object.h"

#include <optional>
#include <string>
#include <vector>

namespace quarvel {

struct StageObject {
    Ref<const DisplayObject> object;
    /// Only a text has one.
    std::optional<std::string> text;
    /// A picture's file; empty for one made while running.
    std::string image;
    /// From 1; 0 for a whole picture.
    int frame = 0;
    /// In stage coordinates.
    Rect bounds;
    /// Its own times that of its groups.
    float alpha = 1;
    /// Whether its centre is cut away by a container or lies off the screen.
    bool isClipped = false;

    Vec2 center() const { return bounds.center(); }
};

/// Those that are visible at a total alpha above 0, from back to front, apart from those in `leftOut`.
std::vector<StageObject> stageObjects(const Stage& stage, const DisplayObject* leftOut = nullptr);

} // namespace quarvel
