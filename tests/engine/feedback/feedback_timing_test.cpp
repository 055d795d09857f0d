// When a player's steps start and when the player finishes: clocks, delays,
// long frames, holds and total durations.
#include <cmath>
#include <limits>

#include "feedback_fixture.h"

#include <engine/feedback/action_steps.h>

namespace feedback_tests {
namespace {

using engine::FeedbackTime;

// Pins down the moment at which each step starts and the player finishes, on scaled and on real
// time. Tests lay out steps by delay and length, play them, and move time on by chosen frame
// lengths, reading Played() for the order and X() for the progress of a tween. Holds divide the
// list into parts, and delays count from the start of their own part. A player with nothing left
// to wait for finishes inside the call that got it there, be it Play or Resume.
struct ClockCase {
    FeedbackTime time;
    float scale;
    // Also tells the test whether the run can end: 0 means the player's clock stands still.
    float movedAfterQuarterSecond;
};

class FeedbackClock : public FeedbackTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(FeedbackClock, StepsRunOnThePlayersClock) {
    const ClockCase& c = GetParam();
    engine::Time::SetScale(c.scale);
    player.SetTime(c.time);
    Add(Move(0.f, 1.f, 1.f));
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FLOAT_EQ(X(), 0.f); // the start value is written inside Play
    Frame(0.25);
    EXPECT_NEAR(X(), c.movedAfterQuarterSecond, 1e-5f);
    // Two more seconds finish the 1 s tween even at half speed, where 0.125 + 1 s have passed.
    // Only the stopped clock leaves the player playing.
    Frames(8, 0.25);
    EXPECT_EQ(player.IsPlaying(), c.movedAfterQuarterSecond == 0.f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, FeedbackClock,
                         testing::Values(ClockCase{FeedbackTime::Scaled, 1.f, 0.25f},
                                         ClockCase{FeedbackTime::Scaled, 0.f, 0.f},
                                         ClockCase{FeedbackTime::Scaled, 0.5f, 0.125f},
                                         ClockCase{FeedbackTime::Real, 0.f, 0.25f},
                                         ClockCase{FeedbackTime::Real, 2.f, 0.25f}));

TEST_F(FeedbackTest, StepsStartByDelayThenListOrderAndALongFrameStartsAllItPasses) {
    Add(RecordStep("late", 0.3f));
    Add(RecordStep("first", 0.f));
    Add(RecordStep("tieA", 0.1f));
    Add(RecordStep("middle", 0.2f));
    Add(RecordStep("tieB", 0.1f));
    player.SetTime(FeedbackTime::Real);
    player.Play();
    EXPECT_EQ(Played(), (std::vector<std::string>{"first"})); // inside Play
    // Passes 0.1, 0.1 and 0.2 in one frame but not 0.3. The two ties keep their list order
    // although "middle" stands between them.
    Frame(0.25);
    EXPECT_EQ(Played(), (std::vector<std::string>{"first", "tieA", "tieB", "middle"}));
    EXPECT_EQ(FrameOf("tieA"), FrameOf("middle"));
    EXPECT_TRUE(player.IsPlaying());
    Frame(0.1);
    EXPECT_EQ(Played().back(), "late");
    EXPECT_FALSE(player.IsPlaying()); // the last step took no time
}

TEST_F(FeedbackTest, PlayerFinishesInsidePlayWhenNothingTakesTime) {
    player.Play();
    EXPECT_FALSE(player.IsPlaying()); // empty

    Add(RecordStep("now", 0.f));
    Add(engine::SetActiveStep{});
    player.EditSteps().At(1).active = false; // inactive steps are not played
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Played(), (std::vector<std::string>{"now"}));
    EXPECT_TRUE(object.ActiveSelf());
}

TEST_F(FeedbackTest, InactiveOrDisabledPlayerPlaysNothing) {
    Add(RecordStep("never", 0.f, 1.f));
    player.SetEnabled(false);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    // Enabled again so that the second Play is refused because of the inactive object alone.
    player.SetEnabled(true);
    object.SetActive(false);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(Played().empty());
}

TEST_F(FeedbackTest, PlayerPausesAtAHoldAndGoesOnInsideResume) {
    Add(RecordStep("before", 0.f, 0.2f));
    Add(engine::HoldStep{});
    Add(RecordStep("after", 0.f));
    Add(RecordStep("later", 0.1f));
    player.Play();
    // The early call is not remembered either: the player still pauses when it reaches the hold.
    player.Resume(); // not at the hold yet: nothing happens
    EXPECT_FALSE(player.IsPaused());
    // The hold waits for "before" to end at 0.2 s, which these 0.3 s cover.
    Frames(3, 0.1);
    EXPECT_TRUE(player.IsPaused());
    EXPECT_TRUE(player.IsPlaying());
    Frames(10, 0.1);
    EXPECT_EQ(Played(), (std::vector<std::string>{"before"}));

    // Delays of the second part count from here, not from Play: "after" runs inside this call and
    // "later" 0.1 s on, however long the pause was.
    player.Resume();
    EXPECT_EQ(Played(), (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(player.IsPaused());
    Frame(0.1);
    EXPECT_EQ(Played().back(), "later");
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackTest, AHoldAtTheEndFinishesInsideResume) {
    Add(engine::HoldStep{});
    player.Play();
    EXPECT_TRUE(player.IsPaused());
    player.Resume();
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FeedbackTest, PlayingBackwardsMirrorsEachPartAndRunsTweensBack) {
    Add(RecordStep("early", 0.f, 0.1f));
    Add(RecordStep("late", 0.2f, 0.1f));
    Add(Move(0.f, 1.f, 0.3f));
    player.SetTime(FeedbackTime::Real);
    // The last argument flips the direction rather than setting it, so the same call further down
    // turns the player forward again.
    player.Play(engine::Vector3{0.f}, 1.f, true);
    EXPECT_TRUE(player.IsReversed());
    EXPECT_EQ(Played(), (std::vector<std::string>{"late"})); // it ended last, so it starts first
    EXPECT_FLOAT_EQ(X(), 1.f);
    // The part is 0.3 s long, so "early", which ends at 0.1 s, starts at 0.3 - 0.1 = 0.2 s when
    // mirrored, within this frame.
    Frame(0.25);
    EXPECT_EQ(Played(), (std::vector<std::string>{"late", "early"}));
    EXPECT_NEAR(X(), 1.f - 0.25f / 0.3f, 1e-5f);

    player.Play(); // the direction stays until changed again
    EXPECT_TRUE(player.IsReversed());
    player.Play(engine::Vector3{0.f}, 1.f, true);
    EXPECT_FALSE(player.IsReversed());
}

struct DurationCase {
    const char* name;
    float expected;
};

class FeedbackDuration : public FeedbackTest, public testing::WithParamInterface<DurationCase> {};

TEST_P(FeedbackDuration, TotalDurationAddsUpTheParts) {
    // As a std::string, the name is compared by its text and not by pointer. "empty" matches no
    // branch and leaves the list without steps.
    const std::string name = GetParam().name;
    if (name == "loops") {
        engine::MoveStep step = Move(0.f, 1.f, 0.5f);
        step.loops = 2;
        step.delay = 0.25f;
        // Ends at 0.25 + 2 * 0.5 = 1.25 s; "short" ends at 0.6 s, and the later end counts.
        Add(step);
        Add(RecordStep("short", 0.5f, 0.1f));
    } else if (name == "holds") {
        Add(RecordStep("a", 0.1f, 0.2f));
        Add(engine::HoldStep{});
        Add(RecordStep("b", 0.f, 0.2f));
        // The parts last 0.1 + 0.2 = 0.3 s, 0.2 s and nothing. They add up to 0.5 s, as a hold
        // itself takes no time.
        Add(engine::HoldStep{});
    } else if (name == "inactive") {
        // Add returns the step inside the list, so changing it here changes what the player
        // counts.
        Add(RecordStep("off", 0.f, 5.f)).active = false;
        Add(RecordStep("on", 0.f, 1.f));
    } else if (name == "forever") {
        Add(Move(0.f, 1.f, 0.5f)).loops = engine::INFINITE_LOOPS;
    }
    EXPECT_FLOAT_EQ(player.TotalDuration(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, FeedbackDuration,
                         testing::Values(DurationCase{"empty", 0.f}, DurationCase{"loops", 1.25f},
                                         DurationCase{"holds", 0.5f}, DurationCase{"inactive", 1.f},
                                         DurationCase{"forever", std::numeric_limits<float>::infinity()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedbackTest, PlayerWithAStepThatNeverEndsPlaysUntilStopped) {
    Add(Move(0.f, 1.f, 0.5f)).loops = engine::INFINITE_LOOPS;
    player.Play();
    // 3 s is six rounds of the 0.5 s tween.
    Frames(30, 0.1);
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
} // namespace feedback_tests
