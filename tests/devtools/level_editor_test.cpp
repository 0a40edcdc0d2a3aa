/*
 * Runs both level editors through their keypad, grid and keyboard and checks what reaches their
 * database, the console and the alerts. One editor fills tapped cells with a chosen value, the
 * other takes a string of digits, and an EditorDescription tells the helpers which of them is
 * open. The fixture's open() has to come first, since it builds the game and the layout that the
 * tapping helpers use. Saved rows are looked for in the editor's own database, which is a
 * different file from the one in the assets.
 */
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
    // May be called again within a test: emplace ends the running game before it starts the next,
    // and the layout is worked out from the new screen. The rows are deleted before the start, so
    // the first free ids are 8 and 4.
    void open(const EditorDescription& description, PixelSize window = portrait,
              std::map<std::string, std::string> files = {}) {
        sql(assets.database(), "DELETE FROM levels1 WHERE id > 7; DELETE FROM levels2 WHERE id > 3");
        GameSetup setup{.window = window,
                        .settings = {.developerMailAddress = "levels@example.org"},
                        .files = std::move(files),
                        .assets = assets.path()};
        if (description.entry == Entry::tapped)
            setup.developer = DeveloperSetting::levelEditor;
        else
            setup.scene = sceneName::editorRatio;
        game.emplace(setup);
        layout = EditorLayout::of(description, game->app().screen);
    }

    void tapKey(int number) { game->tap(frame(editorSheet, number)); }
    // Positions come from the layout and not from a search of the stage, so empty cells can be
    // tapped too.
    void tapCells(std::initializer_list<std::size_t> cells) {
        for (const std::size_t cell : cells)
            game->tap(layout.gridTopLeft + cellCenter(cell, layout.cellSide));
    }
    void type(std::string_view keys) {
        for (const char key : keys)
            game->key(std::string(1, key));
    }
    /// A whole level of eights, through the keypad; returns its string.
    std::string enterLevel(const EditorDescription& description) {
        // The tap editor keeps the chosen digit, so one key serves three cells. The other editor
        // needs one key for each cell, and its level has to be full.
        if (description.entry == Entry::tapped) {
            tapKey(EditorFrame::digit(8));
            tapCells({0, 1, 2});
            return "888";
        }
        for (std::size_t cell = 0; cell < description.cellCount; ++cell)
            tapKey(EditorFrame::digit(8));
        return std::string(description.cellCount, '8');
    }
    /// With the value chosen before, or through the keyboard; returns the new string.
    std::string changeLevel(const EditorDescription& description, std::string level) {
        // The 8 chosen in enterLevel() still holds in the tap editor, so tapping the first free
        // cell turns 888 into 8888. The typed level is full, so its last digit has to go before
        // the 7 is accepted.
        if (description.entry == Entry::tapped) {
            tapCells({level.size()});
            return level + '8';
        }
        game->key("deleteBack");
        type("7");
        level.back() = '7';
        return level;
    }

    std::string editorsDatabase() const {
        return game->app().platform.files.pathFor(Folder::applicationSupport, editorDatabaseFile);
    }
    std::vector<std::string> newRows() const {
        return sql(editorsDatabase(), "SELECT 'levels1', * FROM levels1 WHERE id > 7;"
                                      "SELECT 'levels2', * FROM levels2 WHERE id > 3");
    }
    std::string alertTitle() const { return game->alert() ? game->alert()->title : "(none)"; }

    // Only for use before a test has stored a row, since it expects no new rows at all. The line
    // count is compared so that an older refusal at the end of the console cannot pass for a new
    // one.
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
    // No value is chosen yet, so this tap fills nothing. The next save is refused because cell 0
    // is still empty, although three others are filled.
    tapCells({0});
    expectSaveRefused();

    tapKey(EditorFrame::digit(7));
    tapCells({1, 2, 80});
    expectSaveRefused();
    type("a");
    // A tap on a filled cell empties it, whatever value is chosen: the first tap on cell 2 takes
    // the 7 away and the second puts the a. The same rule clears cell 80 further down, which
    // leaves a7a3 without a gap.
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
    // The chosen 3 went with the stored level, so this tap leaves no text behind.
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
    // Zero is dropped from keypad and keyboard alike, and the comma, the taps and the letter add
    // nothing either. What counts is 4, 6 and 29 ones, which is 31 digits and so one short.
    for (const int digit : {4, 0, 6})
        tapKey(EditorFrame::digit(digit));
    tapKey(EditorFrame::comma);
    tapCells({0, 5});
    type("a0" + std::string(29, '1'));
    EXPECT_TRUE(game->sees(text("46")));
    expectSaveRefused();

    // The 2 takes the last place and the 3 finds none, so deleteBack removes the 2. Then 5 fills
    // the place and 8 is dropped. Had the 3 been kept, the stored level would end in 2.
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

