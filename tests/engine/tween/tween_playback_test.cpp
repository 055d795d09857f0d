/*
 * Checks which value a tween has at a given time, on which clock it runs and how it reaches its
 * target. Each test builds a tween, binds it to a component and steps frames of chosen length,
 * then reads what was written. Tables cover delays, loops and clocks, and the last test compares
 * the settings as plain data, without running a tween.
 */
#include <vector>

#include "tween_test_support.h"
#include <gtest/gtest.h>

#include <engine/core/time.h>
#include <engine/tween/tween_builder.h>

namespace {

using engine::LoopType;
using engine::Tween;
using engine::TweenSettings;
using engine::TweenTime;
using tween_tests::Lamp;
using tween_tests::TweenTest;

class TweenPlayback : public TweenTest {};

// One tween from 0 to 1. The expected value and the active flag hold after the last of the listed
// frames, which may be far longer than the tween.
struct LongFrameCase {
    const char* name;
    float delay;
    float duration;
    int loops;
    LoopType loopType;
    std::vector<double> frames; ///< Real seconds of each frame.
    float expected;
    bool active;
};

TEST_F(TweenPlayback, DelaysAndLoopsLandWhereTheTimeSays) {
    // The delay comes off first, then whole loops. With 0.25 + 0.5 s played and a delay of 0.5,
    // progress is 0.25. At 1001.25 s of ping-pong, 1001 loops are over and the next one runs
    // backwards, giving 1 - 0.25 = 0.75. A tween of zero length asked to loop forever ends at its
    // end value instead.
    const LongFrameCase cases[] = {
        {"in the delay, the start value", 0.5f, 1.f, 1, LoopType::Restart, {0.25}, 0.f, true},
        {"after the delay", 0.5f, 1.f, 1, LoopType::Restart, {0.25, 0.5}, 0.25f, true},
        {"one frame past the end", 0.5f, 1.f, 1, LoopType::Restart, {10.0}, 1.f, false},
        {"third restart", 0.f, 1.f, 3, LoopType::Restart, {2.25}, 0.25f, true},
        {"second ping-pong loop runs back", 0.f, 1.f, 3, LoopType::PingPong, {1.25}, 0.75f, true},
        {"third ping-pong loop runs forward", 0.f, 1.f, 3, LoopType::PingPong, {2.25}, 0.25f, true},
        {"even ping-pong ends at the start", 0.f, 1.f, 2, LoopType::PingPong, {5.0}, 0.f, false},
        {"odd ping-pong ends at the end", 0.f, 1.f, 3, LoopType::PingPong, {5.0}, 1.f, false},
        {"forever", 0.f, 1.f, engine::INFINITE_LOOPS, LoopType::PingPong, {1001.25}, 0.75f, true},
        {"zero length waits out its delay", 0.3f, 0.f, 1, LoopType::Restart, {0.1}, 0.f, true},
        {"zero length after its delay", 0.3f, 0.f, 1, LoopType::Restart, {0.1, 0.5}, 1.f, false},
        {"zero length forever ends", 0.f, 0.f, engine::INFINITE_LOOPS, LoopType::Restart, {0.01}, 1.f, false},
    };
    for (const LongFrameCase& c : cases) {
        // The lamp is shared by all cases, so its count has to start afresh for each.
        lamp.completions = 0;
        engine::TweenHandle handle = Tween(0.f, 1.f, c.duration)
                                         .Delay(c.delay)
                                         .Loops(c.loops, c.loopType)
                                         .Time(TweenTime::Real)
                                         .OnComplete(&lamp, &Lamp::Done)
                                         .Bind(lampRef, &Lamp::SetIntensity);
        for (double seconds : c.frames)
            Frame(seconds);
        EXPECT_NEAR(lamp.intensity, c.expected, 1e-5f) << c.name;
        EXPECT_EQ(handle.IsActive(), c.active) << c.name;
        EXPECT_EQ(lamp.completions, c.active ? 0 : 1) << c.name;
        if (!c.active) {
            Frames(2, 3.0); // an ended tween neither writes nor completes again
            EXPECT_NEAR(lamp.intensity, c.expected, 1e-5f) << c.name;
            EXPECT_EQ(lamp.completions, 1) << c.name;
        }
        // Some cases leave their tween running, one of them forever. It would go on writing to the
        // shared lamp during the next case.
        handle.Cancel();
    }
}

TEST_F(TweenPlayback, StartValueIsWrittenInsideBindUnlessSwitchedOff) {
    Tween(3.f, 4.f, 1.f).Delay(0.5f).Bind(lampRef, &Lamp::SetIntensity);
    // Checked before any frame, so the write can only have come from Bind, even though the delay
    // has not passed.
    EXPECT_EQ(lamp.intensity, 3.f);
    EXPECT_EQ(lamp.writes, 1);
    Frames(10); // the delay writes nothing more
    EXPECT_EQ(lamp.writes, 1);

    Lamp& other = Object("Other").AddComponent<Lamp>();
    // The delay of 0.5 s is 30 frames. After 29 nothing may have been written, and after 31 the
    // value is already past the start.
    Tween(3.f, 4.f, 1.f).Delay(0.5f).WriteStartAtOnce(false).Bind(engine::Ref(&other), &Lamp::SetIntensity);
    EXPECT_EQ(other.writes, 0);
    Frames(29);
    EXPECT_EQ(other.writes, 0);
    Frames(2);
    EXPECT_GT(other.intensity, 3.f);
}

struct ClockCase {
    TweenTime time;
    float scale;
    float expected; ///< After one 0.05 s frame, tweening 0 to 1 over 1 s.
};

TEST(TweenClock, EachClockAtItsTimeScale) {
    // The physics clock moves in whole steps of 0.02 s: a frame of 0.05 s holds two of them, 0.04,
    // and at half scale 0.025 s holds one. Time left over would give the next case an extra step,
    // hence a new world for each. At scale 0 only the real clock moves.
    const ClockCase cases[] = {
        {TweenTime::Scaled, 1.f, 0.05f},       {TweenTime::Real, 1.f, 0.05f},
        {TweenTime::PhysicsStep, 1.f, 0.04f},  {TweenTime::BeforeLateUpdate, 1.f, 0.05f},
        {TweenTime::Scaled, 0.5f, 0.025f},     {TweenTime::Real, 0.5f, 0.05f},
        {TweenTime::PhysicsStep, 0.5f, 0.02f}, {TweenTime::BeforeLateUpdate, 0.5f, 0.025f},
        {TweenTime::Scaled, 0.f, 0.f},         {TweenTime::Real, 0.f, 0.05f},
        {TweenTime::PhysicsStep, 0.f, 0.f},    {TweenTime::BeforeLateUpdate, 0.f, 0.f},
    };
    for (const ClockCase& c : cases) {
        engine::World world; // fresh clocks, no physics time left over
        engine::Time::SetScale(c.scale);
        Lamp& target = engine::SceneObject::Create("Target").AddComponent<Lamp>();
        Tween(0.f, 1.f, 1.f).Time(c.time).Bind(engine::Ref(&target), &Lamp::SetIntensity);
        world.Tick(0.05);
        EXPECT_NEAR(target.intensity, c.expected, 1e-4f)
            << "clock " << static_cast<int>(c.time) << " at scale " << c.scale;
    }
}

/// Writes 100 in its update and notes what its late update finds.
class Overwriter final : public engine::Component {
public:
    float value = 0.f;
    float seenLate = 0.f;

protected:
    void OnUpdate() override { value = 100.f; }
    void OnLateUpdate() override { seenLate = value; }
};

TEST_F(TweenPlayback, BeforeLateUpdateWritesAfterTheUpdateCallbacks) {
    Overwriter& early = Object().AddComponent<Overwriter>();
    Overwriter& late = Object().AddComponent<Overwriter>();
    // On the default clock the value is written before the update callback, which replaces it with
    // 100. The other tween writes after that callback and before the late one.
    Tween(0.f, 1.f, 10.f).Bind(engine::Ref(&early), &Overwriter::value);
    Tween(0.f, 1.f, 10.f).Time(TweenTime::BeforeLateUpdate).Bind(engine::Ref(&late), &Overwriter::value);
    Frame();
    EXPECT_EQ(early.seenLate, 100.f);
    EXPECT_GT(late.seenLate, 0.f);
    // One frame of a 10 s tween gives about 0.0017, so these bounds rule out both the untouched 0
    // and the 100.
    EXPECT_LT(late.seenLate, 1.f);
}

/// A value without a straight line of its own: a closed range.
struct Range {
    float min = 0.f;
    float max = 0.f;
};

// The progress arrives already eased and may leave 0 to 1 with an ease such as OutBack. It is not
// clamped here, so the range overshoots too.
Range LerpRange(const Range& from, const Range& to, float t) {
    return {from.min + (to.min - from.min) * t, from.max + (to.max - from.max) * t};
}

TEST_F(TweenPlayback, VectorsColoursAndCustomValuesThroughEveryKindOfSetter) {
    // The lambda below captures this by reference, so it must outlive every frame in which that
    // tween still writes.
    Range range;
    Tween(engine::Vector3{0.f, 0.f, 0.f}, engine::Vector3{2.f, 4.f, -2.f}, 1.f).Bind(lampRef, &Lamp::offset);
    Tween(engine::Color::Black(), engine::Color::White(), 1.f).Bind(lampRef, &Lamp::SetTint);
    Tween(Range{0.f, 0.f}, Range{0.f, 2.f}, 1.f, &LerpRange)
        .Ease(engine::Ease::OutBack)
        .Bind(lampRef, [&range](Lamp&, const Range& value) { range = value; });
    Frame(0.25);
    EXPECT_NEAR(lamp.offset.x, 0.5f, 1e-5f);
    EXPECT_NEAR(lamp.offset.y, 1.f, 1e-5f);
    EXPECT_NEAR(lamp.offset.z, -0.5f, 1e-5f);
    EXPECT_NEAR(lamp.tint.g, 0.25f, 1e-5f);
    // Alpha is blended like the other channels, and between two opaque colours it must stay
    // exactly 1.
    EXPECT_EQ(lamp.tint.a, 1.f);
    // The custom function gets the eased progress: OutBack at 0.25 is about 0.817, so the maximum
    // is about 1.635 and not 0.5.
    EXPECT_NEAR(range.max, 2.f * engine::ApplyEase(engine::Ease::OutBack, 0.25f), 1e-5f);
    EXPECT_EQ(range.min, 0.f);
}

TEST_F(TweenPlayback, SettingsAreAPlainRecordThatReadsBack) {
    TweenSettings authored;
    authored.duration = 0.4f;
    authored.delay = 0.1f;
    authored.ease = engine::Ease::InOutBounce;
    authored.curve = engine::Curve{{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}};
    authored.loops = 3;
    authored.loopType = LoopType::PingPong;
    authored.time = TweenTime::Real;
    authored.writeStartAtOnce = false;
    // The record replaces what the builder already held, including the 9 s given to Tween, which
    // read back as 0.4.
    const auto builder = Tween(0.f, 1.f, 9.f).Settings(authored);
    EXPECT_EQ(builder.Settings(), authored);

    // Equality sees every field, curves by their keys.
    TweenSettings copy = authored;
    // The keys are given in reverse. A curve sorts them by time, so it still equals the authored
    // one.
    copy.curve = engine::Curve{{1.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 0.f, 0.f}};
    EXPECT_EQ(copy, authored);
    // Eight copies, each changed in one field. A field left out of the comparison fails with its
    // index, and a new field needs a copy of its own here.
    std::vector<TweenSettings> changed(8, authored);
    changed[0].duration = 0.5f;
    changed[1].delay = 0.f;
    changed[2].ease = engine::Ease::Linear;
    changed[3].curve = engine::Curve{};
    changed[4].loops = 2;
    changed[5].loopType = LoopType::Restart;
    changed[6].time = TweenTime::Scaled;
    changed[7].writeStartAtOnce = true;
    for (std::size_t i = 0; i < changed.size(); ++i)
        EXPECT_NE(changed[i], authored) << "field " << i;
}

} // namespace
