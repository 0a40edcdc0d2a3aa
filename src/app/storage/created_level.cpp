/*
 * Asks whether a solved level should be stored, stores it on a "YES" and then requests the exit.
 * The table is chosen first, by whether the level string holds the gem letter, and travels inside
 * the offer to the step that stores. Control passes through alert callbacks, so the exit waits for
 * the last answer.
 */
#include "app/storage/created_level.h"

#include "app/application.h"
#include "app/storage/new_level.h"
#include "rules/tile.h"

namespace quarvel {
namespace {

void storeAndExit(Application& app, const LevelOffer& offer) {
    // The 2 is a floor: storeLevel() takes the larger of it and the next id, so a table whose
    // largest id is 7 still gives 8.
    const NewLevel level{.table = offer.table, .levelCode = app.myModule.levelCreated, .firstId = 2};
    Alert outcome{":)", "El level construido se guardó exitosamente en la db.", {"OK"}};
    if (!storeLevel(app, app.myModule.levels.db(), level))
        outcome = {"ERROR", offer.failure, {"Ok"}};
    app.platform.dialogs.showAlert(std::move(outcome),
                                   [&system = app.platform.system](int) { system.requestExit(); });
}

} // namespace

void offerCreatedLevel(Application& app, const LevelOffer& offer) {
    // `offer` is copied into the callback, because the one that winCreatedLevel() passes is a
    // temporary and the answer may come after it is gone.
    app.platform.dialogs.showAlert(offer.question, [&app, offer](int button) {
        // Buttons are told apart by their text, so an offer that can store needs one spelled
        // exactly "YES".
        if (offer.question.buttons[static_cast<std::size_t>(button)] == "YES")
            storeAndExit(app, offer);
        else
            app.platform.system.requestExit();
    });
}

void winCreatedLevel(Application& app) {
    const bool hasGem = app.myModule.levelCreated.find(rules::gemLetter) != std::string::npos;
    offerCreatedLevel(app, {.question = {"Level solved",
                                         "You want to save this level to 'Daily' or 'Dynamic' mode?",
                                         {"NO", "YES"}},
                            .table = hasGem ? rules::Mode::daily : rules::Mode::dynamic,
                            .failure = "Hubo error a intentar guardar el level en la db."});
}

} // namespace quarvel
