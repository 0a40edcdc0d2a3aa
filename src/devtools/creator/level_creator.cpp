/*
 * Runs the level creator as two screens that share one palette. The first asks for a number of
 * levels; join() turns the answer into a draft, and a successful draft opens the board with its
 * check button. The check button then stores the draft's mode and code in myModule and moves on to
 * the game scene.
 */
#include "devtools/creator/level_creator.h"

#include "app/application.h"
#include "app/color_module.h"
#include "app/sheets.h"
#include "devtools/creator/draft_board.h"
#include "devtools/creator/mark_palette.h"
#include "devtools/tool_controls.h"
#include "platform/dialogs.h"

#include <utility>

namespace quarvel {
namespace {

constexpr Size buttonSize = Size::square(70);
constexpr Duration buttonRest = 1000ms;

} // namespace

LevelCreator::LevelCreator(Application& app) : Scene(app.stage), app_(app), palette_(add<MarkPalette>()) {
    // Opened by its name, it has not come through the developer setting.
    app.isLevelEditor = true;
    // The palette has to exist by now, because the prompt's height depends on palette_.bottom().
    addCountScreen();
}

void LevelCreator::addCountScreen() {
    constexpr int fewestLevels = 2;
    constexpr int mostLevels = 5;
    constexpr float buttonStep = buttonSize.width + 20;

    const ScreenMetrics& screen = app_.screen;
    Text& prompt = countScreen_.add<Text>("How many levels you want to add to this Daily Level?",
                                          TextStyle{.font = "Roboto-Medium",
                                                    .size = 30,
                                                    .color = colorModule::textBrown2,
                                                    .wrapWidth = 0.8f * screen.visible.width()});
    prompt.setPosition(screen.center() - Vec2{0, 100});
    // On a low screen the palette reaches that far down.
    prompt.setY(std::max(prompt.y(), palette_.bottom() + 20 + prompt.height() / 2));

    // Centres the row of buttons: four of them, 90 apart, start 90 * 3 / 2 = 135 left of the
    // middle and end 135 right of it.
    Vec2 place{screen.center().x - buttonStep * (mostLevels - fewestLevels) / 2,
               prompt.bounds().bottom + 100};
    for (int count = fewestLevels; count <= mostLevels; ++count) {
        // The count also serves as the frame number in the sheet, as a digit does on the
        // DraftBoard.
        auto& button = countScreen_.add<TouchButton>(app_, numeros1Sheet, count, buttonSize);
        button.setPosition(place);
        button.onPress(toolButton(buttonRest), [this, count] { join(count); });
        place.x += buttonStep;
    }
}

void LevelCreator::join(int count) {
    // Stays hidden after a successful join, where the board takes its place. After a failure it
    // returns when the alert is answered, so that another count can be chosen.
    countScreen_.setVisible(false);
    auto draft = LevelDraft::join(count, app_.myModule.levels, app_.random);
    if (draft) {
        addBoardScreen(*std::move(draft));
        return;
    }
    app_.print("Database error: " + draft.error());
    app_.platform.dialogs.showAlert({"ERROR", "The levels could not be joined: " + draft.error(), {"OK"}},
                                    guard([this](int) { countScreen_.setVisible(true); }));
}

void LevelCreator::addBoardScreen(LevelDraft draft) {
    // The button below keeps a reference to this board and reads its draft at the time of the
    // press, so the board must stay in the scene as long as the button can be pressed.
    const DraftBoard& board = add<DraftBoard>(std::move(draft), palette_);

    const Rect& visible = app_.screen.visible;
    auto& checkButton = add<TouchButton>(app_, "assets/img/checkSelect.png", buttonSize);
    checkButton.setPosition(
        {visible.right - 50 - buttonSize.width / 2, visible.top + 30 + buttonSize.height / 2});
    checkButton.onPress(toolButton(buttonRest), [this, &board] { check(board.draft()); });
}

void LevelCreator::check(const LevelDraft& draft) {
    const auto mode = draft.mode();
    // No mode means neither gems nor fruits, or both. The draft is left as it is, so the marks can
    // be changed and checked again.
    if (!mode) {
        app_.platform.dialogs.showAlert(
            {"Oops",
             "There are not any gem or fruits created, or there are gems with fruits created.",
             {"OK"}},
            {});
        return;
    }
    // The level travels through myModule and not as an argument of gotoScene(), so both values are
    // stored before the scene changes.
    app_.myModule.chooseMode(*mode);
    app_.myModule.levelCreated = draft.levelCode();
    app_.scenes.gotoScene(sceneName::game, Transition::crossFade(0ms));
}

} // namespace quarvel
