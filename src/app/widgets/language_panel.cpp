/*
 * Shows the languages as a scrolling list in a sliding popup and applies the chosen one on OK. A
 * tap on a row or its radio button only goes through mark(), which records the choice and moves a
 * single marker picture onto that row. OK then sets the language, saves the progress and closes
 * the panel after a short delay. The rows are built once in the constructor, and open() resets the
 * mark, the title and the scroll position.
 */
#include "app/widgets/language_panel.h"

#include "app/application.h"
#include "app/sheets.h"
#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"
#include "engine/shapes.h"

#include <vector>

namespace quarvel {
namespace {

constexpr Duration closingDelay = 100ms;

// Only the inset is given a fixed height in portrait. The frame, whose height goes to
// SlidingPopup, stays as it was.
PanelLayout listLayout(const ScreenMetrics& screen) {
    PanelLayout layout = PanelLayout::on(screen);
    if (!screen.isLandscape())
        layout.inset.bottom = layout.inset.top + 392;
    return layout;
}

float rowPitch(const ScreenMetrics& screen) {
    return screen.pick(80, 40);
}

std::vector<Language> writableLanguages(const Application& app) {
    std::vector<Language> writable(languages.begin(), languages.end());
    if (app.isBitmapFont)
        std::erase_if(writable, [](Language language) { return !hasBitmapGlyphs(language); });
    return writable;
}

} // namespace

LanguagePanel::LanguagePanel(Application& app, DimLayer& dimLayer, const LanguagePanelOptions& options)
    : SlidingPopup(app.stage, dimLayer, listLayout(app.screen).frame.height()), app_(app),
      panel_(add<Panel>(app, listLayout(app.screen), GlobalFrame::tallInnerPanel, app.screen.pick(25, 16))),
      list_(panel_.add<ScrollView>(panel_.inset().grown(-2.5f))), marked_(app.lang()) {
    // Held in a local variable because addRows() takes a span, which does not keep the languages
    // alive.
    const std::vector<Language> writable = writableLanguages(app);
    addRows(options.offered.empty() ? writable : options.offered);
    // Added after the rows so that it is drawn over their radio pictures, and to the list's
    // content so that it scrolls along with them.
    marker_ =
        &list_.content().add<Image>(globalSheet, GlobalFrame::radioOn, Size::square(rowPitch(app.screen)));
    addMoreSign();
    addOkButton(options.commitDelay);
    panel_.addCloseButton(options.closeMargin, [this] { cancel(); });
}

void LanguagePanel::open() {
    // A call while the panel is open or still sliding is ignored, since showHideGroup() toggles.
    if (!isClosed())
        return;
    panel_.title().setText(language::languageText[app_.lang()]);
    // Drops a mark left from an earlier visit that was closed without OK.
    mark(app_.lang());
    list_.scrollTo(0);
    refreshMoreSign();
    showHideGroup();
}

void LanguagePanel::cancel() {
    if (isOpen())
        showHideGroup();
}

void LanguagePanel::addRows(std::span<const Language> rows) {
    const float pitch = rowPitch(app_.screen);
    float top = 0;
    // With a pitch of 80 the rows are centred at 40, 120, 200 and so on, and three of them make a
    // scroll height of 240. The last row gets no divider.
    for (const Language language : rows) {
        addRow(language, top + pitch / 2, language != rows.back());
        top += pitch;
    }
    list_.setScrollHeight(top);
}

// The list's edge falls between two rows, so nothing else shows that it goes on.
void LanguagePanel::addMoreSign() {
    const float side = app_.screen.pick(11, 6);
    moreSign_ = &panel_.add<Polygon>(std::vector<Vec2>{{-side, -side}, {side, -side}, {0, 0}},
                                     colorModule::textBrownShadow);
    moreSign_->setPosition({panel_.inset().center().x, panel_.inset().bottom - side / 2});
    list_.events().listen(*this, [this](ScrollEvent) { refreshMoreSign(); });
}

void LanguagePanel::refreshMoreSign() {
    // Hidden once no more than half a row is left below: at a pitch of 80, a remainder of 41 still
    // shows the sign and 40 does not.
    moreSign_->setVisible(list_.maxScrollDistance() - list_.scrollDistance() > rowPitch(app_.screen) / 2);
}

void LanguagePanel::addRow(Language language, float y, bool hasDivider) {
    const ScreenMetrics& screen = app_.screen;
    const float pitch = rowPitch(screen);
    const float insetWidth = panel_.inset().width();
    Group& row = list_.content().add<Group>(Size{list_.width(), pitch});
    row.place(anchor::left, {0, y});
    row.onTap([this, language] {
        app_.audioModule.play(Sound::tapCell);
        mark(language);
    });

    row.add<Text>(language::lang[language], shadowText(screen.pick(20, 12), {.ink = ink::plainLight}))
        .place(anchor::left, {screen.pick(20, 10), 0});
    auto& radio = row.add<TouchButton>(app_, globalSheet, GlobalFrame::radioOff, Size::square(pitch));
    radio.setX(insetWidth - screen.pick(50, 25));
    radio.onPress({.pressSound = Sound::tapCell, .exposure = 0, .delay = 0ms, .rest = 0ms},
                  [this, language] { mark(language); });
    // The row's origin lies at the left edge of the content at height y, so the radio's own x
    // together with y is its place in the content, where the marker lives.
    radioPlaces_[language] = {radio.x(), y};

    if (hasDivider) {
        row.add<Image>("assets/img/divider3.png", screen.pick(Size{308, 4}, Size{insetWidth - 10, 3}))
            .setPosition({list_.width() / 2, pitch / 2});
    }
}

void LanguagePanel::addOkButton(Duration commitDelay) {
    const ScreenMetrics& screen = app_.screen;
    auto& ok = panel_.add<TouchButton>(app_, globalSheet, GlobalFrame::wideButton,
                                       Size{260, 65} * screen.pick(1.0f, 0.7f));
    ok.setPosition({screen.center().x, panel_.inset().bottom + 14 + ok.height() / 2});
    ok.addLabel(language::ok, shadowText(screen.pick(23, 16)));

    const auto commit = [this, commitDelay] {
        // The marked language is copied at the release, so marking another row during the delay
        // does not alter what is set.
        after(commitDelay,
              [this, chosen = marked_] {
                  app_.setLanguage(chosen);
                  app_.saveProgress();
                  panel_.title().setText(language::languageText[chosen]);
              })
            .wait(closingDelay)
            .call([this] {
                app_.audioModule.play(Sound::closePopup);
                // The new language is already set here, so this only closes the panel, and does
                // nothing if it is no longer open.
                cancel();
            });
    };
    ok.onPress({.exposure = 0.2f, .accepts = [this] { return isOpen(); }, .onRelease = commit}, {});
}

// A language without a row, such as a current one that is not offered, hides the marker but stays
// in marked_, so OK sets it again.
void LanguagePanel::mark(Language language) {
    marked_ = language;
    const auto place = radioPlaces_.find(language);
    marker_->setVisible(place != radioPlaces_.end());
    if (marker_->isVisible())
        marker_->setPosition(place->second);
}

} // namespace quarvel
