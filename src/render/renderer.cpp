/*
 * Plays a frame plan onto the window or a canvas, with a stack of layer textures for nested
 * layers. Beginning a layer moves drawing to a cleared texture one level deeper, and ending it
 * draws that texture onto the level below.
 */
#include "render/renderer.h"

namespace quarvel {

void Renderer::render(const DrawList& list, PixelSize window) {
    draw(list, nullptr, Viewport::fit(list.view, window));
}

Bitmap Renderer::grab(const DrawList& list, int width, int height) {
    const Texture canvas(PixelSize{width, height});
    draw(list, &canvas, {canvas.size(), Rect::fromCorner({}, canvas.size().toSize()), list.view});
    // Relies on the canvas being the target again once all layers have ended.
    return gpu_.read();
}

void Renderer::draw(const DrawList& list, const Texture* target, const Viewport& viewport) {
    // Must come first, since making reduced textures replaces the GPU's vertices and target.
    plan_.build(list, viewport.pixelsPerUnit());
    gpu_.setVertices(plan_.vertices());

    const Size area = viewport.area.size();
    const PixelSize layerSize{static_cast<int>(area.width), static_cast<int>(area.height)};
    const auto drawAtDepth = [&](std::size_t depth) {
        if (depth == 0)
            gpu_.setTarget(target, viewport);
        else
            gpu_.setTarget(&layer(depth, layerSize), {layerSize, Rect::fromCorner({}, area), list.view});
    };

    std::size_t depth = 0;
    bool hasLayers = false;
    drawAtDepth(depth);
    gpu_.clear(list.background);
    // Steps are copied so that the layer's texture can be filled in. Each endLayer needs a
    // beginLayer before it, or the depth would fall below zero.
    for (FramePlan::Step step : plan_.steps()) {
        if (step.kind == DrawCommand::Kind::beginLayer) {
            hasLayers = true;
            drawAtDepth(++depth);
            gpu_.clear(colors::transparent);
            continue;
        }
        if (step.kind == DrawCommand::Kind::endLayer) {
            step.batch.texture = &layer(depth, layerSize);
            drawAtDepth(--depth);
        }
        gpu_.draw(step.batch);
    }

    // A frame without layers frees their textures.
    if (!hasLayers)
        layers_.clear();
    textures_.endFrame();
}

const Texture& Renderer::layer(std::size_t depth, PixelSize size) {
    // All layers share one size, so the first speaks for the rest.
    if (!layers_.empty() && layers_.front().size() != size)
        layers_.clear();
    // Depth grows by one at a time, so one new texture is enough.
    if (layers_.size() < depth)
        layers_.emplace_back(size);
    return layers_[depth - 1];
}

} // namespace quarvel
