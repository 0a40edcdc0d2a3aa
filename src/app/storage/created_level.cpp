#include "app/storage/created_level.h"

#include "app/application.h"
#include "app/storage/new_level.h"
#include "platform/dialogs.h"
#include "rules/tile.h"

namespace quarvel {
namespace {

void storeAndExit(Application& app) {
    const std::string& levelCode = app.myModule.levelCreated;
    const bool hasGems = levelCode.find(rules::gemLetter) != std::string::npos;
    const NewLevel level{
        .table = hasGems ? rules::Mode::daily : rules::Mode::dynamic, .levelCode = levelCode, .firstId = 2};
    Alert outcome{":)", "El level construido se guardó exitosamente en la db.", {"OK"}};
    if (!storeLevel(app, app.myModule.levels.db(), level))
        outcome = {"ERROR", "Hubo error a intentar guardar el level en la db.", {"Ok"}};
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
