/*
 * Builds the play scene by adding one layer after another to the view, and empties the short-lived
 * ones between boards. Initialisers run in the order in which the members are declared, which is
 * also the stacking order, so moving a member moves its layer.
 */
#include "board/play_screen.h"

namespace quarvel {
namespace {

Image& addPicture(Group& view, std::string_view file, const Rect& bounds) {
    Image& picture = view.add<Image>(file, bounds.size());
    picture.setPosition(bounds.center());
    return picture;
}

} // namespace

// `layout` and `look` come first because the later members are built from them. Both are
// references, so what they refer to must outlive the screen.
PlayScreen::PlayScreen(Application& app, Group& view, const PlayDescription& description)
    : layout(description.layout), look(description.look),
      topBar(view.add<TopBar>(app, layout, look.goalPlate)), labels(view.add<ScoreLabels>(layout)),
      boardFrame(view.add<Group>()), firstLevelTip(view.add<FirstLevelTip>(layout, look.firstLevelTip)),
      board(view.add<BoardView>(layout.boardWindow, layout.grid)), flights(view.add<Group>()),
      guide(view.add<DiagonalGuide>(board)), pointsBadges(view.add<Group>()),
      bottomBar(addPicture(view, "assets/img/tableBttn.png", layout.bottomBar)),
      comboBadges(view.add<Group>()), itemBar(view.add<ItemBar>(app, layout, description.level.itemSupply)),
      tipLayer(view.add<Group>()), settingsDim(view.add<DimLayer>()),
      notice(view.add<OutOfMovesNotice>(layout)), winSequence(look.addWinSequence(view, layout)) {
    // Filled last, the frame still lies behind the board, since its group joined the view earlier.
    look.addBoardFrame(boardFrame, layout);
}

void PlayScreen::clearEffects() const {
    flights.clear();
    pointsBadges.clear();
    comboBadges.clear();
    guide.takeDown();
    notice.dismiss();
}

} // namespace quarvel
