// Awaiting feedback players: the frame in which the wait ends, resuming a
// hold, and a player that goes away while awaited.
#include <cstdint>

#include <support/world_fixture.h>

#include <engine/core/time.h>
#include <engine/feedback/action_steps.h>
#include <engine/feedback/tween_steps.h>
#include <foundation/feedback/feedback_extensions.h>

namespace {

using engine::FeedbackPlayer;
using engine::ResumePoint;
namespace FE = foundation::FeedbackExtensions;

/// Awaits a player from a coroutine of its own and writes down how and when the wait ended.
class Waiter final : public engine::Component {
public:
    enum class How : std::uint8_t { Play, PlayAt, Resume };

    engine::Task<> Await(engine::Ref<FeedbackPlayer> player, How how, ResumePoint point) {
        try {
            switch (how) {
            case How::Play:
                co_await FE::PlayFeedbacksAsync(*player, point);
                break;
            case How::PlayAt:
                co_await FE::PlayFeedbacksAsync(*player, {1.f, 2.f, 3.f}, 0.5f, true, point);
                break;
            case How::Resume:
                co_await FE::ResumeFeedbacksAsync(*player, point);
                break;
            }
            doneFrame = engine::Time::FrameCount();
        } catch (const engine::OperationCanceledError&) {
            cancelled = true;
        }
    }

    std::uint64_t doneFrame = 0;
    bool cancelled = false;
};

class FeedbackExtensions : public testing_support::WorldTest {
protected:
    /// A player whose one step moves its object for `seconds`.
    FeedbackPlayer& PlayerOf(float seconds) {
        engine::MoveStep move;
        move.to = engine::Vector3{1.f, 0.f, 0.f};
        move.duration = seconds;
        player.EditSteps().Add(move);
        return player;
    }

    void Await(Waiter::How how = Waiter::How::Play, ResumePoint point = ResumePoint::Update) {
        waiter.Await(player, how, point).Forget();
    }

    /// Runs frames of 0.1 s until the player stops; returns the frame in which it did.
    std::uint64_t RunUntilStopped() {
        for (int i = 0; i < 100 && player.IsPlaying(); ++i)
            Frame(0.1);
        return engine::Time::FrameCount();
    }

    engine::SceneObject& object = Object("Feedback");
    FeedbackPlayer& player = object.AddComponent<FeedbackPlayer>();
    Waiter& waiter = Object("Waiter").AddComponent<Waiter>();
};

TEST_F(FeedbackExtensions, APlayerThatFinishesInsideItsStartEndsTheWaitAtOnce) {
    Await();
    EXPECT_EQ(waiter.doneFrame, engine::Time::FrameCount());
    EXPECT_FALSE(waiter.cancelled);
}

struct FrameCase {
    ResumePoint point;
    std::uint64_t framesAfterStop; ///< The frame of the first test that finds it stopped.
};

class AwaitedFrame : public FeedbackExtensions, public testing::WithParamInterface<FrameCase> {};

TEST_P(AwaitedFrame, TheWaitEndsInTheFirstFrameThatFindsThePlayerStopped) {
    PlayerOf(0.3f); // three frames of 0.1 s; the player stops before the late update
    Await(Waiter::How::Play, GetParam().point);
    Frames(2, 0.1);
    EXPECT_EQ(waiter.doneFrame, 0u);
    const std::uint64_t stopped = RunUntilStopped();
    EXPECT_EQ(stopped, 3u);
    Frame(0.1);
    EXPECT_EQ(waiter.doneFrame, stopped + GetParam().framesAfterStop);
}

INSTANTIATE_TEST_SUITE_P(Points, AwaitedFrame,
                         testing::Values(FrameCase{ResumePoint::Update, 1},
                                         FrameCase{ResumePoint::EndOfFrame, 0}));

TEST_F(FeedbackExtensions, PlayingAtAPositionPassesItOn) {
    PlayerOf(0.2f);
    Await(Waiter::How::PlayAt);
    EXPECT_TRUE(player.IsReversed());
    RunUntilStopped();
    Frame(0.1);
    EXPECT_NE(waiter.doneFrame, 0u);
}

TEST_F(FeedbackExtensions, ResumingWaitsForThePartAfterTheHold) {
    player.EditSteps().Add(engine::HoldStep{});
    PlayerOf(0.2f);
    player.Play();
    ASSERT_TRUE(player.IsPaused());
    Await(Waiter::How::Resume);
    EXPECT_FALSE(player.IsPaused());
    EXPECT_EQ(waiter.doneFrame, 0u);
    RunUntilStopped();
    Frame(0.1);
    EXPECT_NE(waiter.doneFrame, 0u);

    waiter.doneFrame = 0;
    Await(Waiter::How::Resume); // nothing to resume and not playing: at once
    EXPECT_EQ(waiter.doneFrame, engine::Time::FrameCount());
}

TEST_F(FeedbackExtensions, ADeactivatedPlayerEndsTheWaitAndADestroyedOneCancelsIt) {
    PlayerOf(5.f);
    Await();
    Frame(0.1);
    object.SetActive(false);
    Frame(0.1);
    EXPECT_NE(waiter.doneFrame, 0u);
    EXPECT_FALSE(waiter.cancelled);

    object.SetActive(true);
    waiter.doneFrame = 0;
    Await();
    Frame(0.1);
    engine::Destroy(object);
    Frame(0.1);
    EXPECT_TRUE(waiter.cancelled);
    EXPECT_EQ(waiter.doneFrame, 0u);
}

TEST_F(FeedbackExtensions, StopAndPlayStartsOver) {
    PlayerOf(1.f);
    player.Play();
    Frames(5, 0.1);
    FE::StopAndPlayFeedbacks(player);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FLOAT_EQ(object.Transform().LocalPosition().x, 0.5f); // from where it stood
    Frames(9, 0.1);
    EXPECT_TRUE(player.IsPlaying());
    Frame(0.1);
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
