// What a player who started the game from the desktop reads when it cannot start.
#include "hosts/desktop/window.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

TEST(MessageText, BeginsWithACapitalAndPutsWhatToDoOnLinesOfItsOwn) {
    const std::pair<std::string, std::string> cases[] = {
        {"cannot read /home/ana/.local/share/quarvel/board2.json: Permission denied; make it readable, or "
         "choose "
         "another folder with --data",
         "Cannot read /home/ana/.local/share/quarvel/board2.json: Permission denied;\nmake it readable, or "
         "choose "
         "another folder with --data"},
        {"one; two; three", "One;\ntwo;\nthree"},
        {"Already a sentence.", "Already a sentence."},
        {"", ""},
    };
    for (const auto& [line, text] : cases)
        EXPECT_EQ(messageText(line), text);
}

} // namespace
} // namespace quarvel
