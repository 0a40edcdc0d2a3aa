#include "app/texts/language.h"
#include "board/play.h"

namespace quarvel::test {
namespace {

using testing::ElementsAreArray;

struct Moment {
    std::string name;
    std::function<void(Play&)> act;
    // The full list, in order; an extra call fails the test just as a lost one does.
    std::vector<std::string> calls;
    Mode mode = Mode::dynamic;
    // Holds a pair, so that the add button asks its question, and a goal.
    std::string board = "5537b";
};

const std::string adBreak = "loadInterstitial(true)";
const std::string adBeforeBoard = "loadInterstitial";

void addNumbers(Play& play) {
    play.press(item(ItemFrame::add));
    // The button is found by its English text from the same table that the game uses.
    play.press(text(language::addNumbersQuest[Language::english].confirm));
}

void visitSkins(Play& play, bool choosesAnother) {
    play.press(global(GlobalFrame::skins));
    // The choice is set directly. Coming back with another skin is expected to bring the call that
    // goes before a new board, and no "gameplayStart".
    if (choosesAnother)
        play.app().sceneVariables.numerosTile = 2;
    play.press(global(GlobalFrame::back));
}

void winDaily(Play& play) {
    // The 5s take the only gem of "5a512", which wins the day.
    play.tapPair(0, 2);
    play.waitFor(image("youDidIt1.png"));
    // The results ignore their button until they have come to rest.
    play.wait(1s);
    play.press(global(GlobalFrame::wideButton));
}

TEST(PortalCalls, ItemsAndSideScreensTellPokiAndNoOtherPortal) {
    const Moment moments[] = {
        {"add", addNumbers, {adBreak}},
        {"bomb", [](Play& play) { play.press(item(ItemFrame::bomb)); }, {adBreak}},
        {"swap", [](Play& play) { play.press(item(ItemFrame::swap)); }, {adBreak}},
        {"hint", [](Play& play) { play.press(item(ItemFrame::hint)); }, {}},
        {"restart",
         [](Play& play) { play.chooseInSettings(GlobalFrame::restart); },
         {"gameplayStop", "gameplayStart", adBeforeBoard}},
        {"same skin",
         [](Play& play) { visitSkins(play, false); },
         {"gameplayStop", adBreak, "gameplayStart"}},
        {"new skin", [](Play& play) { visitSkins(play, true); }, {"gameplayStop", adBreak, adBeforeBoard}},
        {"daily results", winDaily, {"gameplayStop", adBreak, "gameplayStop"}, Mode::daily, "5a512"},
    };
    for (const std::string portal : {"poki", "none"}) {
        for (const Moment& moment : moments) {
            SCOPED_TRACE(portal + ": " + moment.name);
            Play play({.mode = moment.mode, .board = moment.board, .build = builds::web(portal)});
            // Starting the game makes calls of its own, which are dropped so that only those of
            // the action are compared.
            play.standIns().portal.calls.clear();
            moment.act(play);
            EXPECT_THAT(play.standIns().portal.calls,
                        ElementsAreArray(portal == "poki" ? moment.calls : std::vector<std::string>()));
        }
    }
}

} // namespace
} // namespace quarvel::test
