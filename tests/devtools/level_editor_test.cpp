#include "app/sheets.h"
#include "devtools/cell_grid.h"
#include "devtools/editor/editor_layout.h"
#include "devtools/level_tools.h"

namespace quarvel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The shipped tables are cut down to seven Classic and three Dynamic levels.
class LevelEditorTest : public testing::Test {
protected:
    void open(const EditorDescription& description, PixelSize window = portrait) {
        sql(assets.database(), "DELETE FROM levels1 WHERE id > 7; DELETE FROM levels2 WHERE id > 3");
        GameSetup setup{.window = window,
                        .settings = {.developerMailAddress = "levels@example.org"},
                        .assets = assets.path()};
        if (description.entry == Entry::tapped)
            setup.developer = DeveloperSetting::levelEditor;
        else
            setup.scene = sceneName::editorRatio;
        game.emplace(setup);
        layout = EditorLayout::of(description, game->app().screen);
    }

    void tapKey(int number) { game->tap(frame(editorSheet, number)); }
    void tapCells(std::initializer_list<std::size_t> cells) {
        for (const std::size_t cell : cells)
            game->tap(layout.gridTopLeft + cellCenter(cell, layout.cellSide));
    }
    void type(std::string_view keys) {
        for (const char key : keys)
            game->key(std::string(1, key));
    }

    std::string editorsDatabase() const {
        return game->app().platform.files.pathFor(Folder::applicationSupport, editorDatabaseFile);
    }
    std::vector<std::string> newRows() const {
        return sql(editorsDatabase(), "SELECT 'levels1', * FROM levels1 WHERE id > 7;"
                                      "SELECT 'levels2', * FROM levels2 WHERE id > 3");
    }
    std::string alertTitle() const { return game->alert() ? game->alert()->title : "(none)"; }

    void expectSaveRefused() {
        const std::size_t linesBefore = game->console().size();
        tapKey(EditorFrame::save);
        EXPECT_EQ(alertTitle(), "(none)");
        EXPECT_GT(game->console().size(), linesBefore);
        EXPECT_EQ(game->console().back(), "FALTAN NÚMEROS");
        EXPECT_THAT(newRows(), IsEmpty());
    }

    ScratchAssets assets;
    std::optional<TestGame> game;
    EditorLayout layout;
};

TEST_F(LevelEditorTest, TheGridEditorStoresAnUnbrokenRunInItsOwnDatabase) {
    open(editorRatio2);
    EXPECT_TRUE(game->sees(text("Level: #4")));
    tapCells({0});
    expectSaveRefused();

    tapKey(EditorFrame::digit(7));
    tapCells({1, 2, 80});
    expectSaveRefused();
    type("a");
    tapCells({0, 2, 2});
    EXPECT_EQ(game->findAll(text("🤩")).size(), 2U);
    expectSaveRefused();
    EXPECT_THAT(game->console(), Contains("Hay espacios por llenar"));

    type("3");
    tapCells({3, 80});
    game->suspend();
    game->resume();
    tapKey(EditorFrame::save);
    ASSERT_EQ(alertTitle(), ":)");
    EXPECT_THAT(newRows(), ElementsAre("levels2,4,4,a7a3,"));
    EXPECT_THAT(sql(assets.database(), "SELECT MAX(id) FROM levels2"), ElementsAre("3"));

    game->answer("Ok");
    tapCells({0});
    EXPECT_THAT(game->texts(), ElementsAre("Level: #5", ""));
    game->restart();
    EXPECT_TRUE(game->sees(text("Level: #5")));
}

TEST_F(LevelEditorTest, TheClassicEditorStoresExactly32TypedDigits) {
    open(editorRatio);
    EXPECT_TRUE(game->sees(text("Level: #8")));
    type("99");
    game->key("escape");
    game->key("deleteBack");
    for (const int digit : {4, 0, 6})
        tapKey(EditorFrame::digit(digit));
    tapKey(EditorFrame::comma);
    tapCells({0, 5});
    type("a0" + std::string(29, '1'));
    EXPECT_TRUE(game->sees(text("46")));
    expectSaveRefused();

    type("23");
    game->key("deleteBack");
    type("58");
    tapKey(EditorFrame::save);
    ASSERT_EQ(alertTitle(), ":)");
    EXPECT_THAT(newRows(), ElementsAre("levels1,8,8,46" + std::string(29, '1') + "5,"));
    EXPECT_EQ(game->standIns().device.impacts, 5);
    EXPECT_THAT(game->sounds(), IsEmpty());
}

TEST(LevelEditor, OpenedByItsNameIsWhereANotificationLeadsBackTo) {
    const ScratchAssets assets;
    TestGame game({.scene = std::string(sceneName::editorRatio), .assets = assets.path()});
    game.driver().notify({});
    game.wait(5s);
    EXPECT_EQ(game.scene(), sceneName::editorRatio);
}

TEST_F(LevelEditorTest, AFailedSaveKeepsTheLabelAndLeavesTheLevelOnTheConsole) {
    open(editorRatio2);
    for (const auto& [damage, reason] :
         {std::pair{"CREATE TRIGGER full BEFORE INSERT ON levels2 BEGIN SELECT RAISE(FAIL, 'no room'); END",
                    "no room"},
          {"DROP TABLE levels2", "no such table"}}) {
        sql(editorsDatabase(), damage);
        type("8");
        tapCells({0, 1, 2});
        tapKey(EditorFrame::save);
        ASSERT_EQ(alertTitle(), "ERROR");
        EXPECT_THAT(game->console(), Contains(HasSubstr(reason)));
        EXPECT_THAT(game->console().back(), testing::EndsWith(" 888"));
        game->answer("Ok");
        EXPECT_THAT(game->texts(), ElementsAre("Level: #4", ""));
    }
}

TEST_F(LevelEditorTest, MailsItsDatabaseOrNamesTheFile) {
    open(editorRatio2);
    tapKey(EditorFrame::mail);
    ASSERT_EQ(game->standIns().mailForm.opened.size(), 1U);
    const Mail mail = game->standIns().mailForm.opened.front();
    EXPECT_EQ(mail.recipient, "levels@example.org");
    EXPECT_EQ(mail.attachmentPath, editorsDatabase());
    EXPECT_EQ(game->console().back(), "enviando mail");

    game->standIns().mailForm.isAvailable = false;
    tapKey(EditorFrame::mail);
    EXPECT_THAT(game->console().back(), HasSubstr(editorsDatabase()));
}

TEST_F(LevelEditorTest, TheGridIsInSightAndUncoveredOnEveryScreen) {
    for (const EditorDescription* description : {&editorRatio2, &editorRatio}) {
        for (const PixelSize window : {portrait, landscape, PixelSize{768, 1024}}) {
            open(*description, window);
            const Rect& visible = game->app().screen.visible;
            const Rect grid = Rect::fromCorner(
                layout.gridTopLeft, Size{gridColumns, gridRows(description->cellCount)} * layout.cellSide);
            EXPECT_EQ(grid.intersection(visible), grid);
            for (const StageObject& key : game->findAll(frame(editorSheet))) {
                EXPECT_FALSE(key.bounds.overlaps(grid)) << key.frame << " at " << window.width;
                EXPECT_EQ(key.bounds.intersection(visible), key.bounds)
                    << key.frame << " at " << window.width;
            }
        }
    }
}

} // namespace
} // namespace quarvel::test
