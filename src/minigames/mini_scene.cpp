#include "minigames/mini_scene.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/texts/minimodule.h"
#include "app/widgets/header_bar.h"
#include "rules/text.h"

namespace quarvel {
namespace {

/// From the safe top to the middle of what the header holds.
constexpr float headerLine = 48;
constexpr float emblemSize = 45;
constexpr float emblemToBackButton = 60;
constexpr float backButtonExposure = 0.3f;

constexpr float iconSize = 95;
constexpr float iconGap = 100;
constexpr float headerToIcons = 200;

} // namespace

MiniScene::MiniScene(Application& app)
    : Scene(app.stage), app_(app),
      header_(add<HeaderBar>(app, HeaderOptions{.isCompactInLandscape = false})) {
    addBackButton();
    title_ = &header_.addTitle("");
    title_->setY(app.screen.safe.top + headerLine);
    addIcon("assets/img/mini1.png", -1, [this] { app_.scenes.gotoScene(sceneName::dosMil48); });
    addIcon("assets/img/mini2.png", 1, [this] { openCodeGame(); });
}

// The emblem takes the back button's usual place, and lights up with it.
void MiniScene::addBackButton() {
    TouchButton& back = header_.addLeftButton(GlobalFrame::back);
    Image& emblem = header_.add<Image>(globalSheet, GlobalFrame::emblem, Size::square(emblemSize));
    emblem.setPosition({back.x(), app_.screen.safe.top + headerLine});
    back.setPosition(emblem.position() + Vec2{emblemToBackButton, 0});
    back.onPress({.pressSound = std::nullopt,
                  .releaseSound = Sound::tapBttn1,
                  .exposure = backButtonExposure,
                  .onLight = [&emblem](bool isLit) { emblem.setExposure(isLit ? backButtonExposure : 0); }},
                 [this] { app_.scenes.gotoScene(sceneName::menu); });
}

// `side` is -1 for the left of the centre and 1 for the right.
void MiniScene::addIcon(std::string_view file, float side, Callback action) {
    auto& icon = add<TouchButton>(app_, file, Size::square(iconSize));
    icon.setPosition(
        {app_.screen.center().x + side * (iconGap + iconSize) / 2, header_.bottom() + headerToIcons});
    icon.onPress(
        {.pressSound = std::nullopt, .releaseSound = Sound::tapBttn1, .exposure = 0.4f, .rest = 200ms},
        std::move(action));
}

void MiniScene::openCodeGame() {
    const bool hasFinishedAGame = rules::split(app_.sceneVariables.secretCodeStr, ",").front() != "0";
    app_.scenes.gotoScene(hasFinishedAGame ? sceneName::secretCode : sceneName::howToSecret);
}

void MiniScene::changeLanguage() {
    title_->setText(minimodule::title[app_.lang()]);
}

} // namespace quarvel
