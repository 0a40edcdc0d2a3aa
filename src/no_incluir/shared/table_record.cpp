/*
 * Reads a saved board, turning a string-form record into an empty result while errors pass through
 * unchanged.
 */
#include "no_incluir/shared/table_record.h"

namespace quarvel {

rules::Result<std::optional<rules::SavedBoard>> readTableRecord(std::string_view json) {
    auto saved = rules::readSavedBoard(json);
    if (saved && *saved && (*saved)->form == rules::RecordForm::string)
        return std::optional<rules::SavedBoard>{};
    return saved;
}

} // namespace quarvel
