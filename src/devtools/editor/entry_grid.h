// The cells of a level-entry editor, and the values in them.
#pragma once

#include "devtools/editor/editor_description.h"
#include "engine/group.h"
#include "engine/text.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarvel {

class Application;

/// Placed by its top left corner. Cells count from 0; a value is a cell's character in a level string.
class EntryGrid : public Group {
public:
    EntryGrid(Application& app, const EditorDescription& description, float cellSide,
              const std::function<void(std::size_t cell)>& onCellTapped);

    bool isFilled(std::size_t cell) const { return cells_[cell].value.has_value(); }
    /// Nothing empties the cell.
    void setValue(std::size_t cell, std::optional<char> value);
    void emptyAll();

    /// The values from the first cell up to the first empty one.
    std::string leadingRun() const;
    std::size_t filledCount() const;

private:
    struct Cell {
        std::optional<char> value;
        Ref<Text> text;
    };

    float cellSide_;
    TextStyle style_;
    std::vector<Cell> cells_;
};

} // namespace quarvel
