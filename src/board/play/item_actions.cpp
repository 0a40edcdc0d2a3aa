/*
 * Wires each item button to a test, accepts, and an action, use. The actions work through the
 * playback, the search, the marks and the item bar, and those that finish on their own also
 * schedule when their button answers again. Adding numbers holds the input gate from the press
 * until the new tiles are in or the player cancels.
 */
#include "board/play/item_actions.h"

#include "app/application.h"

namespace quarvel {

ItemActions::ItemActions(const PlayContext& play, const ItemRules& itemRules, MovePlayback& playback,
                         MoveSearch& search)
    : play_(play), rules_(itemRules), playback_(playback), search_(search) {
    for (const Item item : allItems)
        button(item).onUse([this, item] { return accepts(item); }, [this, item] { use(item); });
    play.screen.itemBar.closeBarBttn().onPress(
        {.pressSound = Sound::closePopup, .delay = 0ms, .rest = untilReactivated}, [this] { putToolAway(); });

    ItemButton& diagBttn = button(Item::diagonals);
    // The pressed look follows the guide's own signal and not the press, so the button shows what
    // the guide reports.
    play.screen.guide.switched().listen(diagBttn, [&diagBttn](bool isOn) { diagBttn.setPressed(isOn); });
}

bool ItemActions::accepts(Item item) const {
    const PlayState& state = play_.state;
    // While a tool is in hand every item button refuses, the guide's included.
    if (!state.level.isRunning() || play_.screen.itemBar.tool())
        return false;
    const bool isOffered = rules_.areOffered(state.level.board());
    switch (item) {
    case Item::diagonals: return true;
    case Item::add: return isOffered && state.canPress() && countOf(item) > 0;
    case Item::hints: return isOffered && state.canPress();
    // A count of 0 is accepted where the supply is not free, so that takeTool can offer a refill;
    // a free tool at 0 is refused.
    case Item::bomb:
    case Item::swap: return isOffered && (countOf(item) > 0 || !areFree());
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
    // Both answers have to release this hold: addNumbers does it after the playback, cancelAdd at
    // once.
    state.gate.hold(InputGate::Cause::add);
    play_.screen.notice.dismiss();
    keepPressed(Item::add, 100ms);
    rules_.confirmAdd(state, state.scope.guard([this] { addNumbers(); }),
                      state.scope.guard([this] { cancelAdd(); }));
}

void ItemActions::addNumbers() {
    Application& app = play_.app;
    if (play_.portal.hasAds())
        play_.portal.loadInterstitial();
    else if (app.adsModule.provider() && play_.state.level.number() > 1)
        app.adsModule.loadInterstitial();

    playback_.addNumbers([this] {
        play_.state.gate.release(InputGate::Cause::add);
        reactivate(Item::add, rules_.addRest);
    });
}

void ItemActions::cancelAdd() {
    play_.state.gate.release(InputGate::Cause::add);
    reactivate(Item::add, 0ms);
}

void ItemActions::askForHint() {
    keepPressed(Item::hints, 100ms);
    // The order matters: a hint that is already marked starts no new search, a stock of hints
    // without moves brings only the notice, and an empty stock reaches the refill offer even when
    // no moves remain, unless hints are free.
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
    play_.portal.loadInterstitial();
    if (!isUsable(tool)) {
        constexpr Duration rest = 500ms;
        keepPressed(tool, rest);
        reactivate(tool, rest);
        offerRefill(tool);
        return;
    }
    play_.screen.notice.dismiss();
    play_.screen.itemBar.enterToolMode(tool);
    // Tool mode begins with no hint and no selection on the board.
    play_.marks.clearHint();
    play_.marks.deselect();
}

void ItemActions::putToolAway() {
    play_.marks.deselect();
    play_.screen.itemBar.leaveToolMode();
}

// Returns the live counter, so that offerRefill can write through it. Diagonals have no counter
// and would fall to the adds, but no caller asks for them.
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
    return countOf(item) > 0 || areFree();
}

void ItemActions::offerRefill(Item item) {
    rules_.offerRefill(button(item), [this, item] {
        constexpr int refill = 2;
        // Callers ask only when the stock is used up, so the count is set and not added to.
        countOf(item) = refill;
        play_.screen.itemBar.showCounts();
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
