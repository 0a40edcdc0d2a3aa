#include "hosts/offscreen/offscreen_renderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>

namespace quarvel {

/// An OpenGL ES 2 context with no surface. The display is shared by the process, so it is left open.
class OffscreenRenderer::Context {
public:
    Context() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr std::array<EGLint, 3> attributes{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
            context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes.data());
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }

    bool makeCurrent() const {
        return context_ != EGL_NO_CONTEXT &&
               eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    }

private:
    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
};

OffscreenRenderer::OffscreenRenderer(const Files& files, TextureCache::Reporter report)
    : files_(files), report_(std::move(report)) {}

// A test may run two games side by side, each with a context of its own.
OffscreenRenderer::~OffscreenRenderer() {
    if (context_)
        context_->makeCurrent();
}

std::optional<rules::Error> OffscreenRenderer::start() {
    if (!context_)
        context_ = std::make_unique<Context>();
    if (!context_->makeCurrent())
        return rules::Error{"OpenGL ES cannot be started without a window; Mesa's EGL is needed"};
    if (!renderer_)
        renderer_.emplace(files_, report_);
    return std::nullopt;
}

Bitmap OffscreenRenderer::grab(const DrawList& list, int width, int height) {
    if (const auto error = start()) {
        report_(error->message);
        return Bitmap::blank(width, height);
    }
    return renderer_->grab(list, width, height);
}

} // namespace quarvel
