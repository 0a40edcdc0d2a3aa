// A draw list turned into draw calls, with every texture they need made beforehand.
#pragma once

#include "render/gpu.h"
#include "render/texture_cache.h"

#include <span>
#include <vector>

namespace quarvel {

class FramePlan {
public:
    /// The batch of an `endLayer` lacks its texture, which is the layer.
    struct Step {
        DrawCommand::Kind kind = DrawCommand::Kind::triangles;
        Batch batch;
    };

    FramePlan(TextureCache& textures, Gpu& gpu) : textures_(textures), gpu_(gpu) {}

    /// Replaces the plan, keeping its memory. Changes the GPU's target and vertices.
    void build(const DrawList& list, float pixelsPerUnit);

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const Step> steps() const { return steps_; }

private:
    void addTriangles(const DrawCommand& command);
    void addLayerEnd(const DrawCommand& command, const Rect& view);
    /// Chooses the texture for a quad and points the quad's coordinates into it.
    const Texture* fitTexture(PictureTextures& picture, std::span<Vertex> quad);
    void addBatch(Batch batch, bool isPictureOpaque);

    TextureCache& textures_;
    Gpu& gpu_;
    float pixelsPerUnit_ = 1;
    std::vector<Vertex> vertices_;
    std::vector<Step> steps_;
};

} // namespace quarvel
