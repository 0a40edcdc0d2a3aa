/*
 * Turns the commands of a draw list into steps, each of them a layer boundary or one draw call, in
 * the order of the commands. Triangles with a picture get a texture quad by quad, which rewrites
 * their coordinates in the plan's own copy of the vertices. Each batch is then merged into the
 * step before it where the two can share a draw call. Reduced textures are made along the way, and
 * that disturbs the GPU's target and vertices, so a build has to be over before drawing is set up.
 */
#include "render/frame_plan.h"

#include "engine/painter.h"

#include <algorithm>

namespace quarvel {
namespace {

/// Pictures come as quads: top left, top right, bottom left, and the same three from the top right on.
constexpr std::size_t quadVertexCount = 6;

/// Along the side that is squeezed less, so that a picture stretched one way stays sharp.
float texelsPerUnit(std::span<const Vertex> triangle, Vec2 Vertex::*uv, Size picture) {
    // A picture 200 texels wide that spans 100 units gives 2 texels per unit. The lower limit
    // keeps a side without length from causing a division by zero.
    const auto along = [&](const Vertex& from, const Vertex& to) {
        const Vec2 span = to.*uv - from.*uv;
        const float units = std::max(distance(from.position, to.position), 1e-6f);
        return Vec2{span.x * picture.width, span.y * picture.height}.length() / units;
    };
    return std::min(along(triangle[0], triangle[1]), along(triangle[0], triangle[2]));
}

// Colours are premultiplied, so a channel above alpha needs the clamp that only the effects
// variant of the shader has.
bool needsEffects(const Vertex& vertex) {
    const Color& color = vertex.color;
    const bool isOverexposed = std::max({color.red, color.green, color.blue}) > color.alpha;
    return vertex.brightness != 0 || vertex.grayscale != 0 || isOverexposed;
}

// Vertices must follow on directly, so a command that was skipped keeps the batches on either side
// of it apart.
bool canJoin(const Batch& first, const Batch& second) {
    return first.firstVertex + first.vertexCount == second.firstVertex && first.texture == second.texture &&
           first.mask == second.mask && first.blend == second.blend && first.isOpaque == second.isOpaque &&
           first.hasEffects == second.hasEffects && first.clip == second.clip;
}

} // namespace

void FramePlan::build(const DrawList& list, float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    // A copy, because fitTexture rewrites coordinates and addLayerEnd appends. Appending at the
    // end leaves the vertex numbers of later commands valid.
    vertices_ = list.vertices;
    steps_.clear();
    for (const DrawCommand& command : list.commands) {
        switch (command.kind) {
        case DrawCommand::Kind::triangles: addTriangles(command); break;
        case DrawCommand::Kind::beginLayer: steps_.push_back({command.kind}); break;
        case DrawCommand::Kind::endLayer: addLayerEnd(command, list.view); break;
        }
    }
}

void FramePlan::addTriangles(const DrawCommand& command) {
    const Material& material = command.material;
    const auto vertices = std::span(vertices_).subspan(command.firstVertex, command.vertexCount);
    PictureTextures* picture = material.picture ? textures_.find(*material.picture) : nullptr;
    PictureTextures* mask = material.mask ? textures_.find(*material.mask) : nullptr;
    // A picture or mask that the cache does not find drops the whole command, which would
    // otherwise be drawn white or unmasked.
    if (vertices.empty() || (material.picture && !picture) || (material.mask && !mask))
        return;

    // With a picture the vertices must come in sixes, since each quad may get a different texture.
    // Without one, a single batch takes them all.
    Batch batch{.blend = material.blend,
                .clip = material.clip,
                .firstVertex = command.firstVertex,
                .vertexCount = picture ? quadVertexCount : vertices.size()};
    // The first triangle decides the mask's density for the whole command. Asking for the whole
    // picture lets maskUv stay as it is.
    if (mask) {
        const float density = texelsPerUnit(vertices, &Vertex::maskUv, mask->size()) / pixelsPerUnit_;
        batch.mask = mask->sourceFor(Painter::wholePicture, density, gpu_).texture;
    }
    for (std::size_t first = 0; first < vertices.size(); first += batch.vertexCount) {
        batch.firstVertex = command.firstVertex + first;
        if (picture)
            batch.texture = fitTexture(*picture, vertices.subspan(first, quadVertexCount));
        addBatch(batch, !picture || picture->isOpaque());
    }
}

void FramePlan::addLayerEnd(const DrawCommand& command, const Rect& view) {
    const float alpha = command.layerAlpha;
    // The top gets 1 and the bottom 0 because a layer's top lies in its last row. The colour is
    // premultiplied white, so an alpha of 0.5 halves all four channels.
    const auto quad = quadVertices(view, {0, 1, 1, 0}, {alpha, alpha, alpha, alpha});
    steps_.push_back(
        {command.kind,
         {.clip = command.material.clip, .firstVertex = vertices_.size(), .vertexCount = quad.size()}});
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
}

const Texture* FramePlan::fitTexture(PictureTextures& picture, std::span<Vertex> quad) {
    // Relies on the vertex order of quadVertices: top left, top right, bottom left.
    const Rect uv{quad[0].uv.x, quad[0].uv.y, quad[1].uv.x, quad[2].uv.y};
    const float density = texelsPerUnit(quad, &Vertex::uv, picture.size()) / pixelsPerUnit_;
    const auto source = picture.sourceFor(uv, density, gpu_);
    // If the source shows 0.25 to 0.5 of the picture, a coordinate of 0.375 becomes 0.5.
    for (Vertex& vertex : quad) {
        vertex.uv = {(vertex.uv.x - source.uv.left) / source.uv.width(),
                     (vertex.uv.y - source.uv.top) / source.uv.height()};
    }
    return source.texture;
}

void FramePlan::addBatch(Batch batch, bool isPictureOpaque) {
    const auto vertices = std::span(vertices_).subspan(batch.firstVertex, batch.vertexCount);
    const auto isSolid = [](const Vertex& vertex) { return vertex.color.alpha >= 1; };
    batch.hasEffects = std::any_of(vertices.begin(), vertices.end(), needsEffects);
    // Opaque batches are drawn without blending, so one translucent vertex is enough to rule it
    // out.
    batch.isOpaque = isPictureOpaque && !batch.mask && batch.blend == BlendMode::normal &&
                     std::all_of(vertices.begin(), vertices.end(), isSolid);

    Step* last = steps_.empty() ? nullptr : &steps_.back();
    // Two quads at vertices 0 and 6 with equal state become one draw of 12 vertices.
    if (last && last->kind == DrawCommand::Kind::triangles && canJoin(last->batch, batch))
        last->batch.vertexCount += batch.vertexCount;
    else
        steps_.push_back({.batch = batch});
}

} // namespace quarvel
