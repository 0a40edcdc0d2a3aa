#include "hosts/web/canvas.h"

#include "platform/system.h"

#include <emscripten/html5.h>

#include <utility>

namespace quarvel {

Canvas::Canvas(emscripten::val context, const Files& files, System& console)
    : context_(std::move(context)), files_(files), console_(console) {
    // A canvas has only one context, so this hands the page's to OpenGL ES and the attributes do not count.
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.enableExtensionsByDefault = false;
    emscripten_webgl_make_context_current(emscripten_webgl_create_context("canvas", &attributes));
}

PixelSize Canvas::size() const {
    const emscripten::val canvas = context_["canvas"];
    return {canvas["width"].as<int>(), canvas["height"].as<int>()};
}

Bitmap Canvas::grab(const DrawList& list, int width, int height) {
    return isLost() ? Bitmap::blank(width, height) : renderer().grab(list, width, height);
}

Renderer& Canvas::renderer() {
    if (!renderer_)
        renderer_.emplace(files_, [this](std::string_view line) { console_.print(line); });
    return *renderer_;
}

} // namespace quarvel
