// Reads art/recipes/*.json into the list of pictures to bake.
#pragma once

#include "engine/image_sheet.h"
#include "template.h"

#include <vector>

namespace quarvel::baker {

/// One SVG source, stretched over an area of its picture.
struct Drawing {
    std::string source;
    Variables variables;
    FrameRect area;
};

struct Picture {
    std::string file; ///< From the project's root.
    int width = 0;
    int height = 0;
    std::vector<Drawing> drawings; ///< One for a plain picture, one for each frame of an atlas.
};

/// The pictures in order of their file names. Throws std::runtime_error on a faulty recipe.
std::vector<Picture> readRecipes(const std::filesystem::path& artFolder);

} // namespace quarvel::baker
