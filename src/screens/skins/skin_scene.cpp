/*
 * Lays the skin cards out in a centred, scrolling grid and decides what a tap does. A locked skin
 * asks for a rewarded video, and each reward lowers its count; an open one becomes the board's
 * skin. Both paths change the shared scene variables first, then redraw the cards and save the
 * progress.
 */
#include "screens/skins/skin_scene.h"

#include "app/ads/rewarded_video.h"
#include "app/application.h"
#include "app/scene_roles.h"
#include "app/texts/language.h"
#include "app/widgets/header_bar.h"
#include "engine/scroll_view.h"

namespace quarvel {
namespace {

/// The builds that have no videos to open a skin with.
bool opensEverySkin(const BuildInfo& build) {
    // On the web, only the portal named here keeps its locks.
    if (build.isWeb())
        return !build.isPortal("poki");
    // A simulator build without a store keeps its locks too, unless it is for win32.
    return build.platform == TargetPlatform::win32 ||
           (build.targetAppStore == AppStore::none && !build.isSimulator);
}

} // namespace

SkinScene::SkinScene(Application& app) : Scene(app.stage), app_(app) {
    auto& header = add<HeaderBar>(app);
    header.addReturnButton();
    title_ = &header.addTitle("");
    addCards(header.bottom() + app.screen.pick(50, 30));
}

void SkinScene::willShow() {
    title_->setText(language::tile[app_.lang()]);
    updateCards();
}

void SkinScene::addCards(float top) {
    const ScreenMetrics& screen = app_.screen;
    auto& list =
        add<ScrollView>(Rect{screen.visible.left, top, screen.visible.right, layoutArea(screen).bottom});
    const float side = SkinCard::side(screen);
    const float gap = screen.pick(25, 20);
    const float margin = screen.pick(30, 15);
    const Vec2 pitch{side + gap, side + 1.5f * gap};
    // A safe width of 390 with a pitch of 165 gives 2 columns. The lower bound of 1 also keeps the
    // divisions by columns below valid on a very narrow screen.
    const int columns = std::clamp(static_cast<int>(screen.safe.width() / pitch.x), 1, rules::skinCount);
    const Vec2 first{(list.width() - static_cast<float>(columns - 1) * pitch.x) / 2, margin + side / 2};

    for (int skin = 1; skin <= rules::skinCount; ++skin) {
        auto& card = list.content().add<SkinCard>(app_, skin, [this, skin] {
            // Asked at the tap, not when the card is made, since the count falls with each video.
            if (videosNeeded(skin) > 0)
                requestVideoFor(skin);
            else
                choose(skin);
        });
        const int row = (skin - 1) / columns;
        const int column = (skin - 1) % columns;
        card.setPosition(first +
                         Vec2{static_cast<float>(column) * pitch.x, static_cast<float>(row) * pitch.y});
        cards_.push_back(&card);
    }
    list.setScrollHeight(cards_.back()->bounds().bottom + margin);
}

void SkinScene::updateCards() {
    // Skins count from 1, and cards_ holds them in that order.
    int skin = 1;
    for (SkinCard* card : cards_) {
        card->show(videosNeeded(skin), skin == app_.sceneVariables.numerosTile);
        ++skin;
    }
}

int SkinScene::videosNeeded(int skin) const {
    return opensEverySkin(app_.build) ? 0 : app_.sceneVariables.tilesLocked.videosNeeded(skin);
}

void SkinScene::requestVideoFor(int skin) {
    // The reward only counts down. Even after the last video the skin is not chosen until the
    // player taps it again.
    requestRewardedVideo(app_, *this, [this, skin] {
        app_.sceneVariables.tilesLocked.countDown(skin);
        app_.saveProgress();
        updateCards();
    });
}

void SkinScene::choose(int skin) {
    // Stores the new skin and compares the old one in a single step; a tap on the current skin
    // ends here, with nothing to redraw or save.
    if (std::exchange(app_.sceneVariables.numerosTile, skin) == skin)
        return;
    updateCards();
    // The play scene that the player came from rebuilds its board from this save, in the new skin.
    if (auto* playScene = app_.scenes.findAs<PlayScene>(app_.scenes.previousName()))
        playScene->saveBoard();
    app_.saveProgress();
}

} // namespace quarvel
