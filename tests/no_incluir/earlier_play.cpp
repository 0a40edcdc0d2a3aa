/*
 * Turns a scenario into the start of an earlier scene: the usual setup gets another scene name,
 * and its saved boards are parsed and rewritten as table records. A key lister helps to check such
 * records.
 */
#include "no_incluir/earlier_play.h"

#include "rules/saved_board.h"

namespace quarvel::test {

GameSetup earlierSetup(std::string_view scene, const Scenario& scenario) {
    GameSetup setup = Play::setupFor(scenario);
    setup.scene = scene;
    for (auto& [name, contents] : setup.files) {
        if (name.find("board") == std::string::npos)
            continue;
        rules::SavedBoard saved = **rules::readSavedBoard(contents);
        saved.form = rules::RecordForm::table;
        contents = rules::writeSavedBoard(saved);
    }
    return setup;
}

std::vector<std::string> keysOf(const Json& record) {
    std::vector<std::string> keys;
    for (const auto& field : record.items())
        keys.push_back(field.key());
    return keys;
}

} // namespace quarvel::test
