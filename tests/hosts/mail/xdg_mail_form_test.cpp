/*
 * Opens the mail form with a small shell script in place of the mail program, then with a program
 * that does not exist.
 */
#include "hosts/mail/xdg_mail_form.h"

#include "hosts/headless/temporary_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <future>

namespace quarvel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(XdgMailForm, HandsOverEachWordAsItIsAndNamesTheFileWhenTheProgramGivesUp) {
    const TemporaryFolder folder;
    const fs::path program = folder.path() / "mailer";
    // The script writes each argument in brackets, so a word that was split or expanded on the way
    // would show, then fails with 3 to bring about the notice.
    std::ofstream(program) << "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.words\"\nexit 3\n";
    fs::permissions(program, fs::perms::owner_all);

    // Shared with the callback, so it still exists if the notice comes after the test stopped
    // waiting.
    const auto notice = std::make_shared<std::promise<std::string>>();
    auto printed = notice->get_future();
    XdgMailForm form([notice](std::string_view line) { notice->set_value(std::string(line)); }, program);
    ASSERT_TRUE(form.open({"me@example.org", "New levels", "/a b/$(x);'levels.db"}));

    ASSERT_EQ(printed.wait_for(60s), std::future_status::ready);
    EXPECT_THAT(printed.get(), testing::EndsWith("/a b/$(x);'levels.db"));
    std::string words;
    std::getline(std::ifstream(program.string() + ".words"), words);
    EXPECT_EQ(words, "[--utf8][--subject][New levels][--attach][/a b/$(x);'levels.db][me@example.org]");
}

TEST(XdgMailForm, IsUnavailableWithoutTheProgram) {
    EXPECT_FALSE(XdgMailForm({}, "no-such-mailer").open({}));
}

} // namespace
} // namespace quarvel
