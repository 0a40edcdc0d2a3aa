// Draws the stage's draw lists with OpenGL ES 2 or WebGL 1.
#pragma once

#include "render/frame_plan.h"
#include "render/gpu.h"
#include "render/texture_cache.h"
#include "render/viewport.h"

#include <deque>

namespace quarvel {

/// The host makes a context current first, and keeps it so for the renderer's whole life.
class Renderer final : public FrameGrabber {
public:
    Renderer(const Files& files, TextureCache::Reporter report) : textures_(files, std::move(report)) {}

    /// Draws into the window, between black bars where its shape is not the view's.
    void render(const DrawList& list, PixelSize window);

    Bitmap grab(const DrawList& list, int width, int height) override;

    TextureCache& textures() { return textures_; }

private:
    /// A null target is the window.
    void draw(const DrawList& list, const Texture* target, const Viewport& viewport);
    /// The canvas for layers nested `depth` deep, from 1.
    const Texture& layer(std::size_t depth, PixelSize size);

    Gpu gpu_;
    TextureCache textures_;
    FramePlan plan_{textures_, gpu_};
    std::deque<Texture> layers_;
};

} // namespace quarvel
