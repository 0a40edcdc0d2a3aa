#include "minigames/mini_scene.h"

#include "app/application.h"
#include "app/color_module.h"
#include "app/sheets.h"
#include "app/texts/minimodule.h"
#include "app/widgets/header_bar.h"
#include "engine/shapes.h"
#include "rules/code_stats.h"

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
/// From the centre line to an icon's centre.
constexpr float iconOffset = (iconGap + iconSize) / 2;

constexpr Size traySize{400, 205};
constexpr float trayRadius = 40;
constexpr float hollowSize = 135;
constexpr float hollowRadius = 30;
constexpr Color trayColor = Color::rgb(0x63361F);
constexpr Color rimColor = Color::rgb(0xE9A93F);
constexpr Color hollowColor = Color::rgb(0x432112);

} // namespace

MiniScene::MiniScene(Application& app)
    : Scene(app.stage), app_(app),
      header_(add<HeaderBar>(app, HeaderOptions{.isCompactInLandscape = false})) {
    addBackButton();
    title_ = &header_.addTitle("");
    title_->setY(app.screen.safe.top + headerLine);
    addTray();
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

// A dark board like the header, with a hollow for each icon, keeps the two from floating on the table.
void MiniScene::addTray() {
    Group& tray = add<Group>();
    tray.setPosition({app_.screen.center().x, header_.bottom() + headerToIcons});
    tray.add<RoundedRectangle>(traySize, trayRadius, colorModule::textBrown.withAlpha(0.25f)).setY(6);
    tray.add<RoundedRectangle>(traySize, trayRadius, trayColor).setStroke(rimColor, 4);
    for (const float side : {-1.0f, 1.0f}) {
        auto& hollow = tray.add<RoundedRectangle>(Size::square(hollowSize), hollowRadius, hollowColor);
        hollow.setX(side * iconOffset);
    }
}

// `side` is -1 for the left of the centre and 1 for the right.
void MiniScene::addIcon(std::string_view file, float side, Callback action) {
    auto& icon = add<TouchButton>(app_, file, Size::square(iconSize));
    icon.setPosition({app_.screen.center().x + side * iconOffset, header_.bottom() + headerToIcons});
    icon.onPress(
        {.pressSound = std::nullopt, .releaseSound = Sound::tapBttn1, .exposure = 0.4f, .rest = 200ms},
        std::move(action));
}

void MiniScene::openCodeGame() {
    const bool hasFinishedAGame = rules::CodeStats::parse(app_.sceneVariables.secretCodeStr).played > 0;
    app_.scenes.gotoScene(hasFinishedAGame ? sceneName::secretCode : sceneName::howToSecret);
}

void MiniScene::changeLanguage() {
    title_->setText(minimodule::title[app_.lang()]);
}

} // namespace quarvel
