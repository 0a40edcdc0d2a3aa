// The real renderer without a window or a display.
#pragma once

#include "render/renderer.h"

#include <memory>
#include <optional>

namespace quarvel {

/// Starts OpenGL only when the first picture is asked for. Where that fails, pictures come out blank.
class OffscreenRenderer final : public FrameGrabber {
public:
    OffscreenRenderer(const Files& files, TextureCache::Reporter report);
    ~OffscreenRenderer() override;

    /// Returns the reason when OpenGL cannot be started.
    [[nodiscard]] std::optional<rules::Error> start();

    Bitmap grab(const DrawList& list, int width, int height) override;

private:
    class Context;

    const Files& files_;
    TextureCache::Reporter report_;
    std::unique_ptr<Context> context_;
    std::optional<Renderer> renderer_;
};

} // namespace quarvel
