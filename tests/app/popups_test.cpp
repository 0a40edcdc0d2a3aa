#include "app/frame_game.h"
#include "app/sheets.h"
#include "app/store/installed_apps.h"
#include "app/store/reachability.h"
#include "app/store/share_app.h"
#include "app/texts/language.h"

#include <functional>
#include <vector>

namespace quarvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The rating tests set no locale and search the screen for these English texts.
const language::RatingRequest& rateIt = language::rateIt[Language::english];

// Both buttons and the closing callback write into one list, so a test sees which of them ran, how
// often and in what order.
struct MessageBoxTest : testing::Test {
    void ask(std::string_view title) {
        game.myModule().muestraPopup(
            {title, "Sure?", {{"Yes", note("yes")}, {"No", note("no")}}, note("cleared")});
    }
    // The event is captured by value because the callback runs long after the argument is gone.
    Callback note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }

    FrameGame game;
    std::vector<std::string> events;
};

TEST_F(MessageBoxTest, OneButtonActsOnceWhereverTheFingerIsLifted) {
    ask("Title");
    // Both centres are taken while the box is open, so that the later tap can aim at a place where
    // the button may no longer be.
    const Vec2 yes = game.find(text("Yes")).center();
    const Vec2 no = game.find(text("No")).center();
    // No is listed second but stands to the left of Yes.
    EXPECT_LT(no.x, yes.x);

    // The button under the finger at the press decides: lifting over Yes still gives "no". The
    // sound belongs to the press too, so it is checked before the finger goes up.
    game.down(no);
    EXPECT_THAT(game.sounds(), ElementsAre("tapCell"));
    game.up(yes);
    // A second tap and the back key arrive before any time has passed for closing. Neither may add
    // an event, so the list holds no "yes" and no "cleared".
    game.tap(yes);
    game.key("back");
    game.wait(40ms);
    EXPECT_THAT(events, ElementsAre("no"));
    EXPECT_THAT(game.texts(), IsEmpty());
}

TEST_F(MessageBoxTest, TheBackKeyClosesTheBoxesOneByOneAndSaysSo) {
    ask("First");
    ask("Second");
    // The box opened last goes first, and each one reports its own closing through the third
    // callback, not through a button.
    game.key("back");
    game.wait(40ms);
    EXPECT_TRUE(game.sees(text("First")));
    EXPECT_FALSE(game.sees(text("Second")));
    game.key("back");
    game.wait(40ms);
    EXPECT_THAT(events, ElementsAre("cleared", "cleared"));
    // With both boxes gone there is nothing left to clear, which the return value has to tell.
    EXPECT_FALSE(game.myModule().clearPopup());
}

TEST_F(MessageBoxTest, TheSpinnerBlocksWhatIsUnderItUntilItIsHiddenOnce) {
    ask("Title");
    // Showing the spinner twice and hiding it once must leave it hidden, so the calls are not
    // counted. The tap on No is lost while it is up; the tap on Yes gets through.
    game.app().manageLoadingSpinner(true);
    game.app().manageLoadingSpinner(true);
    game.tap(text("No"));
    game.app().manageLoadingSpinner(false);
    game.tap(text("Yes"));
    EXPECT_THAT(events, ElementsAre("yes"));
}

