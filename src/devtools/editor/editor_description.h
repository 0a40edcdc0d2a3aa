// What sets the two level-entry editors apart.
#pragma once

#include "app/config.h"
#include "rules/mode.h"

#include <cstddef>
#include <string_view>

namespace quarvel {

enum class Entry {
    /// A digit or the gem is chosen and then tapped into cells. A level is any unbroken run from the first.
    tapped,
    /// Each digit goes into the next cell. A level fills them all.
    typed,
};

struct EditorDescription {
    rules::Mode table;
    std::size_t cellCount;
    Entry entry;
    std::string_view cellFont;
    float cellFontSize;
};

inline constexpr EditorDescription editorRatio2{.table = rules::Mode::dynamic,
                                                .cellCount = 81,
                                                .entry = Entry::tapped,
                                                .cellFont = config::fontApp,
                                                .cellFontSize = 40};

inline constexpr EditorDescription editorRatio{.table = rules::Mode::classic,
                                               .cellCount = 32,
                                               .entry = Entry::typed,
                                               .cellFont = config::fontApp2,
                                               .cellFontSize = 34};

} // namespace quarvel
