#include "no_incluir/last/last_scene.h"

#include "app/application.h"
#include "no_incluir/shared/eager_rating.h"
#include "no_incluir/shared/table_record.h"

namespace quarvel {
namespace {

int idOfLevel(rules::Mode mode, int levelNumber) {
    constexpr int dailyLevels = 182;
    return mode == rules::Mode::daily ? rules::wrappedLevelId(levelNumber, dailyLevels)
                                      : rules::levelId(mode, levelNumber);
}

std::optional<rules::SavedBoard> writeRecord(const rules::Board& board, rules::Mode mode,
                                             const rules::LevelProgress& progress) {
    if (!rules::isWorthSaving(board, mode, progress))
        return std::nullopt;
    return rules::makeSavedBoard(board, mode, progress, rules::RecordForm::table);
}

PlayDescription describe(Application& app) {
    PlayDescription scene = describeGame(app);
    scene.layout.boardWindow.left = app.screen.visible.left;
    scene.layout.boardWindow.right = app.screen.visible.right;
    scene.level.deal = [&app](rules::Mode mode, int levelNumber) {
        return readLevel(app, mode, idOfLevel(mode, levelNumber));
    };
    if (!app.build.isWeb())
        scene.level.itemSupply = ItemSupply::counted;
    scene.record = {.write = writeRecord, .read = readTableRecord};
    scene.showRate = EagerRating(app, scene.showRate);
    return scene;
}

} // namespace

LastScene::LastScene(Application& app) : GameScene(app, describe(app)) {}

} // namespace quarvel