// The box shrinks for the small landscape frames of web portals; the rate popup only for a narrow screen.
TEST(PopupSizes, FollowTheBuildAndTheScreen) {
    const struct {
        BuildInfo build;
        PixelSize window;
        float boxScale;
    } cases[] = {
        {builds::google, portrait, 1},
        {builds::google, landscape, 1},
        {builds::web(), portrait, 1},
        {builds::web(), landscape, 0.6f},
    };
    // The height of a text line stands for the scale of the box. If the reference line were 50
    // high, the web build in landscape would have to give 30, within 1.
    const auto lineHeight = [](const FrameGame& game) { return game.find(text("Sure?")).bounds.height(); };
    const FrameGame reference({.build = builds::google});
    reference.myModule().muestraPopup({"Title", "Sure?"});
    for (const auto& c : cases) {
        FrameGame game({.build = c.build, .window = c.window});
        game.myModule().muestraPopup({"Title", "Sure?"});
        EXPECT_NEAR(lineHeight(game), c.boxScale * lineHeight(reference), 1) << c.window.width;
    }

    for (const PixelSize window : {portrait, PixelSize{300, 1000}}) {
        FrameGame game({.build = builds::google, .window = window});
        game.myModule().rating.showRate(2);
        const Rect panel = game.find(image("popup2.png")).bounds;
        // The panel is 405 wide or fills a narrower safe area, and keeps its proportions: a safe
        // width of 300 gives a height of about 246. The button below keeps its 154 in either case.
        EXPECT_NEAR(panel.width(), std::min(405.0f, game.app().screen.safe.width()), 0.5f);
        EXPECT_NEAR(panel.height() / panel.width(), 332.0f / 405, 0.01f);
        EXPECT_NEAR(game.find(frame(globalSheet, GlobalFrame::rateButton)).bounds.width(), 154, 0.5f);
    }
}

TEST(Rating, GoogleAsksOnceARunUntilThePlayerHasRated) {
    FrameGame game({.build = builds::google});
    // This opens the popup if the game agrees to, so a call that returns true also uses up the one
    // question of the run.
    const auto isAskedAt = [&](int level) {
        game.myModule().rating.showRate(level);
        return game.sees(text(rateIt.title));
    };
    EXPECT_FALSE(isAskedAt(1));
    // The back key refuses as the close button does.
    const std::vector<std::function<void()>> refusals = {
        [&] { game.press(text(rateIt.later)); },
        [&] { game.press(frame(globalSheet, GlobalFrame::closePopup)); },
        [&] {
            game.key("back");
            game.wait(1s);
        }};
    // Level 3 would be late enough, but the run has had its question. A refusal leaves "0" stored,
    // so the restart makes level 2 ask again for the next way of refusing.
    for (const auto& refuse : refusals) {
        EXPECT_TRUE(isAskedAt(2));
        refuse();
        EXPECT_FALSE(isAskedAt(3));
        EXPECT_EQ(game.variables().rate, "0");
        game.restart();
    }

    EXPECT_TRUE(isAskedAt(2));
    // Two quick touches on the button must open one dialog, not two.
    game.tap(text(rateIt.rate));
    game.press(text(rateIt.rate));
    EXPECT_EQ(game.standIns().review.dialogsShown, 1);
    game.restart();
    EXPECT_FALSE(isAskedAt(2));
}

TEST(Rating, ADialogThatCannotBeShownDoesNotCountAsRated) {
    FrameGame game(
        {.build = builds::google, .prepare = [](StandIns& s) { s.review.hasRatingDialog = false; }});
    game.myModule().rating.showRate(2);
    game.press(text(rateIt.rate));
    // The popup closes all the same, but the stored "0" is the value a refusal leaves, after which
    // a later run asks again.
    EXPECT_THAT(game.texts(), IsEmpty());
    EXPECT_EQ(game.variables().rate, "0");
}

TEST(Rating, AppleTriesUntilItsPromptIsReadyOnASystemThatHasOne) {
    FrameGame game({.build = builds::apple});
    ReviewStandIn& review = game.standIns().review;
    // Returns the total since the start of the test, not the prompts of this try.
    const auto promptsAfterATryOn = [&](const char* version) {
        game.standIns().device.version = version;
        game.myModule().rating.showRate(2);
        return review.promptsShown;
    };
    // 10.2.1 and a bare 10 are below 10.3, the lowest version here that gets a prompt. A version
    // that is no number, or is empty, counts as too old.
    for (const char* version : {"9.3.5", "10.2.1", "10", "beta", ""})
        EXPECT_EQ(promptsAfterATryOn(version), 0) << version;
    // A try while the prompt is not ready must not be used up, or the next one would show nothing.
    review.becomesReady = false;
    EXPECT_EQ(promptsAfterATryOn("17"), 0);
    review.becomesReady = true;
    EXPECT_EQ(promptsAfterATryOn("10.3"), 1);
    // The total stays at 1: after a prompt was shown, the same call shows no second one.
    EXPECT_EQ(promptsAfterATryOn("10.3"), 1);
    EXPECT_EQ(game.variables().rate, std::to_string(game.driver().calendar().now().count()));
}

