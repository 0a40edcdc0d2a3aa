// The few OpenGL ES 2 operations that frames are made of.
#pragma once

#include "engine/draw_list.h"
#include "render/texture.h"
#include "render/viewport.h"

#include <array>
#include <span>

namespace quarvel {

/// One draw call.
struct Batch {
    /// Nothing means plain white.
    const Texture* texture = nullptr;
    const Texture* mask = nullptr;
    BlendMode blend = BlendMode::normal;
    /// Whether every pixel drawn hides what lies beneath, which saves reading it.
    bool isOpaque = false;
    /// Whether any vertex has brightness or grayscale.
    bool hasEffects = false;
    Rect clip;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
};

/// Needs the same context to be current all its life.
class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    /// Directs what follows to a texture, or to the window when there is none. Either way the top of the
    /// picture ends up in the last row.
    void setTarget(const Texture* target, const Viewport& viewport);
    /// Fills the viewport's area with a colour of straight alpha, and the rest of the surface with black.
    void clear(Color color);

    /// The vertices that batches refer to from now on.
    void setVertices(std::span<const Vertex> vertices);
    void draw(const Batch& batch);

    /// Stretches the part `uv` of `source` over the whole of `target`. Changes the target and the vertices.
    void copy(const Texture& source, const Rect& uv, const Texture& target);
    /// The pixels of the present target.
    Bitmap read() const;

private:
    struct Program {
        unsigned name = 0;
        int projection = -1;
    };

    void useProgram(const Batch& batch);
    void scissor(const Rect& clip) const;

    /// One for each combination of texture, mask and effects, compiled when first needed.
    std::array<Program, 8> programs_;
    unsigned vertexBuffer_ = 0;
    unsigned framebuffer_ = 0;
    Viewport viewport_;
};

/// Two triangles that show the part `uv` of a texture over `rect`.
std::array<Vertex, 6> quadVertices(const Rect& rect, const Rect& uv, Color color = colors::white);

} // namespace quarvel
