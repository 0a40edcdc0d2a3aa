/*
 * Keeps two scroll pages in the same area, one for the list and one for a single answer, and shows
 * one of them at a time. Each visit builds the list again in the current language; a tap on a row
 * fills the answer page and switches to it. Both pages grow downwards, with the lower edge of one
 * item as the start of the next. The back button returns from an answer to the list, and from the
 * list to the previous scene.
 */
#include "screens/help/help_scene.h"

#include "app/application.h"
#include "app/texts/language.h"
#include "app/widgets/shadow_text.h"

namespace quarvel {
namespace {

/// The room that a divider takes above the first question.
constexpr float dividerRoom = 6;
/// In landscape the list, and the second answer, scroll over at least this many screen heights.
constexpr float landscapeListHeight = 1.7f;
constexpr float landscapeLongAnswerHeight = 2;

float columnWidth(const ScreenMetrics& screen) {
    return std::min(500.0f, screen.safe.width() - 40);
}

/// Above and below every question and paragraph.
float gap(const ScreenMetrics& screen) {
    return screen.pick(20, 14);
}

TextStyle proseStyle(const Application& app, float wrapWidth) {
    TextStyle style = shadowText(app.screen.pick(app.build.isWeb() ? 25 : 22, 18),
                                 {.align = Align::left, .wrapWidth = wrapWidth});
    // Without the bitmap font a font is named here; with it, the style keeps what shadowText gave
    // it.
    if (!app.isBitmapFont)
        style.font = "Roboto-Medium";
    return style;
}

DisplayObject& addParagraph(Group& page, const Application& app, std::string_view paragraph) {
    if (helpSceneModule::isPicture(paragraph))
        return page.add<Image>("assets/img/helpCenter2.png", Size{300, 166} * app.screen.pick(1.0f, 0.7f));
    return page.add<Text>(paragraph, proseStyle(app, columnWidth(app.screen)));
}

} // namespace

// The members are initialised in the order of their declaration, and addPage() reads
// header_.bottom(), so app_ and header_ must stay declared before the two pages.
HelpScene::HelpScene(Application& app)
    : Scene(app.stage), app_(app), header_(add<HeaderBar>(app)),
      back_(header_.addBackButton([this] { goBack(); })), title_(header_.addTitle("")), questions_(addPage()),
      answer_(addPage()) {}

void HelpScene::willShow() {
    title_.setText(language::helpCenter[app_.lang()]);
    listQuestions();
    showOnly(questions_);
}

ScrollView& HelpScene::addPage() {
    const Rect& visible = app_.screen.visible;
    return add<ScrollView>(
        Rect{visible.left, header_.bottom() + 50, visible.right, layoutArea(app_.screen).bottom});
}

void HelpScene::listQuestions() {
    const ScreenMetrics& screen = app_.screen;
    questions_.content().clear();
    float bottom = dividerRoom;
    for (const helpSceneModule::Entry& entry : helpSceneModule::entries) {
        // The first row starts at 6 and its divider lies at 3; each later divider lies 3 above its
        // row's top, inside the lower gap of the row before.
        addDivider(bottom - dividerRoom / 2);
        bottom = addQuestion(entry, bottom);
    }
    addDivider(bottom + dividerRoom / 2);

    const float leastHeight = screen.isLandscape() ? landscapeListHeight * screen.visible.height() : 0;
    questions_.setScrollHeight(std::max(bottom + dividerRoom, leastHeight));
    // The reader's place in the list is kept, but cut back in case the rebuilt list is shorter.
    questions_.scrollTo(std::min(questions_.scrollDistance(), questions_.maxScrollDistance()));
}

float HelpScene::addQuestion(const helpSceneModule::Entry& entry, float top) {
    const float column = columnWidth(app_.screen);
    // The size stays empty until the wrapped text below has told its height: with a gap of 20, a
    // text 30 high makes a row of 70.
    auto& row = questions_.content().add<TouchButton>(app_, Size{});
    Text& text = row.add<Text>(entry.question[app_.lang()], proseStyle(app_, column - 30));
    text.place(anchor::left, {-column / 2, 0});
    Image& arrow = row.add<Image>("assets/img/upArrow.png", Size::square(25));
    arrow.setX(text.bounds().right + 23);
    arrow.setRotation(90);

    row.setSize({questions_.width(), text.height() + 2 * gap(app_.screen)});
    row.setPosition({row.width() / 2, top + row.height() / 2});
    // The capture refers to the element of helpSceneModule::entries itself, not to a copy;
    // openAnswer() compares its address.
    row.onPress({.pressSound = std::nullopt, .exposure = 0, .delay = 0ms, .rest = 200ms},
                [this, &entry] { openAnswer(entry); });
    return row.bounds().bottom;
}

void HelpScene::addDivider(float y) {
    const Size size{questions_.width(), app_.screen.pick(6, 4)};
    questions_.content().add<Image>("assets/img/dividerScores.png", size).setPosition({size.width / 2, y});
}

void HelpScene::openAnswer(const helpSceneModule::Entry& entry) {
    const ScreenMetrics& screen = app_.screen;
    answer_.content().clear();
    float bottom = 0;
    for (const Phrase& words : entry.answer[app_.lang()]) {
        DisplayObject& paragraph = addParagraph(answer_.content(), app_, words);
        // Each paragraph has a gap on both sides, so with a gap of 20 two neighbours stand 40
        // apart.
        paragraph.place(anchor::top, {answer_.width() / 2, bottom + gap(screen)});
        bottom = paragraph.bounds().bottom + gap(screen);
    }
    if (screen.isLandscape() && &entry == &helpSceneModule::entries[1])
        bottom = std::max(bottom, landscapeLongAnswerHeight * screen.visible.height());
    answer_.setScrollHeight(bottom);
    // The page is shared by all answers, so without this one could open where the last was left.
    answer_.scrollTo(0);
    showOnly(answer_);
}

void HelpScene::showOnly(const ScrollView& page) {
    questions_.setVisible(&page == &questions_);
    answer_.setVisible(&page == &answer_);
}

void HelpScene::goBack() {
    if (questions_.isVisible()) {
        app_.scenes.gotoScene(app_.scenes.previousName());
        return;
    }
    showOnly(questions_);
    // The scene stays, so the button must be ready for a second press, the one that leaves.
    back_.setActive(true);
}

} // namespace quarvel
