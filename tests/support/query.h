// Names something on the screen the way a player would: by what it says or shows.
#pragma once

#include "engine/image_sheet.h"
#include "hosts/headless/stage_objects.h"

#include <functional>
#include <string>
#include <string_view>

namespace quarvel::test {

struct Query {
    /// For the message of a failure.
    std::string description;
    std::function<bool(const StageObject&)> matches;

    /// Only those whose centre lies in `area` of the stage.
    Query within(const Rect& area) const;
};

Query text(std::string_view words);
Query textContaining(std::string_view words);
/// By its file's name without the folder: `image("gem1.png")`.
Query image(std::string_view name);
/// `frame(globalSheet, GlobalFrame::back)`; without a number, any frame of the sheet.
Query frame(const ImageSheet& sheet, int number = 0);

} // namespace quarvel::test
