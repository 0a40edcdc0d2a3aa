/*
 * Assembles the bar in the constructor's initialiser list, where later parts are measured from
 * earlier ones: help from skins, and the goal counter from the inner edges of settings and help.
 * The members are initialised in the order of their declaration, so that order has to stay as it
 * is.
 */
#include "board/hud/top_bar.h"

#include "app/application.h"
#include "app/sheets.h"

namespace quarvel {
namespace {

HeaderBar& addHeader(Group& parent, Application& app, const PlayLayout& layout) {
    auto& header = parent.add<HeaderBar>(app, HeaderOptions{.isCompactInLandscape = layout.isCompact});
    header.bar().setSize(layout.topBar.size());
    return header;
}

TouchButton& addHelpButton(HeaderBar& header, const TouchButton& skins) {
    constexpr float gap = 15;
    TouchButton& help = header.addRightButton(GlobalFrame::help);
    // Positions are centres, so this leaves the gap between two buttons of equal width: at 60 wide
    // they stand 75 apart.
    help.setX(skins.x() - skins.width() - gap);
    return help;
}

} // namespace

TopBar::TopBar(Application& app, const PlayLayout& layout, const GoalPlate& plate)
    : Group(app.stage), header(addHeader(*this, app, layout)),
      settings(header.addLeftButton(GlobalFrame::gameSettings)),
      skins(header.addRightButton(GlobalFrame::skins)), help(addHelpButton(header, skins)),
      goals(add<GoalCounter>(layout, plate, settings.bounds().right, help.bounds().left)) {}

} // namespace quarvel
