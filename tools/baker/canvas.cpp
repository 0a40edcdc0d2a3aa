/*
 * Renders SVG text into rectangles of one Cairo image surface and writes the result to disk. Each
 * draw parses its document, paints it on a temporary surface as large as its area and copies that
 * into place. Saving flushes the surface, then chooses the encoder by the file's extension.
 * Library objects sit in owners that carry their release function, so an exception halfway still
 * frees them.
 */
#include "canvas.h"

#include <librsvg/rsvg.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace quarvel::baker {
namespace {

constexpr int jpegQuality = 86;

// A unique_ptr skips its deleter when it holds null, so a failed library call may be wrapped
// before its error is looked at, as draw() does.
template <class Object, class Release>
auto own(Object* object, Release release) {
    return std::unique_ptr<Object, Release>(object, release);
}

// Takes over the error. The runtime_error copies the message before the temporary owner frees it.
void throwIfSet(GError* error) {
    if (error)
        throw std::runtime_error(own(error, g_error_free)->message);
}

bool writeJpeg(cairo_surface_t* surface, const std::filesystem::path& file) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // Rows of 32-bit pixels have no padding.
    const std::span pixels(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
                           static_cast<std::size_t>(width * height));
    std::vector<std::uint8_t> rgb;
    for (const std::uint32_t pixel : pixels) {
        // ARGB32 keeps alpha in the top byte, so 0xff336699 gives 33, 66, 99 in hex. JPEG has no
        // alpha and that byte is dropped.
        for (const int shift : {16, 8, 0})
            rgb.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }
    return stbi_write_jpg(file.c_str(), width, height, 3, rgb.data(), jpegQuality) != 0;
}

} // namespace

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

void Canvas::draw(const std::string& svg, FrameRect area) {
    GError* error = nullptr;
    const auto document =
        own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
            g_object_unref);
    throwIfSet(error);

    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(document.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    if (!hasViewBox)
        throw std::runtime_error("the document has no viewBox");

    // A surface of the frame's own size clips the drawing and keeps filters from working on a whole atlas.
    const Canvas frame(area.width, area.height);
    const auto painter = own(cairo_create(frame.surface_.get()), cairo_destroy);
    // The two scales are independent: a 100x50 viewBox on a 200x200 area is scaled by 2 and by 4.
    // The viewport below keeps the viewBox's own proportions, so this scale alone does the
    // stretching.
    cairo_scale(painter.get(), area.width / viewBox.width, area.height / viewBox.height);
    const RsvgRectangle viewport{0, 0, viewBox.width, viewBox.height};
    rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error);
    throwIfSet(error);

    const auto copier = own(cairo_create(surface_.get()), cairo_destroy);
    // The offset puts the frame's corner at the area's corner. Outside the frame the source is
    // transparent, so the paint leaves the rest of the picture as it was.
    cairo_set_source_surface(copier.get(), frame.surface_.get(), area.x, area.y);
    cairo_paint(copier.get());
}

void Canvas::save(const std::filesystem::path& file) const {
    // Cairo may hold back drawing, and writeJpeg reads the pixels directly.
    cairo_surface_flush(surface_.get());
    // A bare file name has an empty parent path, which names no folder to create.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    const bool written =
        file.extension() == ".jpg"
            ? writeJpeg(surface_.get(), file)
            : cairo_surface_write_to_png(surface_.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!written)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace quarvel::baker
