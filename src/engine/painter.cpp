/*
 * Turns quads and triangles into vertices and draw commands, applying the inherited state on the
 * way. Colour and effects are worked out first, then position and texture coordinates, and the
 * result goes to the end of one shared vertex list. Consecutive shapes of equal material share a
 * command, so the number of commands depends on the order of drawing.
 */
#include "engine/painter.h"

#include <cmath>

namespace quarvel {

// The whole view is the first clip, so what lies outside it is culled from the start.
Painter::Painter(DrawList& list, const Rect& view, float pixelsPerUnit)
    : state{.clip = view}, list_(list), pixelsPerUnit_(pixelsPerUnit) {
    list_.view = view;
    list_.vertices.clear();
    list_.commands.clear();
}

void Painter::quad(const Picture* picture, const Rect& rect, const Rect& uv, Color color) {
    if (color.alpha <= 0 || !isInSight(rect))
        return;
    const Vertex look = shaded(color);
    const Vertex topLeft = placed(look, {rect.left, rect.top}, {uv.left, uv.top});
    const Vertex topRight = placed(look, {rect.right, rect.top}, {uv.right, uv.top});
    const Vertex bottomLeft = placed(look, {rect.left, rect.bottom}, {uv.left, uv.bottom});
    const Vertex bottomRight = placed(look, {rect.right, rect.bottom}, {uv.right, uv.bottom});
    // Must come before the vertices are added, since a new command takes the present length of the
    // list as its first vertex.
    extendBatch(picture, 6);
    // Two triangles that share the diagonal from top right to bottom left.
    list_.vertices.insert(list_.vertices.end(),
                          {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft});
}

void Painter::triangles(std::span<const Corner> corners) {
    extendBatch(nullptr, corners.size());
    for (const Corner& corner : corners)
        list_.vertices.push_back(placed(shaded(corner.color), corner.position, {}));
}

void Painter::beginLayer() {
    list_.commands.push_back({.kind = DrawCommand::Kind::beginLayer});
}

void Painter::endLayer() {
    list_.commands.push_back(
        {.kind = DrawCommand::Kind::endLayer, .material = {.clip = state.clip}, .layerAlpha = state.alpha});
}

// Colours leave here multiplied by alpha. Exposure counts in doublings and spares alpha itself:
// white at alpha 0.5 with exposure 1 becomes 1, 1, 1 with alpha 0.5.
Vertex Painter::shaded(Color color) const {
    const float alpha = color.alpha * state.alpha;
    const float gain = state.exposure == 0 ? alpha : alpha * std::exp2(state.exposure);
    return {.color = {color.red * gain, color.green * gain, color.blue * gain, alpha},
            .brightness = state.brightness,
            .grayscale = state.isGrayscale ? 1.0f : 0.0f};
}

Vertex Painter::placed(Vertex vertex, Vec2 position, Vec2 uv) const {
    vertex.position = state.transform.apply(position);
    vertex.uv = uv;
    // The mask is looked up by place on the stage, so the position must have been transformed
    // already.
    if (state.mask)
        vertex.maskUv = state.stageToMask.apply(vertex.position);
    return vertex;
}

// Two quads in a row with the same picture, mask, blend mode and clip make one command of 12
// vertices. A layer's beginning or end in between forces a new one, which keeps shapes on their
// side of it.
void Painter::extendBatch(const Picture* picture, std::size_t vertexCount) {
    const Material material{picture, state.mask, state.blend, state.clip};
    auto& commands = list_.commands;
    if (commands.empty() || commands.back().kind != DrawCommand::Kind::triangles ||
        commands.back().material != material)
        commands.push_back({.material = material, .firstVertex = list_.vertices.size()});
    commands.back().vertexCount += vertexCount;
}

} // namespace quarvel
