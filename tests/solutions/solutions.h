// A winning line of moves for every shipped level, for tests to replay.
#pragma once

#include "rules/mode.h"
#include "rules/search.h"

#include <optional>
#include <vector>

namespace quarvel::solutions {

// The level generator writes "levels<mode>.txt" in this folder: one line of text per level in id order,
// its steps separated by blanks, "<index>-<index>" for a pair and "+" for add numbers.

/// A pair to cross out, or nothing for add numbers, which a line uses only when it is out of moves.
using Step = std::optional<rules::Pair>;
using Line = std::vector<Step>;

/// The lines of a mode in id order. Their tile indices hold for a fresh board and for one restored from
/// the table form; the string form numbers tiles anew. Reads from the project's root.
std::vector<Line> winningLines(rules::Mode mode);

/// The line for one level id; empty when there is none.
Line winningLine(rules::Mode mode, int id);

} // namespace quarvel::solutions
