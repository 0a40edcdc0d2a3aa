/*
 * Supplies the parts from which a sequence for a cleared board is put together; the constructor
 * itself adds nothing. The praise and the group that follows it start their animations when they
 * are made and are matched only by praiseTime, so both have to be made in the same step. The lines
 * are placed by their top edge, which lets a caller stack them.
 */
#include "board/hud/win_sequence.h"

#include "app/application.h"
#include "app/texts/language.h"

#include <string>

namespace quarvel {
namespace {

constexpr Duration praiseTime = 600ms;

} // namespace

WinSequence::WinSequence(Application& app, const PlayLayout& layout, const Ink& ink)
    : Group(app.stage), app_(app), layout_(layout), ink_(ink) {}

Text& WinSequence::addLine(Group& parent, std::string_view words, float size, float top) const {
    Text& line = parent.add<Text>(words, shadowText(size, {.ink = ink_}));
    // Has to come before the position, which is worked out from the height after shrinking.
    line.shrinkToFit({.width = layout_.grid.width() - 20});
    line.setPosition({layout_.centerX(), top + line.height() / 2});
    return line;
}

float WinSequence::addPraise(Group& parent) const {
    Text& praise = addLine(parent, app_.random.pick(language::congratulate[app_.lang()]),
                           layout_.pick(40, 22), layout_.boardTop() + layout_.pick(100, 30));
    // Read before the scale of 3 is set, so that callers get the bottom of the word as it will lie
    // after landing.
    const float bottom = praise.bounds().bottom;

    // It gets its shadow as it lands.
    const TextStyle landed = praise.style();
    TextStyle falling = landed;
    falling.shadow = colors::transparent;
    praise.setStyle(falling);
    praise.setScale(3);
    praise.setAlpha(0);
    praise.animate().to({.scale = 1, .alpha = 1}, praiseTime, ease::inCubic).call([&praise, landed] {
        praise.setStyle(landed);
    });
    return bottom;
}

Group& WinSequence::addAfterPraise(Group& parent) {
    Group& group = parent.add<Group>();
    group.setAlpha(0);
    group.animate().wait(praiseTime).to({.alpha = 1}, 300ms);
    return group;
}

Text& WinSequence::addStageLine(Group& parent, int levelNumber, float top) const {
    std::string line(language::stage[app_.lang()]);
    // Fills in each '#': with 12, "Level #" becomes "Level 12". The loop ends because a number
    // brings in no new mark, and a text without one stays as it is.
    for (auto mark = line.find('#'); mark != std::string::npos; mark = line.find('#'))
        line.replace(mark, 1, std::to_string(levelNumber));
    return addLine(parent, line, layout_.pick(35, 19), top);
}

} // namespace quarvel
