// Every language on every screen: a longer wording must not run off the screen, its button or into another.
#include "app/widgets/touch_button.h"
#include "screens/screens_game.h"

namespace quarvel::test {
namespace {

/// A text's box without its line spacing, and without the unused part of its wrap width.
Rect inkOf(const StageObject& object) {
    // The cast to a reference throws if the object is no Text, so callers pass only objects that
    // have a text.
    const auto& label = dynamic_cast<const Text&>(*object.object);
    Rect ink = Rect::around(object.center(),
                            {label.layout().widestLine, label.height() - 0.3f * label.style().size});
    // A left-aligned text starts at the edge of its box, not around its center. In a box 300 wide,
    // a line of 200 covers 0 to 200 and not 50 to 250.
    if (label.style().align == Align::left)
        ink = Rect::fromCorner({object.bounds.left, ink.top}, ink.size());
    return ink;
}

// Compares the horizontal extent only; the height plays no part.
bool spansWithin(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right;
}

/// Checks the texts that lie in front of the frontmost `backdrop`.
void expectTidy(const TestGame& game, std::string_view backdrop = "background.jpg") {
    std::vector<StageObject> texts;
    for (const StageObject& object : game.objects()) {
        // Objects come from back to front, so each backdrop found discards the texts behind it and
        // those in front of the last one remain. Without a backdrop every unclipped text is kept.
        if (object.image.ends_with(backdrop))
            texts.clear();
        else if (object.text && !object.isClipped)
            texts.push_back(object);
    }
    // With no texts the loops below would pass without having checked anything.
    EXPECT_FALSE(texts.empty());
    for (auto one = texts.begin(); one != texts.end(); ++one) {
        const Rect ink = inkOf(*one);
        // A text placed directly in a button must fit that button; any other has the visible
        // screen to itself.
        const auto* owner = dynamic_cast<const TouchButton*>(one->object->parent());
        EXPECT_TRUE(spansWithin(ink, owner ? owner->stageBounds() : game.app().screen.visible)) << *one->text;
        // Starting after `one` compares each pair once and no text with itself.
        for (auto other = one + 1; other != texts.end(); ++other)
            EXPECT_FALSE(ink.overlaps(inkOf(*other))) << *one->text << " runs into " << *other->text;
    }
}

class Wording : public testing::TestWithParam<PixelSize> {};

TEST_P(Wording, FitsEveryScreenInEveryLanguage) {
    ScreensGame game({.build = builds::google, .window = GetParam(), .date = "2026-09-05T12:00:00"});
    game.myModule().daily.addWin();
    for (const Language language : languages) {
        SCOPED_TRACE(langCode[language]);
        game.app().setLanguage(language);
        for (const auto scene : {sceneName::dailyScene, sceneName::scoreScene, sceneName::skinScene,
                                 sceneName::helpScene, sceneName::menu}) {
            game.visit(scene);
            expectTidy(game);
        }
        game.press(button::settings);
        // The popup's own picture is the backdrop here, which leaves out the texts of the menu
        // behind it.
        expectTidy(game, "settPopup2.png");
        game.press(button::closePopup);

        game.visit("tutorial");
        // Ten moves are the nine pairs and the add button, so the last round checks the end of the
        // tutorial.
        for (int move = 0; move < 10; ++move) {
            followTutorial(game, 1);
            expectTidy(game);
        }
        EXPECT_LE(game.find(image("upArrow.png")).bounds.bottom, game.app().screen.visible.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Wording, testing::Values(portrait, landscape), [](const auto& shape) {
    return shape.param.width < shape.param.height ? "portrait" : "landscape";
});

} // namespace
} // namespace quarvel::test
