// The six rows of the code game and the digits placed on them.
#pragma once

#include "engine/group.h"
#include "engine/image.h"
#include "rules/code_game.h"

#include <span>
#include <vector>

namespace quarvel {

/// Placed by its centre.
class CodeBoard : public Group {
public:
    static constexpr Duration flashTime = 700ms;

    explicit CodeBoard(Stage& stage);

    /// Replaces what it showed before.
    void show(std::span<const rules::CodeCell> cells);
    /// Lights up the last four cells.
    void flashLastRow();

private:
    Vec2 cellCenter(int number) const;

    Group& cellLayer_ = add<Group>();
    std::vector<Image*> cells_;
};

} // namespace quarvel
