#include "board/hud/goal_counter.h"

#include "app/widgets/shadow_text.h"
#include "app/widgets/trophies.h"

namespace quarvel {
namespace {

constexpr std::string_view basketFile = "assets/img/cesta.png";

Size scaled(Size size, const PlayLayout& layout) {
    return size * layout.pick(1.0f, 0.6f);
}

} // namespace

GoalCounter::GoalCounter(Stage& stage, const PlayLayout& layout, float left, float right)
    : Group(stage), plate_(add<Image>("assets/img/backGem.png", scaled({137, 66}, layout))),
      myGemBorder_(add<Image>(gemRingFile(1), scaled({46, 46}, layout))),
      myGem_(add<Image>(basketFile, scaled({40, 40}, layout))),
      countText_(add<Text>("0", shadowText(layout.pick(27, 16), {.ink = ink::plainLight}))) {
    const float y = layout.topBar.center().y;
    const float restingX = left + 22 + plate_.width() / 2;
    const bool fits = restingX + plate_.width() / 2 <= right;
    plate_.setPosition({fits ? restingX : (left + right) / 2, y});
    plate_.setAlpha(0.7f);

    myGem_.setPosition({plate_.bounds().left + layout.pick(23, 16) + myGem_.width() / 2, y});
    myGemBorder_.setPosition(myGem_.position());
    countText_.place(anchor::left, {myGem_.bounds().right + 10, y});
}

void GoalCounter::showFor(rules::Mode mode, int gemIndex) {
    const bool isDaily = mode == rules::Mode::daily;
    setVisible(mode != rules::Mode::classic);
    myGem_.setFile(isDaily ? gemFile(gemIndex) : std::string(basketFile));
    myGemBorder_.setFile(gemRingFile(gemIndex));
    myGemBorder_.setVisible(isDaily);
}

void GoalCounter::setCount(int count) {
    count_ = count;
    countText_.setText(std::to_string(count));
}

} // namespace quarvel
