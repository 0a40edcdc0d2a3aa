// A picture being baked: SVG goes in, a PNG or JPEG file comes out.
#pragma once

#include "engine/image_sheet.h"

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace quarvel::baker {

/// Failures are thrown as std::runtime_error.
class Canvas {
public:
    Canvas(int width, int height);

    /// Stretches the document's viewBox over the area.
    void draw(const std::string& svg, FrameRect area);

    /// A name that ends in .jpg gives a JPEG; any other, a PNG with straight alpha.
    void save(const std::filesystem::path& file) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

} // namespace quarvel::baker
