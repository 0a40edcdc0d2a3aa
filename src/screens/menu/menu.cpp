/*
 * Builds the menu once, as a centred column of buttons with further buttons around it, and
 * refreshes its texts and gems on each visit. The labels are created empty, and updateLanguage()
 * fills them when the scene is about to show or the language changes. A play button sets the mode
 * first and then changes the scene. The back key closes whatever is open before it asks to quit,
 * and isAskingToExit_ follows that question so that leaving the menu can take it away.
 */
#include "screens/menu/menu.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/store/reminder.h"
#include "app/store/share_app.h"
#include "app/widgets/header_bar.h"
#include "app/widgets/shadow_text.h"
#include "platform/dialogs.h"
#include "rules/text.h"
#include "screens/fit_alike.h"

#include <utility>

namespace quarvel {
namespace {

using rules::Mode;

Size modeButtonSize(const ScreenMetrics& screen) {
    // Keeps the proportions 270 to 80 at a height of 65, which gives a width of about 219 before
    // scaling.
    return Size{65.0f * 270 / 80, 65} * screen.pick(1.0f, 0.6f);
}

float modeLabelSize(const ScreenMetrics& screen) {
    return screen.pick(28, 16);
}

/// The buttons of the column sound when they are let go.
ButtonOptions columnButton(Duration rest) {
    return {.pressSound = std::nullopt,
            .releaseSound = Sound::tapBttn1,
            .exposure = 0.4f,
            .reach = 0.5f,
            .rest = rest};
}

} // namespace

Menu::Menu(Application& app) : Scene(app.stage), app_(app) {
    app.myModule.daily.beginDay();
    addColumn();
    addCornerButtons();
    // Added last, to lie over the column and the corner buttons. The dim layer is an argument, so
    // it is added before the panel and lies under it.
    settings_ = &add<SettingsPanel>(app, add<DimLayer>());
    app.languageChanged.listen(*this, [this](Language) { updateLanguage(); });
    requestNotificationPermission(app);
}

void Menu::willShow() {
    app_.adsModule.hideBanner();
    updateLanguage();
    const DailyChallenge& daily = app_.myModule.daily;
    // Read again on each visit, so that a gem won since the last one appears.
    dailyBlock_->showGems(daily.dailyJson.month(daily.dateToPlay()->year, daily.dateToPlay()->month).gems);
}

void Menu::willHide() {
    // The back key can ask to quit in the moment between a button's press and the scene change it starts;
    // that question would then stand over the next screen, whose buttons it would hide.
    if (std::exchange(isAskingToExit_, false))
        app_.myModule.clearPopup();
}

void Menu::onBackListener() {
    // One press closes one thing: the settings are tried only if there was no popup to clear, and
    // the question comes only if neither closed anything.
    if (!app_.myModule.clearPopup() && !settings_->closeTopmost())
        askToExit();
}

void Menu::addColumn() {
    const ScreenMetrics& screen = app_.screen;
    Group& column = add<Group>();
    float bottom = 0;
    // Rows are placed by their centres. An emblem of 110 without a gap gets y 55 and ends at 110;
    // a button 65 high after a gap of 45 then gets 187.5 and ends at 220.
    const auto stack = [&bottom](DisplayObject& row, float gap) {
        row.setY(bottom + gap + row.height() / 2);
        bottom = row.bounds().bottom;
    };
    const float gap = screen.pick(25, 10);

    stack(column.add<Image>(globalSheet, GlobalFrame::emblem, Size::square(screen.pick(110, 50))), 0);
    stack(addModeButton(column, Mode::classic), screen.pick(45, 14));
    stack(addModeButton(column, Mode::dynamic), gap);
    dailyBlock_ = &column.add<DailyBlock>(app_, modeButtonSize(screen) * screen.pick(0.9f, 1.0f));
    dailyBlock_->button().onPress(columnButton(200ms), [this] { enter(sceneName::dailyScene, Mode::daily); });
    stack(*dailyBlock_, gap);
    if (!app_.build.isWeb())
        stack(addMiniGamesButton(column), gap);
    // The rows run down from the column's origin, so half their total height is taken off to
    // centre them.
    column.setPosition(screen.center() - Vec2{0, bottom / 2});
}

TouchButton& Menu::addModeButton(Group& column, Mode mode) {
    const ScreenMetrics& screen = app_.screen;
    auto& button =
        column.add<TouchButton>(app_, globalSheet, GlobalFrame::modeButton, modeButtonSize(screen));
    button.onPress(columnButton(500ms), [this, mode, &button] { startMode(mode, button); });

    Text& label = button.add<Text>("", shadowText(modeLabelSize(screen), {.ink = ink::light}));
    label.place(anchor::left, {-button.width() / 4 + screen.pick(15, 8), 0});
    // The index must match the order of the words in language::modes, which updateLanguage() hands
    // out by position.
    modeLabels_[mode == Mode::classic ? 0 : 1] = &label;
    return button;
}

TouchButton& Menu::addMiniGamesButton(Group& column) {
    auto& button = column.add<TouchButton>(app_, "assets/img/secretBttn3.png", Size{264, 65});
    button.onPress(columnButton(200ms), [this] { app_.scenes.gotoScene(sceneName::miniScene); });
    miniGamesLabel_ = &button.addLabel("", shadowText(26, {.ink = ink::light}), 0.3f * button.width());
    return button;
}

void Menu::addCornerButtons() {
    const ScreenMetrics& screen = app_.screen;
    const Size size = Size::square(screen.pick(70, 35));
    const float margin = screen.pick(30, 15);
    const Rect area = layoutArea(screen).grown(-margin);
    float y = area.bottom - size.height / 2;

    TouchButton& help = addHelpButton();
    help.setPosition(screen.pick(Vec2{screen.center().x, y},
                                 Vec2{area.right - help.width() / 2, area.top + help.height() / 2}));
    // Help at the bottom centre can run into the settings button's corner. With help 230 wide and
    // corner buttons of 70, that happens when an area centred on the screen is narrower than 370;
    // settings and share then move to the top.
    const bool isCrowded = help.bounds().left < area.left + size.width;
    // An inset already keeps the buttons off the screen's edge, so the margin is added only where
    // there is none.
    if (isCrowded)
        y = screen.safe.top + (screen.insets.top == 0 ? margin : 0) + size.height / 2;

    auto& settings = add<TouchButton>(app_, globalSheet, GlobalFrame::menuSettings, size);
    settings.setPosition({area.left + size.width / 2, y});
    settings.onPress({.pressSound = Sound::tapBttn2, .delay = 0ms, .rest = 300ms},
                     [this] { settings_->open(); });

    // Share must stay the last button added here, since these builds skip the rest of the method.
    if (app_.build.isStorelessBuild())
        return;
    auto& share = add<TouchButton>(app_, globalSheet, GlobalFrame::share, size);
    share.setPosition({area.right - size.width / 2, y});
    share.onPress({.delay = 0ms}, [this] { shareApp(app_, ShareKind::social); });
}

TouchButton& Menu::addHelpButton() {
    const ScreenMetrics& screen = app_.screen;
    auto& button =
        add<TouchButton>(app_, "assets/img/playNextLevelBttn.png", Size{230, 55} * screen.pick(1.0f, 0.6f));
    button.onPress({.delay = 0ms, .rest = 200ms}, [this] { app_.scenes.gotoScene(sceneName::helpScene); });
    helpLabel_ = &button.addLabel("", shadowText(screen.pick(22, 12), {.ink = ink::darkest}), 20);
    return button;
}

void Menu::updateLanguage() {
    const ScreenMetrics& screen = app_.screen;
    const Language lang = app_.lang();
    const std::vector<std::string> modeNames = rules::split(language::modes[lang], " ");
    for (std::size_t index = 0; index < modeLabels_.size(); ++index)
        modeLabels_[index]->setText(modeNames[index]);
    // Runs after the new words are set, because they decide the size, and starts from the full
    // size again so that shorter words can grow back. A label starts 15 right of the button's
    // first quarter, so on a width of 219 this room of about 115 leaves 35 free at its end.
    fitAlike(modeLabels_, modeLabelSize(screen),
             {.width = 0.75f * modeButtonSize(screen).width - screen.pick(50, 25), .step = 1});

    dailyBlock_->updateLanguage(lang);
    if (miniGamesLabel_)
        miniGamesLabel_->setText(language::playText[lang]);
    helpLabel_->setText(language::helpCenter[lang]);
}

// The level limit is checked first, so a player past the last Dynamic level gets the alert and
// neither the tutorial nor an advert load. The interstitial is loaded only on the way to a game,
// not to the tutorial.
void Menu::startMode(Mode mode, TouchButton& button) {
    if (mode == Mode::dynamic && app_.myModule.progress.lastLevel[mode] >= lastDynamicLevel) {
        app_.platform.dialogs.showAlert(
            {"Update required!", std::string(language::updateRequired[app_.lang()]), {"GOT IT"}}, {});
        // No scene change follows here, so the button has to be made ready for another press.
        button.setActive(true);
    } else if (app_.sceneVariables.primeraVez) {
        enter(sceneName::tutorial, mode);
    } else {
        app_.myModule.siteAPI.loadInterstitial();
        enter(sceneName::game, mode);
    }
}

void Menu::enter(std::string_view scene, Mode mode) {
    // The mode is set before the scene changes, so that the next scene already finds it when it is
    // about to show.
    app_.myModule.chooseMode(mode);
    app_.scenes.gotoScene(scene);
}

void Menu::askToExit() {
    const language::ExitQuestion& words = language::exit[app_.lang()];
    // Serves both the cancel button and a popup cleared in another way, so the flag does not
    // outlast the question.
    const Callback answered = [this] { isAskingToExit_ = false; };
    const Callback quit = [this] {
        isAskingToExit_ = false;
        app_.platform.system.requestExit();
    };
    isAskingToExit_ = true;
    app_.myModule.muestraPopup({.title = "(o_o)",
                                .text = words.question,
                                .buttons = {{words.cancel, answered}, {words.quit, quit}},
                                .onCleared = answered});
}

} // namespace quarvel
