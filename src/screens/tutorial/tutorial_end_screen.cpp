/*
 * Builds the closing message, two buttons and an illustrated tip, and lays the tip out anew for
 * each language. The constructor creates the texts empty, so changeLanguage() has to run before
 * the screen is shown; it fills them in and then calls layOutTips(), because the positions depend
 * on the sizes of the finished texts. The buttons hand their presses straight to the callbacks in
 * EndScreenOptions.
 */
#include "screens/tutorial/tutorial_end_screen.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/texts/tutorialmodule.h"
#include "screens/tutorial/tutorial_lettering.h"

namespace quarvel {
namespace {

/// The picture of two rows, with an arrow at each of the two numbers that it joins.
Group& addTipPicture(Group& parent, const ScreenMetrics& screen) {
    const float width = std::min(screen.pick(360, 270), screen.safe.width() - 10);
    // The height follows the width in the ratio 149 to 577. With a safe width of 340 in portrait,
    // the width is 330 and the height about 85.
    Group& picture = parent.add<Group>(Size{width, width * 149 / 577});
    picture.add<Image>("assets/img/tipImg.png", picture.size());

    const Size arrow = Size::square(screen.pick(30, 21));
    // An offset from the picture's centre. At a width of 360 in portrait it is 112.5 to the right
    // and about 64.5 down; multiplied by -1 it puts the other arrow at the upper left.
    const Vec2 lowerArrow{0.3125f * width, picture.height() / 2 + 3 + arrow.height / 2};
    picture.add<Image>("assets/img/downArrow.png", arrow).setPosition(lowerArrow * -1);
    picture.add<Image>("assets/img/upArrow.png", arrow).setPosition(lowerArrow);
    return picture;
}

} // namespace

// The labels are references filled by addButton(), which reads app_, so app_ must stay declared
// before them.
TutorialEndScreen::TutorialEndScreen(Application& app, const EndScreenOptions& options)
    : Group(app.stage), app_(app),
      message_(add<Text>("", shadowText(app.screen.pick(30, 18), {.wrapWidth = app.screen.visible.width() -
                                                                               app.screen.pick(20, 10)}))),
      playLabel_(addButton(1, options.buttonsY, 100ms, options.onPlay)),
      replayLabel_(addButton(-1, options.buttonsY, 0ms, options.onReplay)), tips_(add<Group>()) {
    message_.setPosition(options.board.center());
    message_.shrinkToFit({.width = options.board.width(), .step = 1});
    addTips();
}

void TutorialEndScreen::changeLanguage(Language lang) {
    const tutorialmodule::EndScreen& words = tutorialmodule::final[lang];
    message_.setText(words.message);
    playLabel_.setText(words.play);
    replayLabel_.setText(words.replay);
    tipsTitle_->setText(std::string(tutorialmodule::tipsTitle[lang]) + ":");
    tipsText_->setText(tutorialmodule::tips[lang]);
    layOutTips();
}

Text& TutorialEndScreen::addButton(float side, float y, Duration rest, Callback action) {
    const ScreenMetrics& screen = app_.screen;
    auto& button = add<TouchButton>(app_, globalSheet, GlobalFrame::tutorialButton,
                                    Size{177, 65} * screen.pick(1.0f, 0.5f));
    // Each button stands half its width plus a margin from the centre: 88.5 + 15 = 103.5 in
    // portrait, which leaves 30 between the two.
    button.setPosition({screen.center().x + side * (button.width() / 2 + screen.pick(15, 8)), y});
    button.onPress({.exposure = 0.2f, .delay = 0ms, .rest = rest}, std::move(action));
    return button.addLabel("", shadowText(screen.pick(22, 11)), 10);
}

void TutorialEndScreen::addTips() {
    const ScreenMetrics& screen = app_.screen;
    tipsTitle_ = &tips_.add<Text>("", tutorialLettering::title(screen));
    tipsTitle_->setAnchor(anchor::top);
    underline_ = &tips_.add<Image>("assets/img/verticalBorde.png", Size{2, 0});
    // The image is a vertical line turned on its side, so its height is the length of the
    // underline. It stays 0 until layOutTips() measures the title.
    underline_->setRotation(90);
    tipsText_ = &tips_.add<Text>("", tutorialLettering::body(screen));
    tipsText_->setAnchor(anchor::top);
    picture_ = &addTipPicture(tips_, screen);
}

void TutorialEndScreen::layOutTips() {
    // The lower arrow hangs 3 + 30 = 33 below the tip's image in portrait, which is less than this
    // margin.
    constexpr float bottomMargin = 35;
    const ScreenMetrics& screen = app_.screen;
    underline_->setHeight(tipsTitle_->layout().widestLine);
    underline_->setY(tipsTitle_->height());
    tipsText_->setY(underline_->y() + tutorialLettering::gap(screen));
    picture_->setY(tipsText_->bounds().bottom + screen.pick(40, 24) + picture_->height() / 2);

    const float height = picture_->bounds().bottom + bottomMargin;
    // Both buttons share one y and one size, so the play button speaks for the two.
    const float buttonsBottom = playLabel_.parent()->bounds().bottom;
    // Centres the block between the buttons and the safe bottom. With those at 500 and 900 and a
    // height of 300, it starts at 550 and ends at 850, 50 from either.
    tips_.setPosition({screen.center().x, (buttonsBottom + screen.safe.bottom - height) / 2});
}

} // namespace quarvel
