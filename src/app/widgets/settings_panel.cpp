/*
 * Builds the settings popup row by row and keeps its words and its sound switch in step with the
 * game. Each text is listed with a function that gives its wording in a language, and refresh()
 * goes through that list at each opening and each language change. Closing runs through close(),
 * which hands any further work to the end of the slide. With pause actions present, the same
 * slides also tell the play scene when to pause and resume.
 */
#include "app/widgets/settings_panel.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/widgets/shadow_text.h"

#include <string>

namespace quarvel {
namespace {

using language::SettingsTexts;

constexpr Size switchSize{103, 52};
constexpr Size rowButtonSize{108, 50};
constexpr float pauseButtonHeight = 65;
/// The high scores open while the panel is still on its way out.
constexpr Duration scoresDelay = 200ms;

float controlScale(const ScreenMetrics& screen) {
    return screen.pick(1.0f, 0.6f);
}

Size iconSize(const ScreenMetrics& screen) {
    return Size::square(screen.pick(50, 28));
}

float closeMargin(const ScreenMetrics& screen) {
    return screen.pick(10, 5);
}

// The two modes set different fields, and those left out keep the defaults of
// LanguagePanelOptions.
LanguagePanelOptions languageOptions(const SettingsOptions& options, const ScreenMetrics& screen) {
    if (options.pause)
        return {.offered = options.offeredLanguages, .commitDelay = 100ms};
    return {.offered = options.offeredLanguages, .closeMargin = closeMargin(screen)};
}

} // namespace

// The panel is a child of the popup and slides with it. The language panel belongs to the outer
// group instead, so it stays put when the popup moves. Its dim layer is an argument of the call
// that adds it, and is therefore added first. The initialiser of panel_ reads pause_ and popup_,
// which must stay declared before it.
SettingsPanel::SettingsPanel(Application& app, DimLayer& dimLayer, const SettingsOptions& options)
    : Group(app.stage), app_(app), pause_(options.pause),
      popup_(add<SlidingPopup>(dimLayer, PanelLayout::on(app.screen).frame.height())),
      panel_(popup_.add<Panel>(app, PanelLayout::on(app.screen),
                               pause_ ? GlobalFrame::innerPanel : GlobalFrame::tallInnerPanel,
                               app.screen.pick(25, 16))),
      languagePanel_(add<LanguagePanel>(app, add<DimLayer>(), languageOptions(options, app.screen))) {
    word(panel_.title(), pause_ ? &SettingsTexts::gameTitle : &SettingsTexts::menuTitle);
    addSoundRow();
    addLanguageRow();
    addScoresRow();
    if (pause_)
        addPauseButtons();
    else
        addVersionLine();
    panel_.addCloseButton(closeMargin(app.screen), [this] { close(); });
    closeOnTapOutside(dimLayer, options.earlyTap);
    // refresh() uses soundSwitch_ without a check, so addSoundRow() must have run before anything
    // can call it.
    app.languageChanged.listen(*this, [this](Language) { refresh(); });
}

void SettingsPanel::open() {
    if (!isClosed())
        return;
    // Nothing here listens for changes of the sound setting, so the switch is brought up to date
    // before it comes into view.
    refresh();
    // A tap beside the panel during the last slide out can have left this set, and the panel would
    // then close as soon as it arrived.
    closesOnArrival_ = false;
    popup_.showHideGroup([this] {
        if (pause_)
            pause_->onPaused();
        // The popup has ended its slide by now, so close() is accepted. As onPaused has already
        // run, the onResumed of this closing comes after it.
        if (closesOnArrival_)
            close();
    });
}

bool SettingsPanel::closeTopmost() {
    if (isClosed())
        return false;
    if (languagePanel_.isClosed())
        close();
    else
        languagePanel_.cancel();
    // Also true when close() has refused because the popup is moving: there was something to
    // close, even if it stays for now.
    return true;
}

void SettingsPanel::addSoundRow() {
    Image& icon = panel_.add<Image>(globalSheet, GlobalFrame::soundIcon, iconSize(app_.screen));
    const Vec2 place = addRow(0, icon, &SettingsTexts::soundRow);
    soundSwitch_ = &panel_.add<TouchButton>(app_, globalSheet, GlobalFrame::switchOn,
                                            switchSize * controlScale(app_.screen));
    soundSwitch_->setPosition(place);
    // Without delay or rest the switch acts within the release and can be flipped again at once.
    // The new frame set by refresh() shows the change, so no exposure is needed.
    soundSwitch_->onPress({.pressSound = Sound::switchSound, .exposure = 0, .delay = 0ms, .rest = 0ms},
                          [this] {
                              app_.audioModule.setSoundOn(!app_.sceneVariables.soundIndex);
                              app_.saveProgress();
                              refresh();
                          });
}

void SettingsPanel::addLanguageRow() {
    Image& icon = panel_.add<Image>(globalSheet, GlobalFrame::languageIcon, iconSize(app_.screen));
    addRowButton(addRow(1, icon, &SettingsTexts::languageRow), &SettingsTexts::languageButton, [this] {
        // The action comes 100ms after the release, and in that time a tap beside the panel may
        // have started to close it. The language panel must not open over a popup that is leaving.
        if (!popup_.isOpen())
            return;
        app_.audioModule.play(Sound::tapBttn2);
        languagePanel_.open();
    });
}

void SettingsPanel::addScoresRow() {
    Image& icon = panel_.add<Image>("assets/img/scoreIcon.png", iconSize(app_.screen));
    addRowButton(addRow(2, icon, &SettingsTexts::scoresRow), &SettingsTexts::scoresButton, [this] {
        // The timer starts along with the slide, not after it, and only if close() was accepted.
        // Of a slide of 300ms, 100ms are then still to go.
        if (close())
            after(scoresDelay, [this] { app_.scenes.gotoScene(sceneName::scoreScene); });
    });
}

// Reads pause_ without a check, so it may be called only when the pause actions were given.
void SettingsPanel::addPauseButtons() {
    const ButtonOptions options{.exposure = 0.2f, .rest = 300ms};

    const auto menu = panel_.addMenuButton(pauseButtonHeight);
    // These captions come from another table than the one word() reads, so they are listed with
    // wordings of their own.
    texts_.emplace_back(&menu.caption, [](Language lang) { return language::settLabel[lang].menu; });
    menu.button.onPress(options, [this] { close(pause_->onMenu); });

    const auto restart = panel_.addRestartButton(pauseButtonHeight);
    texts_.emplace_back(&restart.caption, [](Language lang) { return language::settLabel[lang].restart; });
    restart.button.onPress(options, [this] {
        // onRestartChosen runs as the slide begins, onResumed and then onRestart at its end. If
        // close() refuses, none of them runs.
        if (close(pause_->onRestart))
            pause_->onRestartChosen();
    });
}

void SettingsPanel::addVersionLine() {
    const std::string version(app_.build.isWeb() ? "1.0.0" : config::version);
    panel_.add<Text>("v. " + version, shadowText(app_.screen.pick(16, 10)))
        .place(anchor::bottom, {panel_.frame().center().x, panel_.frame().bottom - 15});
}

// Row centres lie 45, 125 and 205 below the top of the inset in portrait, and 25, 65 and 105 in
// landscape. The returned point is the centre of a control as wide as the switch, 15 from the
// right edge; the wider row buttons share that centre and reach 2.5 farther in portrait.
Vec2 SettingsPanel::addRow(int number, Image& icon, SettingsPhrase label) {
    const ScreenMetrics& screen = app_.screen;
    const Rect& inset = panel_.inset();
    const float pitch = screen.pick(80, 40);
    const float y = inset.top + screen.pick(45, 25) + pitch * static_cast<float>(number);
    const Vec2 control{inset.right - 15 - switchSize.width * controlScale(screen) / 2, y};
    icon.setPosition({inset.left + screen.pick(45, 26), y});

    Text& text = panel_.add<Text>("", shadowText(screen.pick(20, 12), {.ink = ink::plainLight}));
    text.place(anchor::left, {icon.bounds().right + 15, y});
    // The label ends 5 before a row button, even in the sound row with its narrower switch. With
    // an inset 334 wide in portrait, the text starts at 85 and the button at 213.5, which leaves
    // 123.5.
    text.shrinkToFit(
        {.width = control.x - rowButtonSize.width * controlScale(screen) / 2 - 5 - text.x(), .step = 1});
    word(text, label);

    panel_.add<Image>("assets/img/divider3.png", screen.pick(Size{308, 4}, Size{inset.width() - 10, 3}))
        .setPosition({inset.center().x, y + pitch / 2});
    return control;
}

void SettingsPanel::addRowButton(Vec2 place, SettingsPhrase label, Callback action) {
    const ScreenMetrics& screen = app_.screen;
    auto& button = panel_.add<TouchButton>(app_, globalSheet, GlobalFrame::rowButton,
                                           rowButtonSize * controlScale(screen));
    button.setPosition(place);
    button.onPress({.rest = 300ms}, std::move(action));
    word(button.addLabel("", shadowText(screen.pick(20, 11)), screen.pick(30, 13)), label);
}

void SettingsPanel::closeOnTapOutside(DimLayer& dimLayer, EarlyTap earlyTap) {
    dimLayer.onTapBeside([this, earlyTap] {
        // close() refuses during a slide either way, but the flag is read only at the end of a
        // slide in; open() clears it before the next one.
        if (!close())
            closesOnArrival_ = earlyTap == EarlyTap::closesOnArrival;
    });
}

// Refuses while either panel moves, so that of two buttons pressed in quick succession only one acts.
bool SettingsPanel::close(Callback then) {
    if (!popup_.isOpen() || !languagePanel_.isClosed())
        return false;
    // The callback runs long after this call has returned, so the lambda owns it.
    return popup_.showHideGroup([this, then = std::move(then)] {
        if (pause_)
            pause_->onResumed();
        if (then)
            then();
    });
}

// Only lists the text, which stays empty until the next refresh(). The member pointer picks the
// same phrase from the entry of whichever language is asked for.
void SettingsPanel::word(Text& text, SettingsPhrase phrase) {
    texts_.emplace_back(&text, [phrase](Language lang) { return language::paused[lang].*phrase; });
}

void SettingsPanel::refresh() {
    for (const auto& [text, wording] : texts_)
        text->setText(wording(app_.lang()));
    soundSwitch_->face().setFrame(app_.sceneVariables.soundIndex ? GlobalFrame::switchOn
                                                                 : GlobalFrame::switchOff);
}

} // namespace quarvel
