// The board's part of a saved record in the older table form. Private to rules/saved_board.cpp.
#pragma once

#include "rules/json_fields.h"
#include "rules/saved_board.h"

namespace quarvel::rules {

Json writeTableForm(const SavedBoard& saved);
Result<Board> readTableForm(const Json& record);

} // namespace quarvel::rules
