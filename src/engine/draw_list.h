// One frame as triangles in batches: all that the renderer knows of the game.
#pragma once

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/picture.h"

#include <cstddef>
#include <vector>

namespace quarvel {

enum class BlendMode {
    normal,
    additive,
    cutOut, ///< Erases what lies beneath; meant for the inside of a Snapshot.
};

/// A pixel's colour is its texel, mixed with the texel's grey by `grayscale`, plus `brightness` times the
/// texel's alpha, all times `color` and the mask.
struct Vertex {
    Vec2 position; ///< Stage coordinates.
    Vec2 uv;       ///< (0, 0) is the picture's top left.
    Vec2 maskUv;
    Color color; ///< Premultiplied; above 1 under exposure.
    float brightness = 0;
    float grayscale = 0;
};

/// What the triangles of one draw call share.
struct Material {
    /// Nothing means plain white.
    const Picture* picture = nullptr;
    /// Lets through its (premultiplied) red, and nothing outside its edges.
    const Picture* mask = nullptr;
    BlendMode blend = BlendMode::normal;
    Rect clip;

    friend bool operator==(const Material&, const Material&) = default;
};

struct DrawCommand {
    enum class Kind {
        triangles,
        beginLayer, ///< What follows is drawn into a transparent canvas as large as the view.
        endLayer,   ///< Lays that canvas, at `layerAlpha`, over what was there, within the material's clip.
    };

    Kind kind = Kind::triangles;
    Material material;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    float layerAlpha = 1;
};

/// Valid until the stage changes, since it does not own its pictures.
struct DrawList {
    /// The part of the stage that fills the target.
    Rect view;
    Color background = colors::transparent;
    /// Three for each triangle.
    std::vector<Vertex> vertices;
    std::vector<DrawCommand> commands;
};

/// Turns a draw list into pixels away from the screen.
class FrameGrabber {
public:
    virtual ~FrameGrabber() = default;
    virtual Bitmap grab(const DrawList& list, int width, int height) = 0;
};

} // namespace quarvel
