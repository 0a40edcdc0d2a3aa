// The level creator's board, on which a tap puts the palette's mark on a tile or takes it off.
#pragma once

#include "devtools/creator/level_draft.h"
#include "engine/scroll_view.h"

#include <vector>

namespace quarvel {

class MarkPalette;

class DraftBoard : public ScrollView {
public:
    DraftBoard(Stage& stage, LevelDraft draft, const MarkPalette& palette);

    const LevelDraft& draft() const { return draft_; }

private:
    void addTile(std::size_t cell);
    void toggleMark(std::size_t cell);

    LevelDraft draft_;
    const MarkPalette& palette_;
    float cellSide_;
    /// The picture of each cell's mark.
    std::vector<Ref<DisplayObject>> marks_;
};

} // namespace quarvel
