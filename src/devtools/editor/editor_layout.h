// Where the parts of a level-entry editor stand: one below the other, or side by side in landscape.
#pragma once

#include "devtools/editor/editor_description.h"
#include "engine/screen_metrics.h"

namespace quarvel {

/// In stage coordinates.
struct EditorLayout {
    static EditorLayout of(const EditorDescription& description, const ScreenMetrics& screen);

    /// The middle of the level label and of the mail button.
    float headerY = 0;
    Vec2 gridTopLeft;
    float cellSide = 0;
    /// The centre of the keypad's top left key.
    Vec2 firstKey;
    Vec2 inputLine;
    float inputLineWidth = 0;
    float inputFontSize = 0;
};

} // namespace quarvel
