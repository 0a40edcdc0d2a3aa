/*
 * Follows scene changes through a log that the scenes write themselves, so that one string shows
 * which events ran and in what order. The fixture defines three scenes and shows the first; each
 * test then asks for changes, lets time pass and reads the log, which is emptied by the reading.
 */
#include "engine/stage_fixture.h"

#include "engine/scene_manager.h"

#include <utility>

namespace quarvel {
namespace {

class LoggingScene : public Scene {
public:
    LoggingScene(Stage& stage, std::string name, std::string& log)
        : Scene(stage), name_(std::move(name)), log_(log) {
        note("create");
        setSize({1000, 1000});
        onTap([this] { note("tap"); });
        // Never ends by itself, so an animation is still running whenever a scene is removed.
        animate().to({.x = 1}, 7ms).to({.x = 0}, 7ms).repeat();
    }

    void willShow() override { note("willShow"); }
    void didShow() override { note("didShow"); }
    void willHide() override { note("willHide"); }
    void didHide() override {
        note("didHide");
        // Scene c removes itself inside its own event, so nothing may touch its members after
        // this.
        if (name_ == "c")
            remove();
    }

private:
    void note(const char* event) { log_ += name_ + "." + event + " "; }

    std::string name_;
    std::string& log_;
};

class SceneManagerTest : public StageFixture {
protected:
    SceneManagerTest() {
        for (const char* name : {"a", "b", "c"})
            scenes.define(
                name, [this, name](Group& layer) -> Scene& { return layer.add<LoggingScene>(name, log); });
        scenes.gotoScene("a");
        // Throws away the opening events, so that each test starts with scene a on show and an
        // empty log.
        logAfter(10ms);
    }

    std::string logAfter(Duration time) {
        wait(time);
        return std::exchange(log, {});
    }

    std::string log;
    SceneManager scenes{root};
};

TEST_F(SceneManagerTest, RunsTheEventsInOrderAndKeepsTouchesOffMeanwhile) {
    scenes.gotoScene("b", Transition::crossFade(100ms));
    tap({10, 10});
    // The tap left no entry, as it came during the change. A quarter of the 100 ms has passed,
    // hence the alphas of 0.75 and 0.25.
    EXPECT_EQ(logAfter(25ms), "a.willHide b.create b.willShow ");
    EXPECT_FLOAT_EQ(scenes.find("a")->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(scenes.find("b")->alpha(), 0.25f);
    EXPECT_EQ(logAfter(75ms), "a.didHide b.didShow ");
    tap({10, 10});

    scenes.gotoScene("a", Transition::fade(0ms));
    // There is no a.create, because a hidden scene is kept and shown again.
    EXPECT_EQ(logAfter(0ms), "b.tap b.willHide a.willShow b.didHide a.didShow ");
    EXPECT_EQ(scenes.previousName(), "b");
    EXPECT_EQ(scenes.find("a")->totalAlpha(), 1);
    EXPECT_EQ(scenes.find("b")->totalAlpha(), 0);
}

TEST_F(SceneManagerTest, QueuesChangesAndBuildsARemovedSceneAnew) {
    // The unknown name does not stop the queue, and asking for c while it is current changes
    // nothing, so a stays the previous scene.
    for (const char* name : {"c", "nowhere", "a", "c", "c"})
        scenes.gotoScene(name);
    EXPECT_THAT(logAfter(29ms), testing::EndsWith("c.didHide a.didShow a.willHide c.create c.willShow "));
    wait(1s);
    EXPECT_EQ(scenes.currentName(), "c");
    EXPECT_EQ(scenes.previousName(), "a");
    ASSERT_TRUE(scenes.current());
    EXPECT_EQ(scenes.current()->totalAlpha(), 1);
}

TEST_F(SceneManagerTest, SurvivesTheRemovalOfBothScenesInMidTransition) {
    scenes.gotoScene("b", Transition::fade(100ms));
    wait(50ms);
    scenes.removeScene("a");
    scenes.removeScene("b");
    scenes.gotoScene("a");
    // Neither removed scene gets its closing event, and a is built anew.
    EXPECT_THAT(logAfter(1s), testing::EndsWith("b.willShow a.create a.willShow a.didShow "));
}

} // namespace
} // namespace quarvel
