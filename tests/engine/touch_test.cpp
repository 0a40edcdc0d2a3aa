/*
 * Checks which shape a touch reaches, who keeps it until the finger lifts, and how a scroll view
 * takes it over. The tests send touches to the stage and compare the names and phases that the
 * squares record. The scroll tests build on the same squares and add time, because a throw or a
 * spring goes on after the finger has left.
 */
#include "engine/stage_fixture.h"

#include "engine/scroll_view.h"
#include "engine/shapes.h"

namespace quarvel {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class TouchTest : public StageFixture {
protected:
    /// A square of 100 around (50, 50) that notes its name when it is touched.
    Rectangle& square(Group& parent, char name, bool handles = true) {
        auto& shape = parent.add<Rectangle>(Size{100, 100});
        shape.setPosition({50, 50});
        shape.onTouch([this, name, handles](const Touch& touch) {
            if (touch.phase == began)
                touched += name;
            phases.push_back(touch.phase);
            return handles;
        });
        return shape;
    }

    std::string touched;
    std::vector<TouchPhase> phases;
};

TEST_F(TouchTest, GoesFromFrontToBackPastWhatCannotBeSeenUntilHandled) {
    square(root, 'z');
    square(root, 'c').setAlpha(0.01f);
    auto& group = root.add<Group>();
    // Notes "b" and returns false, as the string is no longer empty, so the touch goes on to what
    // lies behind.
    group.onTouch([&](const Touch&) { return (touched += 'b').empty(); });
    square(group, 'a', false);
    square(root, 'h').setVisible(false);
    auto& faded = root.add<Group>();
    faded.setAlpha(0);
    square(faded, 'f');
    square(root.add<Container>(Size{20, 20}), 'k');
    square(root, 's').setScale(0.1f);
    // The last added is in front. "s" is too small to reach (80, 80), "k" lies in a container of
    // 20 x 20, and "f" and "h" cannot be seen. "a" and "b" decline, and the nearly transparent "c"
    // handles the touch before "z".
    tap({80, 80});
    EXPECT_EQ(touched, "abc");
}

TEST_F(TouchTest, FocusFollowsTheFingerUntilItsHolderIsHiddenOrRemoved) {
    auto& shape = square(root, 'a');
    stage.touch(began, {50, 50});
    stage.touch(moved, {300, 300});
    stage.touch(ended, {300, 300});
    stage.touch(began, {50, 50});
    shape.setVisible(false);
    stage.touch(ended, {50, 50});
    shape.setVisible(true);
    stage.touch(began, {50, 50});
    shape.remove();
    wait(1ms);
    stage.touch(ended, {50, 50});
    // Hiding the holder tells it that the touch is lost; removing it tells it nothing more.
    EXPECT_THAT(phases, ElementsAre(began, moved, ended, began, lost, began));
}

TEST_F(TouchTest, ATapMustEndNearItsStart) {
    int taps = 0;
    square(root, 'a').onTap([&] { ++taps; });
    tap({50, 50});
    stage.touch(began, {50, 50});
    // Still inside the square, but 30 units from where it began.
    stage.touch(ended, {80, 50});
    EXPECT_EQ(taps, 1);
}

class ScrollTest : public TouchTest {
protected:
    ScrollView& list(ScrollOptions options = {}) {
        auto& view = root.add<ScrollView>(Rect{0, 0, 400, 400}, options);
        view.setScrollHeight(2000);
        view.events().listen(view, [this](ScrollEvent event) {
            if (event != ScrollEvent::moved)
                events.push_back(event);
        });
        return view;
    }

    // Leaves the finger down, so that the caller decides when to let go. Eighths add up exactly,
    // so the last step lands on toY.
    void drag(float fromY, float toY, Duration time) {
        stage.touch(began, {200, fromY});
        for (float share = 0.125f; share <= 1; share += 0.125f) {
            wait(time / 8);
            stage.touch(moved, {200, std::lerp(fromY, toY, share)});
        }
    }

    std::vector<ScrollEvent> events;
};

TEST_F(ScrollTest, TakesOverFromAChildAfterTenUnits) {
    auto& view = list();
    square(view.content(), 'a');
    stage.touch(began, {50, 90});
    stage.touch(moved, {50, 80});
    EXPECT_EQ(view.scrollDistance(), 0);
    stage.touch(moved, {50, 79});
    stage.touch(moved, {50, 40});
    wait(500ms);
    stage.touch(ended, {50, 40});
    wait(1s);
    // The finger has moved 50 units, but the first 10 only decide whether it is a drag. The rest
    // of 500 ms before lifting keeps it from becoming a throw.
    EXPECT_EQ(view.scrollDistance(), 40);
    EXPECT_THAT(phases, ElementsAre(began, moved, lost));
    EXPECT_THAT(events, ElementsAre(ScrollEvent::ended, ScrollEvent::stopped));
}

TEST_F(ScrollTest, AThrowGlidesOnAndATouchCatchesItWithoutPressing) {
    auto& view = list();
    // Large enough to stay under the finger after the glide, so only the catch can keep the second
    // touch from it.
    square(view.content(), 'a').setSize({1000, 4000});
    drag(300, 100, 100ms);
    stage.touch(ended, {200, 100});
    wait(200ms);
    const float caughtAt = view.scrollDistance();
    EXPECT_GT(caughtAt, 400);
    tap({200, 200});
    wait(1s);
    EXPECT_EQ(view.scrollDistance(), caughtAt);
    EXPECT_EQ(touched, "a");
}

TEST_F(ScrollTest, SpringsBackFromItsEndsOnlyIfItBounces) {
    for (const bool bounces : {true, false}) {
        auto& view = list({.bounces = bounces});
        drag(100, 300, 100ms);
        EXPECT_EQ(view.scrollDistance() < 0, bounces);
        EXPECT_EQ(events.back(), ScrollEvent::reachedTop);
        stage.touch(ended, {200, 300});
        wait(1s);
        EXPECT_EQ(view.scrollDistance(), 0);

        view.scrollTo(1300);
        drag(300, 100, 50ms);
        stage.touch(ended, {200, 100});
        wait(3s);
        // The end is the scroll height less the view's, 2000 - 400.
        EXPECT_EQ(view.scrollDistance(), 1600);
        EXPECT_EQ(events.back(), ScrollEvent::stopped);
        EXPECT_EQ(stage.idleTime(), std::nullopt);
    }
}

TEST_F(ScrollTest, WheelNotchesAddUpUnlessAPopupIsInTheWay) {
    auto& view = list();
    square(root, 'p');
    stage.wheel({200, 200}, 60);
    wait(20ms);
    // Comes while the first notch is still being scrolled, and must add to its target. The third
    // is over the square in front and must not count, or the sum would be 180.
    stage.wheel({200, 200}, 60);
    stage.wheel({50, 50}, 60);
    wait(1s);
    EXPECT_EQ(view.scrollDistance(), 120);
}

} // namespace
} // namespace quarvel
