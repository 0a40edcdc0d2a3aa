#include "app/storage/created_level.h"

#include "app/application.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace quarvel {
namespace {

constexpr char gemLetter = 'a';

std::optional<rules::Error> insertLevel(LevelSource& levels, const std::string& levelCode) {
    const rules::Mode table =
        levelCode.find(gemLetter) != std::string::npos ? rules::Mode::daily : rules::Mode::dynamic;
    const auto database = levels.db();
    if (!database)
        return rules::Error{database.error()};
    const auto largestId = (*database)->largestId(table);
    if (!largestId)
        return rules::Error{largestId.error()};
    return (*database)->insert(table, {std::max(*largestId, 1) + 1, levelCode});
}

void storeAndExit(Application& app) {
    const std::string& levelCode = app.myModule.levelCreated;
    Alert outcome{":)", "El level construido se guardó exitosamente en la db.", {"OK"}};
    if (const auto error = insertLevel(app.myModule.levels, levelCode)) {
        app.print("Database error: " + error->message);
        app.print("Level not saved: " + levelCode);
        outcome = {"ERROR", "Hubo error a intentar guardar el level en la db.", {"Ok"}};
    }
    app.platform.dialogs.showAlert(std::move(outcome),
                                   [&system = app.platform.system](int) { system.requestExit(); });
}

} // namespace

void winCreatedLevel(Application& app) {
    constexpr int yes = 1;
    app.platform.dialogs.showAlert(
        {"Level solved", "You want to save this level to 'Daily' or 'Dynamic' mode?", {"NO", "YES"}},
        [&app](int button) {
            if (button == yes)
                storeAndExit(app);
            else
                app.platform.system.requestExit();
        });
}

} // namespace quarvel