// A save that cannot read the largest id ends without a word, so that the level can be saved once the
// database is mended; a row that the database refuses is reported and the editor starts afresh, its label
// already on the id after the refused one.
TEST_F(LevelEditorTest, AFailedSaveKeepsTheLevelUnlessTheRowWasRefused) {
    // The files have to be there before the game starts, while the damage is done afterwards, when
    // the editor's database exists. Both serve either editor, as they cover levels1 and levels2
    // alike.
    struct Failure {
        std::string_view name;
        std::map<std::string, std::string> files;
        std::string damage;
        std::string reason;
        std::string alert;
        std::string mend;
    };
    const std::string columns = "(id INTEGER, levelOrder INTEGER, levelCode TEXT, comment TEXT)";
    const Failure failures[] = {
        {.name = "an empty file",
         .files = {{std::string(editorDatabaseFile), ""}},
         .reason = "no such table",
         .alert = "(none)",
         .mend = "CREATE TABLE levels1 " + columns + "; CREATE TABLE levels2 " + columns},
        {.name = "a refused row",
         .damage = "CREATE TRIGGER full1 BEFORE INSERT ON levels1 BEGIN SELECT RAISE(FAIL, 'no room'); END;"
                   "CREATE TRIGGER full2 BEFORE INSERT ON levels2 BEGIN SELECT RAISE(FAIL, 'no room'); END",
         .reason = "no room",
         .alert = "ERROR",
         .mend = "DROP TRIGGER full1; DROP TRIGGER full2"},
    };
    for (const EditorDescription* description : {&editorRatio2, &editorRatio}) {
        for (const Failure& failure : failures) {
            SCOPED_TRACE(testing::Message() << failure.name << ", " << description->cellCount << " cells");
            open(*description, portrait, failure.files);
            if (!failure.damage.empty())
                sql(editorsDatabase(), failure.damage);
            const std::string label = game->texts().front();
            const std::string id = label.substr(label.find('#') + 1);
            std::string level = enterLevel(*description);
            const std::vector<std::string> entered = game->texts();

            const std::size_t linesBefore = game->console().size();
            tapKey(EditorFrame::save);
            ASSERT_EQ(alertTitle(), failure.alert);
            const std::vector<std::string> lines(game->console().begin() + linesBefore,
                                                 game->console().end());
            EXPECT_THAT(lines, Contains(HasSubstr(failure.reason)));
            if (game->alert()) {
                EXPECT_THAT(game->console().back(), testing::EndsWith(" " + level));
                game->answer("Ok");
                EXPECT_THAT(game->texts(), ElementsAre("Level: #" + std::to_string(std::stoi(id) + 1), ""));
                level = enterLevel(*description);
            } else {
                EXPECT_EQ(game->texts(), entered);
                // The level is changed before the second save to show that the editor still takes
                // input after the silent failure.
                level = changeLevel(*description, level);
            }

            sql(editorsDatabase(), failure.mend);
            tapKey(EditorFrame::save);
            ASSERT_EQ(alertTitle(), ":)");
            // The row carries the id of the first label even after a refusal. If 4 was refused,
            // the label says 5, yet the next save stores 4, because the largest id in the table is
            // still 3.
            const std::string table = "levels" + std::to_string(rules::modeNumber(description->table));
            EXPECT_THAT(sql(editorsDatabase(), "SELECT * FROM " + table + " ORDER BY id DESC LIMIT 1"),
                        ElementsAre(id + "," + id + "," + level + ","));
        }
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

    // Without a mail form, the path on the console is what leads to the file.
    game->standIns().mailForm.isAvailable = false;
    tapKey(EditorFrame::mail);
    EXPECT_THAT(game->console().back(), HasSubstr(editorsDatabase()));
}

TEST_F(LevelEditorTest, TheGridIsInSightAndUncoveredOnEveryScreen) {
    for (const EditorDescription* description : {&editorRatio2, &editorRatio}) {
        for (const PixelSize window : {portrait, landscape, PixelSize{768, 1024}}) {
            open(*description, window);
            // Taken anew for each window, as it refers into the game that open() has just built.
            const Rect& visible = game->app().screen.visible;
            const Rect grid = Rect::fromCorner(
                layout.gridTopLeft, Size{gridColumns, gridRows(description->cellCount)} * layout.cellSide);
            // An intersection equal to the rectangle itself means that the rectangle lies wholly
            // in sight.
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
