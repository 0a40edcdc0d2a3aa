// Reading the saved boards of the earlier play scenes, none of which knows the string form.
#pragma once

#include "rules/saved_board.h"

namespace quarvel {

/// As rules::readSavedBoard, but a record in the string form counts as none.
rules::Result<std::optional<rules::SavedBoard>> readTableRecord(std::string_view json);

} // namespace quarvel
