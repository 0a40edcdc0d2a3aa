#include "board/play_screen.h"

namespace quarvel {
namespace {

Image& addPicture(Group& view, std::string_view file, const Rect& bounds) {
    Image& picture = view.add<Image>(file, bounds.size());
    picture.setPosition(bounds.center());
    return picture;
}

} // namespace

PlayScreen::PlayScreen(Application& app, Group& view, const PlayDescription& description)
    : layout(description.layout), topBar(view.add<TopBar>(app, layout)),
      labels(view.add<ScoreLabels>(layout)),
      boardFrame(addPicture(view, "assets/img/marcoBig.png", layout.boardFrame)),
      firstLevelTip(view.add<FirstLevelTip>(layout)),
      board(view.add<BoardView>(layout.boardWindow, layout.grid)), flights(view.add<Group>()),
      guide(view.add<DiagonalGuide>(board)), pointsBadges(view.add<Group>()),
      bottomBar(addPicture(view, "assets/img/tableBttn.png", layout.bottomBar)),
      comboBadges(view.add<Group>()), itemBar(view.add<ItemBar>(app, layout)),
      settingsDim(view.add<DimLayer>()), notice(view.add<OutOfMovesNotice>(layout)),
      winSequence(description.addWinSequence(view, layout)) {}

void PlayScreen::clearEffects() const {
    flights.clear();
    pointsBadges.clear();
    comboBadges.clear();
    guide.takeDown();
    notice.dismiss();
}

} // namespace quarvel
