/*
 * Takes the common game description and replaces its dealing, record handling, item supply and
 * rating request. The three board callbacks share one BoardSource: dealing clears its tile mark, a
 * successful read sets it, and writing copies it into the record. A save therefore depends on
 * which of the other two ran last.
 */
#include "no_incluir/last/last_scene.h"

#include "app/application.h"
#include "no_incluir/shared/eager_rating.h"
#include "no_incluir/shared/table_record.h"

#include <memory>

namespace quarvel {
namespace {

// Only daily numbers are wrapped, over 182 levels; the other modes use their usual id.
int idOfLevel(rules::Mode mode, int levelNumber) {
    constexpr int dailyLevels = 182;
    return mode == rules::Mode::daily ? rules::wrappedLevelId(levelNumber, dailyLevels)
                                      : rules::levelId(mode, levelNumber);
}

/// Deals, restores and saves the boards, and so knows which of their tiles came from a record.
class BoardSource {
public:
    rules::Result<rules::Board> deal(Application& app, rules::Mode mode, int levelNumber) {
        // Cleared before reading the level, so a mark from an earlier board cannot reach this
        // one's saves.
        lastRestoredTile_ = 0;
        return readLevel(app, mode, idOfLevel(mode, levelNumber));
    }

    rules::Result<std::optional<rules::SavedBoard>> read(std::string_view json, rules::Mode mode) {
        auto saved = readTableRecord(json);
        if (saved && *saved) {
            // An unplayable board becomes an error here, before the mark changes.
            if (auto error = rules::checkPlayable((*saved)->board, mode))
                return *std::move(error);
            lastRestoredTile_ = (*saved)->board.tilesCreated();
        }
        return saved;
    }

    std::optional<rules::SavedBoard> write(const rules::Board& board, rules::Mode mode,
                                           const rules::LevelProgress& progress) const {
        if (!rules::isWorthSaving(board, mode, progress))
            return std::nullopt;
        rules::SavedBoard saved = rules::makeSavedBoard(board, mode, progress, rules::RecordForm::table);
        saved.lastRestoredTile = lastRestoredTile_;
        return saved;
    }

private:
    rules::TileIndex lastRestoredTile_ = 0;
};

PlayDescription describe(Application& app) {
    PlayDescription scene = describeGame(app);
    scene.layout.boardWindow.left = app.screen.visible.left;
    scene.layout.boardWindow.right = app.screen.visible.right;
    // Shared ownership keeps the source alive as long as one of the callbacks exists, and copies
    // of them still see the same mark.
    const auto boards = std::make_shared<BoardSource>();
    scene.level.deal = [&app, boards](rules::Mode mode, int number) {
        return boards->deal(app, mode, number);
    };
    scene.record.read = [boards](std::string_view json, rules::Mode mode) {
        return boards->read(json, mode);
    };
    scene.record.write = [boards](const auto&... level) { return boards->write(level...); };
    if (!app.build.isWeb())
        scene.level.itemSupply = ItemSupply::counted;
    // The wrapper is built from the present showRate before the assignment replaces it, so it
    // calls the earlier function and not itself.
    scene.showRate = EagerRating(app, scene.showRate);
    return scene;
}

} // namespace

LastScene::LastScene(Application& app) : GameScene(app, describe(app)) {}

} // namespace quarvel
