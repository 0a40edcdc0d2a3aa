#include "no_incluir/plane/plane_scene.h"

#include "app/application.h"
#include "no_incluir/early/early_levels.h"
#include "no_incluir/plane/frame_strips.h"
#include "no_incluir/plane/plane_flight.h"
#include "no_incluir/plane/shifting_clock.h"

namespace quarvel {
namespace {

constexpr std::string_view diamondFile = "assets/img/diamond.png";

void fitLayout(PlayLayout& layout) {
    layout.calendar.reset();
    layout.badgeLift = 0;
    const float side = layout.visible.width();
    layout.boardPicture = Rect::fromCorner({layout.visible.left, layout.boardTop() - 10}, Size::square(side));
}

/// On a landscape screen the dark lines would lie on the dark bottom bar, so there they start at the board's
/// top.
PlayLayout flightLayout(PlayLayout layout, const ScreenMetrics& screen) {
    layout.boardWindow.top -= screen.pick(0, 100);
    return layout;
}

GoalArt diamondArt(rules::Mode mode) {
    return {.tile = std::string(diamondFile),
            .counter = std::string(mode == rules::Mode::daily ? diamondFile : "")};
}

/// A diamond shrinks away with its row even while it flies.
Image& liftTiedToRow(TileView& tile, Group& layer) {
    Image& diamond = tile.takeGoal(layer);
    tile.tie(diamond);
    return diamond;
}

void dress(PlayLook& look, Application& app) {
    look.goalPlate = {.file = "assets/img/backDiamond.png", .size = {114, 61}, .inset = 12};
    look.goalArt = diamondArt;
    for (CollectionStyle& style : look.collection.slots) {
        style.combo.reset();
        style.lift = liftTiedToRow;
        style.stagger = 300ms;
    }
    look.addBoardFrame = addFrameStrips;
    look.addWinSequence = [&app](Group& layer, const PlayLayout& layout) -> WinSequence& {
        return layer.add<PlaneFlight>(app, flightLayout(layout, app.screen));
    };
    look.slideSound.reset();
}

// Every level is the same two tiles, so the database only decides whether there is a board at all.
rules::Result<rules::Board> deal(Application& app, rules::Mode mode) {
    if (!app.build.isWeb()) {
        const auto database = app.myModule.levels.db();
        const rules::Result<int> query =
            database ? (*database)->largestId(mode) : rules::Error{database.error()};
        if (!query)
            return rules::Error{"mode " + std::to_string(rules::modeNumber(mode)) + ": " + query.error()};
    }
    return rules::Board::fromLevelCode("11");
}

void startAfresh(Application& app, rules::Mode mode, Build build) {
    app.sceneVariables.adds = cantAddsDefault;
    if (build != Build::entry)
        app.myModule.progress.levelScore[mode] = 0;
}

/// There was no series of gems yet.
void recordDayOnly(DailyChallenge& daily) {
    if (daily.dateToPlay())
        daily.dailyJson.markSolved(*daily.dateToPlay());
}

std::optional<rules::SavedBoard> writeRecord(const rules::Board& board, rules::Mode mode,
                                             const rules::LevelProgress&) {
    rules::SavedBoard saved{.board = board, .form = rules::RecordForm::earlyTable};
    if (mode == rules::Mode::daily)
        saved.diamondGoal = board.goalCount();
    return saved;
}

/// Takes only the board from a record: the player keeps their items, and the goal is what is left.
rules::Result<std::optional<rules::SavedBoard>> readRecord(const SceneVariables& items,
                                                           std::string_view json) {
    auto saved = readEarlyRecord(json);
    if (saved && *saved) {
        (*saved)->adds = items.adds;
        (*saved)->hints = items.hints;
        (*saved)->realDiamondGoal.reset();
    }
    return saved;
}

PlayDescription describe(Application& app) {
    PlayDescription scene = describeEarlyScene(app);
    fitLayout(scene.layout);
    dress(scene.look, app);
    scene.level.deal = [&app](rules::Mode mode, int) { return deal(app, mode); };
    scene.level.startAfresh = [&app](rules::Mode mode, Build build) { startAfresh(app, mode, build); };
    scene.level.recordDailyWin = [&app] { recordDayOnly(app.myModule.daily); };
    scene.record.write = writeRecord;
    scene.record.read = [&app](std::string_view json, rules::Mode) {
        return readRecord(app.sceneVariables, json);
    };
    scene.keepTime = ShiftingClock(app.myModule.playClock, app.platform.calendar);
    return scene;
}

} // namespace

PlaneScene::PlaneScene(Application& app) : EarlyScene(app, describe(app)) {}

} // namespace quarvel
