/*
 * Shows every mark from the gem to the lock in two rows and keeps one of them chosen, with a frame
 * around it. Key presses change the choice, and the board reads it through currentMark() at each
 * tap.
 */
#include "devtools/creator/mark_palette.h"

#include "devtools/creator/level_draft.h"
#include "devtools/tool_controls.h"
#include "engine/stage.h"

#include <fmt/core.h>

namespace quarvel {
namespace {

constexpr Size markSize = Size::square(50);

/// From the top left of the screen.
Vec2 placeOf(char letter) {
    constexpr Vec2 first{50, 30};
    constexpr Vec2 step{60, 50};
    // This letter starts the second row at column 0, so 'g' stands at (50, 80) and 'h' at (110,
    // 80). Earlier letters count their column from the gem.
    constexpr char secondRowLetter = 'g';

    const bool isInSecondRow = letter >= secondRowLetter;
    const int column = letter - (isInSecondRow ? secondRowLetter : rules::gemLetter);
    return first + Vec2{step.x * static_cast<float>(column), isInSecondRow ? step.y : 0};
}

} // namespace

// The board calls this too, so a mark looks the same there as in the palette. Letters other than
// the gem and the lock name their own file.
std::string markPicture(char letter) {
    switch (letter) {
    case rules::gemLetter: return "assets/img/diamond.png";
    case lockLetter: return "assets/img/hiddenNumber.png";
    default: return fmt::format("assets/img/{}.png", letter);
    }
}

MarkPalette::MarkPalette(Stage& stage) : Group(stage), selection_(addSelectionFrame(*this, markSize)) {
    setPosition(stage.screen().visible.topLeft());
    for (char letter = rules::gemLetter; letter <= lockLetter; ++letter)
        addMark(letter);
    // The frame is created in the initialiser list, before the marks, and would otherwise lie
    // behind them.
    selection_.toFront();
    choose(currentMark_);

    stage.keys().listen(*this, [this](const Key& key) {
        // The length is tested first, which keeps longer key names out and makes name[0] valid.
        // The range test leaves choose() with letters that have a place in the palette.
        if (key.phase == KeyPhase::down && key.name.size() == 1 && isMarkLetter(key.name[0]))
            choose(key.name[0]);
    });
}

float MarkPalette::bottom() const {
    // The lock is the last mark and so stands in the lower row; half a picture, 25, leads from its
    // centre to its edge.
    return toStage(placeOf(lockLetter)).y + markSize.height / 2;
}

void MarkPalette::addMark(char letter) {
    const auto addLetter = [&](Color color, Vec2 offset) {
        const TextStyle style{.font = "Nunito-Black", .size = 24, .color = color};
        add<Text>(std::string(1, letter), style).setPosition(placeOf(letter) + offset);
    };
    add<Image>(markPicture(letter), markSize).setPosition(placeOf(letter));
    // Black letters would be lost on the dark pictures.
    add<Circle>(13.0f, colors::white.withAlpha(0.8f)).setPosition(placeOf(letter) + Vec2{0, 1});
    // The white copy goes in first, one unit right and down, so that the black letter lies over it
    // with a light edge.
    addLetter(colors::white, {1, 1});
    addLetter(colors::black, {0, 0});
}

void MarkPalette::choose(char letter) {
    currentMark_ = letter;
    selection_.setPosition(placeOf(letter));
}

} // namespace quarvel
