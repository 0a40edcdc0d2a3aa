// A check that cannot fail is worth nothing: each is shown a sound game, and then one with a fault planted.
#include "app/sheets.h"
#include "app/widgets/dim_layer.h"
#include "hosts/headless/temporary_folder.h"
#include "minigames/game_2048/grid_view.h"
#include "soak/checks/checks.h"
#include "soak/game/recorded_game.h"
#include "soak/game/sight.h"

#include <gmock/gmock.h>

namespace quarvel::soak {
namespace {

using testing::HasSubstr;
using testing::Optional;

// The plant changes the running game directly, without a tap or any other input, and the complaint
// need only be a part of what the check says.
struct Planted {
    std::string scene;
    void (*plant)(RecordedGame&);
    std::string complaint;
};

const PlayScreen& screenOf(RecordedGame& game) {
    return playScene(game.app())->play().screen;
}

// The vector's at() throws when the scene shows no T, so a plant cannot miss its target unnoticed.
template <typename T>
T& first(RecordedGame& game) {
    return *shownIn<T>(*game.app().scenes.current()).at(0);
}

Launch launchOf(const std::string& scene) {
    return {{"--simulator", "--scene", scene}};
}

TEST(PlantedFaults, AreFoundInViewAndInput) {
    // Some plants change what is shown and others the state behind it. Taking one from `adds`, for
    // instance, leaves the badge at 5 while the variable says 4, hence "shows 5 instead of 4".
    const Planted cases[] = {
        {"game", [](RecordedGame& game) { screenOf(game).board.tile(11).crossOut(); },
         "row 2, column 2 shows"},
        {"game", [](RecordedGame& game) { first<RowView>(game).setY(5); }, "between the board's cells"},
        {"game", [](RecordedGame& game) { screenOf(game).board.tile(3).setHinted(true); }, "look hinted"},
        {"game", [](RecordedGame& game) { game.app().myModule.progress.score[rules::Mode::classic] = 77; },
         "score 77 is not shown"},
        {"game", [](RecordedGame& game) { --game.app().sceneVariables.adds; }, "badge shows 5 instead of 4"},
        {"game", [](RecordedGame& game) { first<RowStack>(game).swallowTouches(); }, "does not answer a tap"},
        {"game", [](RecordedGame& game) { screenOf(game).itemBar.button(Item::add).setActive(false); },
         "stays inactive"},
        {"game", [](RecordedGame& game) { game.app().manageLoadingSpinner(true); }, "stays covered"},
        {"menu", [](RecordedGame& game) { game.app().stage.root().add<DimLayer>(); }, "nothing to press"},
        {"dosMil48", [](RecordedGame& game) { first<GridView>(game).addTile({.index = 16, .value = 64}); },
         "64'"},
    };
    for (const Planted& planted : cases) {
        // Each case has its own folder and game, so no plant reaches the next. The folder is
        // declared first and therefore outlives the game that saves in it.
        const TemporaryFolder folder;
        RecordedGame game(launchOf(planted.scene), folder.path());
        // Unless the untouched game passes, a complaint after the plant would prove nothing.
        ASSERT_EQ(checkAtRest(game), std::nullopt);
        planted.plant(game);
        EXPECT_THAT(checkAtRest(game), Optional(HasSubstr(planted.complaint)));
    }
}

TEST(PlantedFaults, AreFoundInFiles) {
    const TemporaryFolder folder;
    RecordedGame game(launchOf("game"), folder.path());
    game.wait(1s);
    game.send("suspend");
    ASSERT_EQ(checkSaved(game), std::nullopt);
    // This folder is the pattern for the copies below, so it must be sound before damage is added.
    ASSERT_EQ(checkFiles(game.data()), std::nullopt);

    const std::pair<std::string, std::string> cases[] = {
        {"board1.json", ""},
        {"board1.json", R"({"strLevel":"19x"})"},
        {"app.json", R"({"bombs":-1})"},
        {"highScore1.json", R"({"todayBestScore":4})"},
        {"dailyJson.json", R"({"2026":)"},
        {"temporary/capture.png", "\x89PNG"},
        {"board2.json.bad", "{}"},
    };
    for (const auto& [name, contents] : cases) {
        const TemporaryFolder copy;
        std::filesystem::copy(game.data(), copy.path(), std::filesystem::copy_options::recursive);
        // The unnamed stream closes at the end of the statement, so checkFiles() reads finished
        // contents. A stream creates no folders: `temporary` has to come along with the recursive
        // copy.
        std::ofstream(copy.path() / name) << contents;
        EXPECT_THAT(checkFiles(copy.path()), Optional(HasSubstr(std::filesystem::path(name).filename())));
    }

    // Only the save is cleared; the board keeps running, so the two now disagree.
    game.app().myModule.saves.clearBoard(rules::Mode::classic);
    EXPECT_THAT(checkSaved(game), Optional(HasSubstr("does not hold the running board")));
}

TEST(RecordedGame, WritesAScriptThatRepeatsTheRunInTheDriver) {
    const TemporaryFolder folder;
    Launch launch = launchOf("game");
    launch.files = {{"app.json", R"({"score1":4700})"}, {"board1.json", R"({"strLevel":"1923"})"}};
    RecordedGame game(launch, folder.path() / "new");
    game.wait(1s);
    game.draw();
    for (const rules::TileIndex index : {1, 2})
        game.tap(placeOf(*playScene(game.app()), index));
    game.send("restart");
    game.wait(1s);

    const std::string script = RecordedGame::scriptIn(folder.path() / "new");
    // The appended `stage` command makes the replay print its stage. The pipeline ends with grep's
    // status, 0 when the score is found, and 4701 cannot be mistaken for the 4700 that app.json
    // starts with.
    const std::string replay =
        "echo stage >>" + script + " && TMPDIR=" + folder.path().string() + " sh " + script;
    EXPECT_EQ(std::system((replay + R"( 2>/dev/null | grep -q '"text":"4701"')").c_str()), 0);
}

} // namespace
} // namespace quarvel::soak
