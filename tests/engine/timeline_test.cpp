/*
 * Checks what happens over time on a stage: chains, timers, cancellation, sprites, drifting
 * bodies, particles and easing curves. Most tests schedule callbacks from note(), let time pass
 * with wait() or one long advance, and compare the recorded times with those at which the steps
 * were due. Others read positions or the vertices of a frame. They also check when the stage tells
 * its host that it needs no frames.
 */
#include "engine/stage_fixture.h"

#include "engine/drift.h"
#include "engine/image.h"
#include "engine/particle_emitter.h"
#include "engine/shapes.h"

#include <array>

namespace quarvel {
namespace {

using testing::ElementsAre;

class TimelineTest : public StageFixture {
protected:
    // Records the timeline's own time in milliseconds, which within a long frame is the moment the
    // callback was due, not the frame's end.
    Callback note() {
        return [this] { times.push_back(stage.timeline().now().count()); };
    }

    Rectangle& box = root.add<Rectangle>(Size{10, 10});
    std::vector<double> times;
};

TEST_F(TimelineTest, ChainsLastTheSumOfTheirStepsWhateverTheFrameLength) {
    // The move ends at 25 ms, the first note comes at 32, the way back ends at 132 and the timer
    // fires at 137. At 57 ms the way back is a quarter done, hence 75. The 10 s frame must still
    // run the rest at its due times.
    box.animate().to({.x = 100}, 25ms).wait(7ms).call(note()).to({.x = 0}, 100ms).call([&] {
        box.after(5ms, note());
    });
    wait(57ms);
    EXPECT_FLOAT_EQ(box.x(), 75);
    stage.advance(10s);
    EXPECT_EQ(box.x(), 0);
    EXPECT_THAT(times, ElementsAre(32, 137));
}

TEST_F(TimelineTest, RepeatingTimerCatchesUpAndCanCancelItself) {
    // Declared before the callback that captures it by reference; it is assigned before the first
    // tick at 20 ms.
    Animation timer;
    timer = box.every(20ms, [&] {
        note()();
        if (times.size() == 3)
            timer.cancel();
    });
    // This chain takes no time at all, so repeating it must not keep a single advance from ending.
    box.sequence().call([] {}).repeat();
    stage.advance(1s);
    EXPECT_THAT(times, ElementsAre(20, 40, 60));
}

TEST_F(TimelineTest, EachKindOfCancellationEndsOnlyWhatItNames) {
    Scope scope(stage.timeline());
    box.after(1ms, note()).tag("hint");
    scope.after(2ms, note()).tag("hint");
    box.after(3ms, note());
    scope.animate(box).wait(4ms).call(note());
    scope.after(20ms, note());
    auto guarded = scope.guard(note());

    // Ends the box's timer at 1 ms but not the scope's at 2 ms, which has the same tag.
    // stopAnimations then ends the chain on the box, though the scope started it, and leaves the
    // plain timer at 3 ms.
    box.cancel("hint");
    box.stopAnimations();
    wait(10ms);
    scope.cancelAll();
    guarded();
    // A scope can be used again after cancelAll: 30 ms from now, at 10 ms, gives 40.
    scope.after(30ms, note());
    wait(100ms);
    EXPECT_THAT(times, ElementsAre(2, 3, 40));
}

TEST_F(TimelineTest, RemovingAGroupFromItsChildsCallbackEndsEverythingInIt) {
    auto& group = root.add<Group>();
    auto& child = group.add<Circle>(5.0f);
    const Ref<Circle> ref = child;
    child.animate().to({.x = 5}, 1s).repeat();
    root.animate(child).to({.y = 5}, 1s).call(note());
    stage.keys().listen(child, [&](const Key&) { note()(); });
    child.animate()
        .wait(50ms)
        .call([&] {
            // The running callback belongs to the child being removed, and it goes on using both
            // references, so they must last until it returns. What it starts after the removal
            // must never note anything.
            group.remove();
            child.after(1ms, note());
            group.add<Circle>(1.0f).animate().to({.x = 1}, 1ms).call(note());
        })
        .call(note());
    wait(2s);
    stage.key({"back"});
    EXPECT_FALSE(ref);
    EXPECT_THAT(times, testing::IsEmpty());
    EXPECT_EQ(stage.idleTime(), std::nullopt);
}

TEST_F(TimelineTest, OnlyWhatIsInSightKeepsTheHostAwake) {
    box.after(5s, note());
    box.animate().to({.rotation = 360}, 8s);
    wait(1s);
    EXPECT_EQ(stage.idleTime(), 0ms);

    box.setVisible(false);
    EXPECT_TRUE(stage.frame().vertices.empty());
    wait(1s);
    EXPECT_FALSE(stage.needsFrame());
    // The timer is due at 5 s and 2 s have passed. The rotation, still running, does not count
    // while the box is hidden.
    EXPECT_EQ(stage.idleTime(), 3s);

    box.setVisible(true);
    EXPECT_TRUE(stage.needsFrame());
}

TEST_F(TimelineTest, SpriteBouncesThroughItsFramesWithinItsDuration) {
    static constexpr std::array<FrameRect, 5> frames{};
    static constexpr ImageSheet sheet{"sheet.png", 10, 10, frames};
    auto& sprite = root.add<Sprite>(sheet, Sequence{2, 4, 500ms, true}, Size{10, 10});
    sprite.play().call(note());
    std::vector<int> shown;
    // Five frames share 500 ms, so samples at 50, 150 and so on fall in the middle of each.
    for (wait(50ms); times.empty(); wait(100ms))
        shown.push_back(sprite.frame());
    EXPECT_THAT(shown, ElementsAre(2, 3, 4, 3, 2));
    EXPECT_THAT(times, ElementsAre(500));
}

TEST_F(TimelineTest, BodiesDriftAndParticlesBurnOut) {
    drift(box, {.radius = 30, .density = 0.1f, .linearImpulse = {0.1f * pi, 0}, .angularImpulse = 1});
    // Keeps the box out of the vertices, which are counted as the particles' alone.
    box.setFill(colors::transparent);
    rules::Random random(1);
    auto& emitter = root.add<ParticleEmitter>(
        EmitterOptions{.duration = 100ms, .particleCount = 10, .particleLife = 500ms, .startSize = {10}},
        random);
    emitter.setPosition({200, 200});
    const Ref<ParticleEmitter> ref = emitter;
    wait(45ms);
    const std::vector<Vertex> born = stage.frame().vertices;
    // One particle is born every 100 / 10 = 10 ms, so at 45 ms there are those of 0, 10, 20, 30
    // and 40 ms, with six vertices each.
    EXPECT_EQ(born.size(), 5U * 6);

    // Those born keep to the stage; the next, at 50 ms, starts from where the emitter has gone.
    emitter.setX(300);
    const std::vector<Vertex> moved = stage.frame().vertices;
    ASSERT_EQ(moved.size(), born.size());
    for (std::size_t i = 0; i < born.size(); ++i)
        EXPECT_EQ(moved[i].position, born[i].position);
    wait(10ms);
    const std::vector<Vertex> next = stage.frame().vertices;
    ASSERT_EQ(next.size(), 6U * 6);
    Vec2 center;
    for (std::size_t i = 5 * 6; i < next.size(); ++i)
        center = center + next[i].position / 6;
    EXPECT_NEAR(center.x, 300, 0.01f);
    EXPECT_NEAR(center.y, 200, 0.01f);

    wait(945ms);
    EXPECT_FALSE(ref);
    EXPECT_NEAR(box.x(), 30, 0.01);
    EXPECT_GT(box.rotation(), 0);
}

TEST_F(TimelineTest, ParticlesFlyOnInTheScaleAndTurnThatTheirEmitterHadAtTheirBirth) {
    box.setVisible(false);
    auto& parent = root.add<Group>();
    parent.setPosition({100, 100});
    parent.setScale(2);
    parent.setRotation(90);
    rules::Random random(1);
    // Two particles in 100 ms are born at 0 and 50 ms. Equal start and end sizes keep the edges
    // constant as they age.
    auto& emitter = parent.add<ParticleEmitter>(EmitterOptions{.duration = 100ms,
                                                               .particleCount = 2,
                                                               .particleLife = 500ms,
                                                               .speed = {50},
                                                               .startSize = {10},
                                                               .endSize = {10}},
                                                random);
    emitter.setPosition({20, 0});
    // The centre of a particle's square, and its top edge.
    const auto particle = [this](std::size_t index) {
        const std::vector<Vertex> vertices = stage.frame().vertices;
        EXPECT_GE(vertices.size(), 6 * (index + 1));
        const Vertex* corners = &vertices.at(6 * index);
        // Corners 0 and 4 of the two triangles lie opposite each other, so their midpoint is the
        // centre.
        return std::pair{(corners[0].position + corners[4].position) / 2,
                         corners[1].position - corners[0].position};
    };
    const auto expectNear = [](Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    };

    // Born at (100, 140), it flies down at 100 units a second, twice as large and turned a quarter.
    wait(20ms);
    const auto [center, edge] = particle(0);
    expectNear(center, {100, 142});
    expectNear(edge, {0, 20});

    parent.setPosition({300, 300});
    parent.setScale(1);
    parent.setRotation(0);
    wait(40ms);
    const auto [laterCenter, laterEdge] = particle(0);
    // Born at 0 ms, it has flown 60 ms at its old speed of 100: 140 + 6 = 146.
    expectNear(laterCenter, {100, 146});
    expectNear(laterEdge, {0, 20});
    // The next, born at 50 ms, has the parent as it is now.
    const auto [nextCenter, nextEdge] = particle(1);
    // Its start is 300 + 20, and 10 ms at the unscaled speed of 50 add 0.5.
    expectNear(nextCenter, {320.5f, 300});
    expectNear(nextEdge, {10, 0});
}

TEST(Easing, CurvesRunFromZeroToOneThroughTheirMidpoints) {
    // The middle value tells most curves apart: outCubic gives 1 - 0.5³ = 0.875, and the back
    // curves leave the range from 0 to 1.
    const std::pair<Easing, float> curves[] = {
        {ease::inQuad, 0.25f},     {ease::outQuad, 0.75f},   {ease::outCubic, 0.875f},
        {ease::outQuart, 0.9375f}, {ease::inSine, 0.2929f},  {ease::inBack, -0.0877f},
        {ease::outBack, 1.0877f},  {ease::inOutCubic, 0.5f}, {ease::inOutBack, 0.5f}};
    for (const auto& [curve, middle] : curves) {
        EXPECT_NEAR(curve(0), 0, 1e-5);
        EXPECT_NEAR(curve(0.5f), middle, 1e-3);
        EXPECT_NEAR(curve(1), 1, 1e-5);
    }
}

} // namespace
} // namespace quarvel
