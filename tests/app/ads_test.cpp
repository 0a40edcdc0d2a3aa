/*
 * Checks rewarded videos and portal ads from the request to the reward, on several builds.
 * VideoGame asks for a video in the current scene and counts the rewards, while the StandIns
 * decide whether the network, the ads and the portal work and record what was asked of them. Time
 * passes through wait(), so each test picks the moment at which it looks: while the spinner turns,
 * during the video or after its end.
 */
#include "app/ads/rewarded_video.h"
#include "app/frame_game.h"
#include "app/texts/language.h"

namespace quarvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Video = AdsStandIn::Video;

constexpr Language english = Language::english;

struct VideoGame : FrameGame {
    using FrameGame::FrameGame;

    // The callback holds `this` and runs later, so the game has to outlive the request. Counting,
    // rather than setting a flag, lets a test catch a reward that is given twice.
    void request() {
        requestRewardedVideo(app(), *app().scenes.current(), [this] { ++rewards; });
    }

    int rewards = 0;
};

TEST(RewardedVideo, BlocksTheScreenPausesTheClockAndRewardsOnce) {
    // The scene \"game\" is FakePlayScene, whose manageTime() prints the pause and resume lines
    // that are expected below.
    VideoGame game({.build = builds::google, .scene = "game"});
    game.request();
    EXPECT_TRUE(game.seesSpinner());

    // ElementsAre allows no other line, so a clock that is paused twice fails here.
    EXPECT_THAT(game.printedBy([&] { game.wait(1s); }), ElementsAre("game: pause"));
    EXPECT_TRUE(game.sees(text("Test video")));
    EXPECT_FALSE(game.seesSpinner());
    EXPECT_TRUE(game.app().adsModule.timeAdDisplayed());
    EXPECT_EQ(game.rewards, 0);

    game.wait(AdsStandIn::videoLength);
    EXPECT_EQ(game.rewards, 1);
    EXPECT_EQ(game.console().back(), "game: resume");
    EXPECT_THAT(game.texts(), IsEmpty());
}

TEST(RewardedVideo, ClosedEarlyGivesNothingButResumesTheClock) {
    VideoGame game({.build = builds::apple, .scene = "game"});
    game.request();
    game.wait(1s);
    game.tap(text("Close"));
    // Long enough for a full video, as the tests below show, so a reward that came late in spite
    // of the closing would be counted.
    game.wait(5s);
    EXPECT_EQ(game.rewards, 0);
    EXPECT_EQ(game.console().back(), "game: resume");
}

TEST(RewardedVideo, ASecondRequestIsDroppedWhileTheFirstIsUnderWay) {
    for (const BuildInfo& build : {builds::google, builds::web("poki")}) {
        VideoGame game({.build = build});
        game.request();
        game.wait(50ms);
        // This callback fails the test if it runs at all, whether at once or after the first video
        // ends.
        requestRewardedVideo(game.app(), *game.app().scenes.current(), [] { ADD_FAILURE(); });
        game.wait(5s);
        EXPECT_EQ(game.rewards, 1);
        EXPECT_THAT(game.texts(), IsEmpty());

        // The block on requests must end with the first video; a request that stayed marked as
        // under way would leave the count at 1.
        game.request();
        game.wait(5s);
        EXPECT_EQ(game.rewards, 2);
    }
}

TEST(RewardedVideo, EveryFailureSaysWhyAndLeavesNoSpinner) {
    // Pairs a build and a disturbance with the message the player must see. The last case disturbs
    // nothing: builds::web() without a portal has no video to offer and gives the general error.
    const struct {
        BuildInfo build;
        std::function<void(StandIns&)> prepare;
        std::string_view message;
    } cases[] = {
        {builds::google, [](StandIns& s) { s.ads.video = Video::failed; }, language::noshare[english].text},
        {builds::google, [](StandIns& s) { s.network.isOnline = false; }, language::noInternet[english].text},
        {builds::apple, [](StandIns& s) { s.network.isOnline = false; }, language::noInternet[english].text},
        {builds::apple, [](StandIns& s) { s.ads.starts = false; }, language::generalError[english]},
        {builds::web("poki"), [](StandIns& s) { s.portal.hasVideos = false; },
         language::noshare[english].text},
        {builds::web(), {}, language::generalError[english]},
    };
    for (const auto& failure : cases) {
        VideoGame game({.build = failure.build,
                        .settings = {.statusHost = "status.test", .connectionTestHost = "connect.test"},
                        .prepare = failure.prepare});
        game.request();
        game.wait(5s);
        // The message is printed on failure, since the loop would not otherwise tell which case it
        // was.
        EXPECT_TRUE(game.sees(text(failure.message))) << failure.message;
        EXPECT_FALSE(game.seesSpinner());
        EXPECT_EQ(game.rewards, 0);
    }
}

TEST(RewardedVideo, WaitsForTheConsentStep) {
    VideoGame game({.build = builds::google, .prepare = [](StandIns& s) { s.ads.isConsentRequired = true; }});
    const AdsStandIn& ads = game.standIns().ads;
    ASSERT_TRUE(game.waitUntil([&] { return ads.consentFormsShown == 1; }));
    // The two waits bracket the moment at which requests are let through: 3.4 s after the form is
    // seen a request has no effect, and at 3.6 s it reaches the ads.
    game.wait(3400ms);
    game.request();
    EXPECT_EQ(ads.videosRequested, 0);
    EXPECT_FALSE(game.seesSpinner());
    game.wait(200ms);
    game.request();
    EXPECT_EQ(ads.videosRequested, 1);
}

TEST(RewardedVideo, TheDefaultBuildShowsNothingAndOpensNoConnection) {
    VideoGame game;
    bool hasContinued = false;
    // In this build the callback is not run even though no ad is shown, so code that waits for it
    // would not go on.
    game.app().adsModule.afterInterstitial = [&] { hasContinued = true; };
    game.app().adsModule.loadInterstitial();
    game.request();
    EXPECT_FALSE(game.seesSpinner());
    game.wait(1s);
    EXPECT_FALSE(hasContinued);
    EXPECT_THAT(game.texts(), IsEmpty());
    EXPECT_THAT(game.standIns().network.hostsAsked, IsEmpty());
}

TEST(PortalAds, ComeFromPokiAlone) {
    // Makes the same calls on the given portal and returns a copy of the portal's record, as the
    // game ends with the lambda.
    const auto callsOn = [](const std::string& portal) {
        VideoGame game({.build = builds::web(portal)});
        SiteApi& siteAPI = game.myModule().siteAPI;
        siteAPI.gameplayStart();
        siteAPI.loadInterstitial();
        EXPECT_EQ(game.seesSpinner(), portal == "poki");
        game.wait(1s);
        siteAPI.gameplayStop();
        game.request();
        game.wait(1s);
        EXPECT_EQ(game.rewards, portal == "poki" ? 1 : 0);
        EXPECT_FALSE(game.seesSpinner());
        return game.standIns().portal.calls;
    };
    // The first two entries come from starting the game, before the test makes a call of its own.
    // With \"none\" they are all that reaches the portal.
    EXPECT_THAT(callsOn("poki"), ElementsAre("init", "saveGameData", "gameplayStart",
                                             "loadInterstitial(true)", "gameplayStop", "loadRewardedVideo"));
    EXPECT_THAT(callsOn("none"), ElementsAre("init", "saveGameData"));
}

} // namespace
} // namespace quarvel::test
