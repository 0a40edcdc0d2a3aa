/*
 * Fills an ItemRules with lambdas that hold the application by reference, so it must outlive them.
 * Items are offered while the board has live tiles, adding asks first as long as moves remain, and
 * a refill is earned with a rewarded video.
 */
#include "board/play/item_rules.h"

#include "app/ads/rewarded_video.h"
#include "app/application.h"
#include "app/texts/language.h"

namespace quarvel {
namespace {

void askWhileMovesRemain(Application& app, PlayState& state, const Callback& add, const Callback& cancel) {
    // Out of moves there is no question, and add runs before this returns; otherwise the answer
    // comes from the popup.
    if (state.isOutOfMoves) {
        add();
        return;
    }
    const language::Confirmation& question = language::addNumbersQuest[app.lang()];
    // The cancel callback also serves as onCleared, so a popup cleared without an answer still
    // ends the request.
    app.myModule.muestraPopup({.title = question.title,
                               .text = question.text,
                               .buttons = {{question.confirm, add}, {question.cancel, cancel}},
                               .onCleared = cancel});
}

void offerRefill(Application& app, const Owner& owner, const Callback& refill) {
    requestRewardedVideo(app, owner, [&app, refill] {
        refill();
        app.audioModule.play(Sound::itemUnlocked);
    });
}

} // namespace

ItemRules gameItemRules(Application& app) {
    return {
        .areOffered = [](const rules::Board& board) { return board.liveCount() > 0; },
        .confirmAdd = [&app](PlayState& state, const Callback& add,
                             const Callback& cancel) { askWhileMovesRemain(app, state, add, cancel); },
        .addRest = 500ms,
        .offerRefill = [&app](const Owner& owner,
                              const Callback& refill) { offerRefill(app, owner, refill); },
    };
}

} // namespace quarvel
