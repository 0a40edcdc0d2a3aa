#include "board/play/item_actions.h"

#include "app/ads/rewarded_video.h"
#include "app/application.h"
#include "app/texts/language.h"

namespace quarvel {

ItemActions::ItemActions(const PlayContext& play, MovePlayback& playback, MoveSearch& search)
    : play_(play), playback_(playback), search_(search) {
    for (const Item item : allItems)
        button(item).onUse([this, item] { return accepts(item); }, [this, item] { use(item); });
    play.screen.itemBar.closeBarBttn().onPress(
        {.pressSound = Sound::closePopup, .delay = 0ms, .rest = untilReactivated}, [this] { putToolAway(); });

    ItemButton& diagBttn = button(Item::diagonals);
    play.screen.guide.switched().listen(diagBttn, [&diagBttn](bool isOn) { diagBttn.setPressed(isOn); });
}

bool ItemActions::accepts(Item item) const {
    const PlayState& state = play_.state;
    if (!state.level.isRunning() || play_.screen.itemBar.tool())
        return false;
    const bool hasTiles = state.level.board().liveCount() > 0;
    switch (item) {
    case Item::diagonals: return true;
    case Item::add: return hasTiles && state.canPress() && countOf(item) > 0;
    case Item::hints: return hasTiles && state.canPress();
    case Item::bomb:
    case Item::swap: return hasTiles && (countOf(item) > 0 || !play_.app.build.hasFreeItems());
    }
    return false;
}

void ItemActions::use(Item item) {
    switch (item) {
    case Item::diagonals: toggleGuide(); break;
    case Item::add: askToAdd(); break;
    case Item::hints: askForHint(); break;
    case Item::bomb:
    case Item::swap: takeTool(item); break;
    }
}

void ItemActions::toggleGuide() {
    play_.screen.guide.toggle();
    reactivate(Item::diagonals, 320ms);
}

void ItemActions::askToAdd() {
    PlayState& state = play_.state;
    state.gate.hold(InputGate::Cause::add);
    play_.screen.notice.dismiss();
    keepPressed(Item::add, 100ms);
    if (state.isOutOfMoves) {
        addNumbers();
        return;
    }
    const language::Confirmation& question = language::addNumbersQuest[play_.app.lang()];
    const Callback cancel = state.scope.guard([this] { cancelAdd(); });
    play_.app.myModule.muestraPopup(
        {.title = question.title,
         .text = question.text,
         .buttons = {{question.confirm, state.scope.guard([this] { addNumbers(); })},
                     {question.cancel, cancel}},
         .onCleared = cancel});
}

void ItemActions::addNumbers() {
    Application& app = play_.app;
    if (app.myModule.siteAPI.hasAds())
        app.myModule.siteAPI.loadInterstitial();
    else if (app.adsModule.provider() && play_.state.level.number() > 1)
        app.adsModule.loadInterstitial();

    playback_.addNumbers([this] {
        play_.state.gate.release(InputGate::Cause::add);
        reactivate(Item::add, 500ms);
    });
}

void ItemActions::cancelAdd() {
    play_.state.gate.release(InputGate::Cause::add);
    reactivate(Item::add, 0ms);
}

void ItemActions::askForHint() {
    keepPressed(Item::hints, 100ms);
    if (!play_.marks.hintTable().empty()) {
        reactivate(Item::hints, 0ms);
    } else if (countOf(Item::hints) > 0 && play_.state.isOutOfMoves) {
        play_.screen.notice.myNotif();
        reactivate(Item::hints, 300ms);
    } else {
        reactivate(Item::hints, 1000ms);
        if (isUsable(Item::hints))
            search_.showHint();
        else
            offerRefill(Item::hints);
    }
}

void ItemActions::takeTool(Item tool) {
    play_.app.myModule.siteAPI.loadInterstitial();
    if (!isUsable(tool)) {
        constexpr Duration rest = 500ms;
        keepPressed(tool, rest);
        reactivate(tool, rest);
        offerRefill(tool);
        return;
    }
    play_.screen.notice.dismiss();
    play_.screen.itemBar.enterToolMode(tool);
    play_.marks.clearHint();
    play_.marks.deselect();
}

void ItemActions::putToolAway() {
    play_.marks.deselect();
    play_.screen.itemBar.leaveToolMode();
}

int& ItemActions::countOf(Item item) const {
    SceneVariables& inventory = play_.app.sceneVariables;
    switch (item) {
    case Item::hints: return inventory.hints;
    case Item::bomb: return inventory.bombs;
    case Item::swap: return inventory.swaps;
    default: return inventory.adds;
    }
}

bool ItemActions::isUsable(Item item) const {
    return countOf(item) > 0 || play_.app.build.hasFreeItems();
}

void ItemActions::offerRefill(Item item) {
    requestRewardedVideo(play_.app, button(item), [this, item] {
        constexpr int refill = 2;
        countOf(item) = refill;
        play_.screen.itemBar.showCounts();
        play_.app.audioModule.play(Sound::itemUnlocked);
    });
}

void ItemActions::keepPressed(Item item, Duration duration) {
    button(item).setPressed(true);
    play_.state.after(duration, [this, item] { button(item).setPressed(false); });
}

void ItemActions::reactivate(Item item, Duration delay) {
    play_.state.after(delay, [this, item] { button(item).setActive(true); });
}

} // namespace quarvel
