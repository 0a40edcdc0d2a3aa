/*
 * Completes the early scene's description for play with gems: how a level is dealt and reduced to
 * digits and gems, how its record is written and read, and which pictures, banner and clock it
 * uses. `describe()` puts all this together before the base class is constructed. The callbacks in
 * it run later and keep references to the application, which must outlive the scene.
 */
#include "no_incluir/gems/gem_scene.h"

#include "app/application.h"
#include "app/widgets/trophies.h"
#include "no_incluir/early/early_levels.h"
#include "no_incluir/gems/one_line_banner.h"
#include "no_incluir/gems/overlapping_clock.h"

namespace quarvel {
namespace {

int idOfLevel(rules::Mode mode, int levelNumber) {
    constexpr int firstDynamicId = 10;
    constexpr int dailyLevels = 160;
    // Dynamic's first level is always the one with id 10 and skips the wrapping; its other levels
    // wrap at `limitLevel`.
    if (mode == rules::Mode::dynamic && levelNumber == 1)
        return firstDynamicId;
    return rules::wrappedLevelId(levelNumber, mode == rules::Mode::daily ? dailyLevels : limitLevel);
}

rules::Result<rules::Board> deal(Application& app, rules::Mode mode, int levelNumber) {
    rules::Result<rules::Board> board = readLevel(app, mode, idOfLevel(mode, levelNumber));
    // A failed read is handed on with its error; only a board that was read is reduced.
    if (!board)
        return board;
    return withDigitsAndGemsOnly(*std::move(board));
}

/// The counter keeps the gem that was current when the scene was made.
GoalArt gemArt(rules::Mode mode, int gem, int gemOnCounter) {
    if (mode != rules::Mode::daily)
        return {.tile = gemFile(gem)};
    return {.tile = gemFile(gem), .counter = gemFile(gemOnCounter), .ring = gemRingFile(gem)};
}

/// On a landscape screen the banner's button would end up below the screen, so there the banner is small and
/// starts higher.
PlayLayout bannerLayout(PlayLayout layout, const ScreenMetrics& screen) {
    // `layout` is a copy, so the play scene's own layout keeps its window and its `isCompact`.
    layout.isCompact = screen.isLandscape();
    layout.boardWindow.top -= screen.pick(0, 35);
    return layout;
}

std::optional<rules::SavedBoard> writeRecord(const rules::Board& board, rules::Mode mode,
                                             const rules::LevelProgress& progress) {
    // An untouched board with a score of 0 gives no record. A score alone is enough for one, even
    // if the board looks untouched.
    if (rules::isUntouched(board) && progress.levelScore == 0)
        return std::nullopt;
    rules::SavedBoard saved{.board = board,
                            .form = rules::RecordForm::earlyTable,
                            .adds = progress.adds,
                            .hints = progress.hints};
    if (mode == rules::Mode::daily) {
        // The first number counts the goals on the board as it is now, the second those at the
        // start: with 2 of 5 gems collected they are 3 and 5.
        saved.diamondGoal = board.goalCount();
        saved.realDiamondGoal = progress.goalsAtStart;
    }
    return saved;
}

PlayDescription describe(Application& app) {
    PlayDescription scene = describeEarlyScene(app);
    const Progress& progress = app.myModule.progress;
    // `firstGem` is copied here once, while `progress` is a reference, so the tile and the ring
    // follow a later change of the gem.
    scene.look.goalArt = [&progress, firstGem = progress.gemIndex](rules::Mode mode) {
        return gemArt(mode, progress.gemIndex, firstGem);
    };
    scene.look.addWinSequence = [&app](Group& layer, const PlayLayout& layout) -> WinSequence& {
        return layer.add<OneLineBanner>(app, bannerLayout(layout, app.screen));
    };
    scene.level.deal = [&app](rules::Mode mode, int levelNumber) { return deal(app, mode, levelNumber); };
    // The capture copies the early offer before the assignment replaces it, so `offer` is the
    // earlier callback and not this one.
    scene.items.offerRefill = [&app, offer = scene.items.offerRefill](const Owner& owner,
                                                                      const Callback& refill) {
        // The sound belongs to the reward, so it plays after the refill and not when the video is
        // merely offered.
        offer(owner, [&app, refill] {
            refill();
            app.audioModule.play(Sound::itemUnlocked);
        });
    };
    scene.record = {.write = writeRecord,
                    .read = [](std::string_view json, rules::Mode) { return readEarlyRecord(json); },
                    .keepPicture = [&app](const Bitmap& picture) { saveCapture(app, picture); }};
    scene.keepTime = OverlappingClock(app.myModule.playClock, app.platform.calendar);
    return scene;
}

} // namespace

GemScene::GemScene(Application& app) : EarlyScene(app, describe(app)) {}

} // namespace quarvel
