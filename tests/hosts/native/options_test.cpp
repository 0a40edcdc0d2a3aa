/*
 * Checks how a command line becomes options, and what opening a run's resources says when
 * something is lacking. Parsing gives one of three results, the options, an error or information
 * to print, and each test takes out the one it expects. The last test skips parsing and fills in
 * the options itself.
 */
#include "hosts/native/options.h"

#include "hosts/headless/temporary_folder.h"
#include "hosts/native/run_resources.h"
#include "rules/text.h"

#include <gmock/gmock.h>

namespace quarvel {
namespace {

using testing::HasSubstr;
using testing::Not;

// The line is split at spaces, so no value in these tests can contain one.
auto parse(Program program, std::string_view line) {
    return parseOptions(program, rules::split(line, " "));
}

TEST(Options, ReachTheirFields) {
    // `std::get` throws when parsing gave anything else, so an unexpected error fails the test
    // here.
    const auto options = std::get<Options>(parse(
        Program::driver, "--platform ios --store apple --simulator --portal poki --window 1280x720 --data d "
                         "--assets a --developer 2 --scene game --date 2028-02-29T23:59:58 --seed 7 "
                         "--locale pt_BR.UTF-8 --table 3 --mail-to me@example.org --video closed"));
    EXPECT_EQ(options.build.platform, TargetPlatform::ios);
    EXPECT_EQ(options.build.targetAppStore, AppStore::apple);
    EXPECT_TRUE(options.build.isSimulator);
    EXPECT_EQ(options.build.website, "poki");
    EXPECT_EQ(options.window, (PixelSize{1280, 720}));
    EXPECT_EQ(options.data, "d");
    EXPECT_EQ(options.assets, "a");
    EXPECT_EQ(options.launch.developer, DeveloperSetting::levelEditor);
    EXPECT_EQ(options.launch.firstScene, "game");
    EXPECT_EQ(options.launch.exportedTable, rules::Mode::daily);
    EXPECT_EQ(options.launch.settings.developerMailAddress, "me@example.org");
    EXPECT_EQ(options.launch.seed, 7U);
    EXPECT_EQ(options.videos, AdsStandIn::Video::closedEarly);
    // 21,243 days of 86,400 s and the 86,398 s of 23:59:58 make this number: the date is read
    // without any offset of a time zone, and 2028 has a 29 February.
    EXPECT_EQ(parseDateTime(options.date), std::chrono::seconds(1835481598));
    EXPECT_EQ(languageOf(options.locale), "pt");
}

TEST(Options, ABadOneIsNamedInOneLine) {
    // Each line breaks one rule, for example a value that is absent, a width of zero, a third
    // number, a capital letter, 29 February in a common year, hour 24 or a time zone after the
    // time.
    for (const std::string line :
         {"--platform amiga", "--store", "--window 540", "--window 0x960", "--window 540x96000",
          "--window 5x4x3", "--portal pokI", "--developer 3", "--table 4", "--date 2026-02-29T12:00:00",
          "--date 2026-03-05T24:00:00", "--date 2026-03-05", "--date 2026-03-05T12:00:00Z", "--seed many",
          "--video skipped", "--fast"}) {
        const auto parsed = parse(Program::driver, line);
        const auto* error = std::get_if<rules::Error>(&parsed);
        ASSERT_TRUE(error) << line;
        // Up to the first space is the option's name, so "--window 540" must be answered with
        // "--window". Without a space, `find` gives npos and the whole line is the name.
        EXPECT_THAT(error->message,
                    testing::AllOf(HasSubstr(line.substr(0, line.find(' '))), Not(HasSubstr("\n"))));
    }
}

TEST(Options, OnlyTheDriverOffersAVirtualWorld) {
    EXPECT_THAT(std::get<Information>(parse(Program::driver, "--help")).text, HasSubstr("--seed"));
    // The game itself refuses the seed that the driver accepts.
    EXPECT_TRUE(std::holds_alternative<rules::Error>(parse(Program::game, "--seed 1")));
    EXPECT_EQ(std::get<Information>(parse(Program::game, "--version")).text, "Quarvel 1.3.4\n");
}

TEST(RunResources, SayWhatIsLacking) {
    const TemporaryFolder folder;
    const auto errorOf = [](const Options& options) {
        return RunResources::open(options, {sceneEntry<Scene>("menu")}).error();
    };
    // Neither "new" nor "data" exists yet, and that is no error: an empty text means that the
    // start went well.
    EXPECT_EQ(errorOf({.data = folder.path() / "new" / "data", .launch = {.firstScene = "menu"}}), "");
    EXPECT_THAT(errorOf({.data = folder.path(), .assets = folder.path()}), HasSubstr("no assets"));
    // Nothing can be created below a device, not even by root, so this fails whoever runs the
    // test.
    EXPECT_THAT(errorOf({.data = "/dev/null/data"}), HasSubstr("data folder"));
    // The misspelt scene brings up the names of those that exist.
    EXPECT_THAT(errorOf({.data = folder.path(), .launch = {.firstScene = "mneu"}}),
                HasSubstr("there are: menu"));
}

} // namespace
} // namespace quarvel