TEST(InstalledApps, OnlyAndroidCanTell) {
    // Both games have the package on the device, so the Apple answer of false comes from the
    // platform and not from a missing app.
    const auto install = [](StandIns& s) { s.device.installedPackages = {"test.other"}; };
    const FrameGame android({.prepare = install});
    EXPECT_TRUE(isAppInstalled(android.app().platform, "test.other"));
    EXPECT_FALSE(isAppInstalled(android.app().platform, "test.missing"));
    const FrameGame apple({.build = builds::apple, .prepare = install});
    EXPECT_FALSE(isAppInstalled(apple.app().platform, "test.other"));
}

TEST(Sharing, SendsTheMessageWithTheStoresAddress) {
    const std::string message(language::scene1Share[Language::german]);
    const std::string googlePage = "https://g.test/store/apps/details?id=dar.izedodedize.quarvel";
    // Mail gets a title and carries the address on a new line of the message, with the last field
    // empty. The other kinds leave the title empty and pass the address in that last field.
    const struct {
        BuildInfo build;
        ShareKind kind;
        ShareOptions expected;
    } cases[] = {
        {builds::google, ShareKind::social, {"", message, googlePage}},
        {builds::google, ShareKind::mail, {"Quarvel", message + "\n" + googlePage, ""}},
        {builds::apple, ShareKind::sms, {"", message, "https://a.test/app/id7315082946"}},
    };
    for (const auto& share : cases) {
        FrameGame game({.build = share.build,
                        .locale = "de",
                        .settings = {.googleStoreHost = "g.test", .appleStoreHost = "a.test"}});
        shareApp(game.app(), share.kind);
        EXPECT_THAT(game.standIns().sharing.shared, ElementsAre(share.expected));
        EXPECT_TRUE(game.app().isSharingOrRating);

        // With no way to share, the player gets a notice on Android only; on Apple the call stays
        // silent.
        game.standIns().sharing.isAvailable = false;
        shareApp(game.app(), share.kind);
        EXPECT_EQ(game.sees(text(language::noshare[Language::german].text)),
                  share.build.platform == TargetPlatform::android);
    }

    // Without a store host the message still goes out, with an empty address.
    FrameGame withoutAddress({.build = builds::google, .locale = "de"});
    shareApp(withoutAddress.app(), ShareKind::sms);
    EXPECT_THAT(withoutAddress.standIns().sharing.shared, ElementsAre(ShareOptions{"", message, ""}));
}

TEST(Reachability, AsksOnlyWhereThePlatformCanTellAndAHostIsSet) {
    const ServiceSettings hosts{.statusHost = "status.test", .connectionTestHost = "connect.test"};
    // No answer means that nothing was asked, which differs from false, where a host was asked and
    // did not respond. Hence the empty list of hosts in those rows.
    const struct {
        BuildInfo build;
        ServiceSettings settings;
        bool isOnline;
        std::optional<bool> answer;
        std::vector<std::string> asked;
    } cases[] = {
        {builds::google, hosts, true, true, {"connect.test:80"}},
        {builds::amazon, hosts, false, false, {"connect.test:80"}},
        {builds::apple, hosts, false, false, {"status.test"}},
        {builds::google, {}, false, std::nullopt, {}},
        {builds::apple, {}, false, std::nullopt, {}},
        {builds::win32, hosts, false, std::nullopt, {}},
        {builds::web("poki"), hosts, false, std::nullopt, {}},
    };
    for (const auto& check : cases) {
        FrameGame game({.build = check.build, .settings = check.settings, .prepare = [&](StandIns& s) {
                            s.network.isOnline = check.isOnline;
                        }});
        EXPECT_EQ(isReachable(game.app()), check.answer) << static_cast<int>(check.build.platform);
        EXPECT_EQ(game.standIns().network.hostsAsked, check.asked);
    }
}

} // namespace
} // namespace quarvel::test
