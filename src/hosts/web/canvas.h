// The page's canvas as a surface to draw on, through the loss and return of its WebGL context.
#pragma once

#include "render/renderer.h"

#include <emscripten/val.h>

#include <optional>

namespace quarvel {

class System;

class Canvas final : public FrameGrabber {
public:
    /// `context` is the WebGL context that the page has made for its one canvas.
    Canvas(emscripten::val context, const Files& files, System& console);

    PixelSize size() const;
    bool isLost() const { return context_.call<bool>("isContextLost"); }

    /// Not while the context is lost.
    void render(const DrawList& list) { renderer().render(list, size()); }
    /// Transparent while the context is lost.
    Bitmap grab(const DrawList& list, int width, int height) override;

    /// Forgets all that was on the GPU. Every picture has its file or its pixels, so it can be made anew.
    void dropRenderer() { renderer_.reset(); }

private:
    Renderer& renderer();

    emscripten::val context_;
    const Files& files_;
    System& console_;
    std::optional<Renderer> renderer_;
};

} // namespace quarvel
