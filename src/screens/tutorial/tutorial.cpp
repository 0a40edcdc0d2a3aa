/*
 * Runs the guided game as a scene and keeps its texts, add button and end screen in step with the
 * board. willShow() sets the words for the current language and calls restart(), which has the
 * board deal; the board then drives the scene through onStep, which leads to showStep(), and
 * onCleared, which leads to finish(). At the add step control passes to the player, whose press
 * goes through addNumbers() back to the board. From the end screen, replay leads to restart() and
 * play to leave(). stop() has to undo whatever any of these stages left running.
 */
#include "screens/tutorial/tutorial.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/texts/tutorialmodule.h"
#include "app/widgets/confetti.h"
#include "screens/tutorial/tutorial_lettering.h"

namespace quarvel {

Tutorial::Tutorial(Application& app) : Scene(app.stage), app_(app), run_(app.stage.timeline()) {
    const ScreenMetrics& screen = app.screen;
    auto& header = add<HeaderBar>(app);
    header.addCloseButton([this] { leave(); });
    title_ = &header.addTitle("");

    // The board must exist before the texts, separator and button are placed, because their
    // positions come from its row bounds and the separator's landscape width from its frame.
    const float top = screen.pick(screen.safe.top + 240, header.bottom() + header.bar().height() / 2);
    board_ = &add<GuidedBoard>(app, top,
                               GuideEvents{.onStep = [this](std::size_t step) { showStep(step); },
                                           .onCleared = [this] { finish(); }});
    const Rect& rows = board_->rowBounds();
    const float textsTop = rows.bottom + screen.pick(130, 80);
    // Halfway between the lower edge of the board's window, which reaches 5 below the rows, and
    // the texts. In portrait with rows.bottom at 420, textsTop is 550 and y is (425 + 550) / 2 + 5
    // = 492.5.
    const Vec2 between{rows.center().x, (rows.bottom + 5 + textsTop) / 2 + screen.pick(5, -5)};
    addStepTexts(textsTop);
    addSeparator(between);
    addAddButton(between);

    confetti_ = &add<Container>(Size{5, 3} * board_->tileSize());
    confetti_->setPosition(rows.center());
    endScreen_ = &add<TutorialEndScreen>(app, EndScreenOptions{.board = rows,
                                                               .buttonsY = between.y - screen.pick(0, 12),
                                                               .onPlay = [this] { leave(); },
                                                               .onReplay = [this] { restart(); }});
    hand_ = &add<HandPointer>();
}

// The words are set here and not in the constructor, so a language chosen between two visits is
// picked up.
void Tutorial::willShow() {
    title_->setText(tutorialmodule::howTo[app_.lang()]);
    endScreen_->changeLanguage(app_.lang());
    restart();
}

void Tutorial::didHide() {
    stop();
}

void Tutorial::addStepTexts(float top) {
    stepTitle_ = &add<Text>("", tutorialLettering::title(app_.screen));
    stepTitle_->place(anchor::top, {app_.screen.center().x, top});
    stepBody_ = &add<Text>("", tutorialLettering::body(app_.screen));
    stepBody_->place(anchor::top, stepTitle_->position());
}

void Tutorial::addSeparator(Vec2 center) {
    const Size size = app_.screen.pick(Size{360, 8}, Size{board_->frameSize().width - 10, 4});
    separator_ = &add<Image>("assets/img/textsLine.png", size);
    separator_->setPosition(center);
}

void Tutorial::addAddButton(Vec2 center) {
    addButton_ = &add<TouchButton>(app_, bttnsSheet, ItemFrame::add, Size::square(app_.screen.pick(80, 50)));
    addButton_->setPosition(center);
    const auto light = [this](bool isLit) {
        addButton_->face().setFrame(isLit ? ItemFrame::addPressed : ItemFrame::add);
    };
    addButton_->onPress({.pressSound = Sound::tapCell,
                         .exposure = 0,
                         .delay = 0ms,
                         .rest = untilReactivated,
                         .onLight = light},
                        [this] { addNumbers(); });
}

void Tutorial::restart() {
    stop();
    addButton_->setAlpha(0);
    // A press leaves the button at rest until it is reactivated, so without this a second run
    // could not get past the add step.
    addButton_->setActive(true);
    // The run before may have ended with the separator faded out and, after finish(), with the
    // step texts hidden.
    run_.animate(*separator_).to({.alpha = 1}, 100ms);
    stepTitle_->setVisible(true);
    stepBody_->setVisible(true);
    // Comes last, because it calls showStep(0) before it returns.
    board_->createPuzzle();
}

void Tutorial::stop() {
    run_.cancelAll();
    board_->stop();
    hand_->stop();
    endScreen_->setAlpha(0);
}

void Tutorial::showStep(std::size_t step) {
    // The script reports steps 0 to 5, so each language needs six entries.
    const TitledText& words = tutorialmodule::steps[app_.lang()][step];
    stepTitle_->setText(words.title);
    stepBody_->setText(words.text);
    // Placed after the title's text is set, since a title that wraps onto more lines pushes the
    // body down.
    stepBody_->setY(stepTitle_->bounds().bottom + tutorialLettering::gap(app_.screen));
    if (step == GuidedBoard::addStep)
        offerAddButton();
}

void Tutorial::offerAddButton() {
    run_.animate(*separator_).to({.alpha = 0}, 50ms);
    // The hand starts when the fade is done. Its point is 64 below the button's position for a
    // button 80 high.
    run_.animate(*addButton_).to({.alpha = 1}, 300ms).call([this] {
        hand_->tapTwice(addButton_->position() + Vec2{0, 0.8f * addButton_->height()});
        // The hand reaches down over the step's title, which must stay readable.
        stepTitle_->toFront();
        stepBody_->toFront();
    });
}

void Tutorial::addNumbers() {
    // The button may still be fading in, with the hand to follow.
    run_.cancelAll();
    // Cancelling the run keeps a hand that has not started from appearing; this stops one that is
    // already tapping.
    hand_->stop();
    run_.animate(*addButton_).wait(100ms).to({.alpha = 0}, 100ms);
    run_.animate(*separator_).wait(100ms).to({.alpha = 1}, 100ms);
    // The add step's text stays until the board shows the next pair and reports step 5.
    board_->addNumbers();
}

void Tutorial::finish() {
    showConfetti();
    // Later on the file may hold a Classic board that the player is in the middle of.
    if (app_.sceneVariables.primeraVez)
        app_.myModule.saves.clearBoard(rules::Mode::classic);
    // Who has played it to the end is no new player, even when the game ends before the board is shown; that
    // board is then a new level, as it would have been.
    app_.sceneVariables.primeraVez = false;
    // Saves after the flag has changed, so that the save sees the new value.
    app_.saveProgress();
    run_.animate(*separator_).to({.alpha = 0}, 30ms);
    run_.animate(*endScreen_).to({.alpha = 1}, 200ms);
    stepTitle_->setVisible(false);
    stepBody_->setVisible(false);
}

void Tutorial::showConfetti() {
    Rect area = confetti_->localBounds();
    // The shower starts at the top of the rows' area but falls well below it: for a screen 400
    // wide the bottom lies at 600 in the container's own coordinates.
    area.bottom = 1.5f * app_.screen.visible.width();
    confetti_->add<ConfettiShower>(ShowerOptions{.area = area,
                                                 .fallTimes = {4000ms, 5000ms},
                                                 .duration = 4500ms,
                                                 .fadeDelay = 20ms,
                                                 .fadeTime = 1000ms},
                                   app_.random);
}

// Serves both the close button and the play button. Leaving before the board is cleared skips
// finish(), so primeraVez and the saved board stay as they were.
void Tutorial::leave() {
    app_.myModule.siteAPI.loadInterstitial();
    app_.scenes.gotoScene(sceneName::game);
}

} // namespace quarvel
