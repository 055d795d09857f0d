/*
 * Checks how tweens end and what each ending does to the value, the completion callback and the
 * coroutines that await it. Endings come from the handle, a cancellation token, elapsed time, a
 * lost target, a linked owner or a throwing setter. The lamp keeps the last value and counts
 * completions, while a TestTask tells whether its coroutine still waits, finished or was
 * cancelled.
 */
#include <stdexcept>

#include "tween_test_support.h"
#include <gtest/gtest.h>
#include <support/log_capture.h>

#include <engine/tween/tween_builder.h>

namespace {

using engine::Tween;
using engine::TweenHandle;
using engine::TweenLink;
using tween_tests::AwaitTween;
using tween_tests::Lamp;
using tween_tests::TestTask;
using tween_tests::TweenTest;

class TweenLifetime : public TweenTest {
protected:
    // Counts its completion on the lamp, which lets a test tell a tween that ran out from one that
    // was cancelled. Over the default second, 30 frames bring it to 0.5.
    TweenHandle Fade(float seconds = 1.f) {
        return Tween(0.f, 1.f, seconds).OnComplete(&lamp, &Lamp::Done).Bind(lampRef, &Lamp::SetIntensity);
    }
};

/// Notes whether its start callback ran.
class Starter final : public engine::Component {
public:
    bool started = false;

protected:
    void OnStart() override { started = true; }
};

// Copies the flag right after resuming, because a look from the test body could come too late to
// prove the order. Both pointers must stay valid until then.
TestTask AwaitThenLook(TweenHandle tween, Starter* starter, bool* startedFirst) {
    co_await tween.Await();
    *startedFirst = starter->started;
}

TEST_F(TweenLifetime, CancellingTheHandleLeavesTheValueAndResumesNormallyInsideTheCall) {
    TweenHandle fade = Fade();
    Frames(30);
    Starter& starter = Object().AddComponent<Starter>(); // its start is due, not yet run
    bool startedFirst = false;
    // The coroutine runs up to its co_await within this call, so it is already waiting when the
    // tween is cancelled.
    TestTask task = AwaitThenLook(fade, &starter, &startedFirst);
    const float reached = lamp.intensity;

    // No frame is stepped before the checks that follow, so the awaiter must have been resumed
    // from within Cancel.
    fade.Cancel();
    EXPECT_TRUE(task.Finished());
    EXPECT_FALSE(task.Cancelled());
    EXPECT_TRUE(startedFirst); // the due starts ran before the awaiter resumed
    EXPECT_FALSE(fade.IsActive());
    Frames(60);
    EXPECT_EQ(lamp.intensity, reached);
    // Cancelling is not completing: the callback stays uncalled.
    EXPECT_EQ(lamp.completions, 0);
    fade.Cancel(); // cancelling an ended tween does nothing
}

TEST_F(TweenLifetime, CancellingTheTokenCancelsTheTweenAndResumesAsCancelledInsideTheCall) {
    engine::CancellationTokenSource source;
    TweenHandle fade = Fade();
    TestTask waiting = AwaitTween(fade, source.Token());
    TestTask twin = AwaitTween(fade, source.Token());
    TestTask bystander = AwaitTween(fade, {}); // the same tween awaited without the token
    Frames(30);
    const float reached = lamp.intensity;

    // How an awaiter resumes depends on the token it passed itself. The two that passed this one
    // are cancelled, while the bystander, whose tween ended just the same, finishes normally.
    source.Cancel();
    EXPECT_TRUE(waiting.Cancelled());
    EXPECT_TRUE(twin.Cancelled());
    EXPECT_TRUE(bystander.Finished());
    EXPECT_FALSE(fade.IsActive());
    Frames(60);
    EXPECT_EQ(lamp.intensity, reached);

    // Awaiting with a token cancelled already cancels at once.
    TweenHandle again = Fade();
    TestTask late = AwaitTween(again, source.Token());
    EXPECT_TRUE(late.Cancelled());
    EXPECT_FALSE(again.IsActive());
}

/// The shape of a component's recovery coroutine.
TestTask Recover(engine::Ref<Lamp> light, engine::CancellationToken token, int* finished) {
    using engine::Ease;
    // The handle here is a temporary. It lives until the whole co_await expression is done, and so
    // across the suspension.
    co_await Tween(0.f, 1.f, 0.5f)
        .Ease(Ease::OutQuad)
        .OnComplete(&*light, &Lamp::Done)
        .Bind(light, &Lamp::SetIntensity)
        .Await(token);
    *finished = light->completions;
}

TEST_F(TweenLifetime, CompletionResumesTheAwaiterAfterTheCallback) {
    int completionsSeen = 0;
    TestTask task = Recover(lampRef, {}, &completionsSeen);
    // Half a second is 30 frames. Checking after 29 and after 31 keeps rounding at the exact end
    // from deciding the result.
    Frames(29);
    EXPECT_TRUE(task.Waiting());
    Frames(2);
    EXPECT_TRUE(task.Finished());
    // The coroutine read the count after it resumed, so a 1 means that the completion callback had
    // run before.
    EXPECT_EQ(completionsSeen, 1);
    EXPECT_EQ(lamp.intensity, 1.f);
}

TEST_F(TweenLifetime, AFrameDestroyedWhileWaitingLeavesTheTween) {
    engine::CancellationTokenSource source;
    TweenHandle fade = Fade(0.5f);
    TestTask first = AwaitTween(fade, source.Token());
    TestTask second = AwaitTween(fade, source.Token());
    // A destroyed coroutine frame must leave the tween's waiting list and the token's as well;
    // either one would otherwise resume freed memory later.
    first.Destroy();
    Frames(40); // completes and resumes only the second
    EXPECT_TRUE(second.Finished());
    source.Cancel(); // nothing registered is left to call
    EXPECT_EQ(lamp.completions, 1);
}

TEST_F(TweenLifetime, RunsOnInactiveObjectsAndEndsQuietlyWhenTheTargetGoes) {
    // Without a link the tween does not care whether the target's object is active.
    object.SetActive(false);
    TweenHandle fade = Fade();
    TestTask task = AwaitTween(fade, {});
    Frames(30);
    EXPECT_NEAR(lamp.intensity, 0.5f, 1e-4f);

    // Once the next frame has ended, the lamp reference must not be used; the checks after it read
    // only the handle and the task.
    engine::Destroy(lamp);
    Frame(); // destroyed at the end of this frame
    Frame(); // seen gone by the next pass
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(task.Finished());
    EXPECT_FALSE(task.Cancelled());

    // A target that is gone already: nothing is written and the tween has ended.
    TweenHandle none = Tween(0.f, 1.f, 1.f).Bind(engine::Ref<Lamp>{}, &Lamp::SetIntensity);
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenLifetime, CancelOnDisableFollowsTheObjectOrTheComponent) {
    engine::SceneObject& holder = Object("Holder");
    Lamp& switcher = holder.AddComponent<Lamp>();
    // Both tweens write to the fixture's lamp but are linked elsewhere, one to the holder object
    // and one to a component on it. The link, not the target, decides when they end.
    TweenHandle byObject =
        Tween(0.f, 1.f, 1.f).Link(holder, TweenLink::CancelOnDisable).Bind(lampRef, &Lamp::SetIntensity);
    TweenHandle byComponent =
        Tween(0.f, 1.f, 1.f).Link(switcher, TweenLink::CancelOnDisable).Bind(lampRef, &Lamp::intensity);
    Frames(10);
    EXPECT_TRUE(byObject.IsActive());

    switcher.SetEnabled(false);
    Frame();
    EXPECT_FALSE(byComponent.IsActive());
    EXPECT_TRUE(byObject.IsActive());
    // Read after the last frame in which the object's tween still ran. The equality below
    // therefore shows that the disabled link is noticed before another value is written.
    const float reached = lamp.intensity;
    holder.SetActive(false);
    Frame();
    EXPECT_FALSE(byObject.IsActive());
    EXPECT_EQ(lamp.intensity, reached);
    EXPECT_EQ(lamp.completions, 0);
}

TEST_F(TweenLifetime, CompleteOnDestroyWritesTheEndAndCompletes) {
    engine::SceneObject& owner = Object("Owner");
    TweenHandle fade = Tween(0.f, 1.f, 1.f)
                           .Link(owner, TweenLink::CompleteOnDestroy)
                           .OnComplete(&lamp, &Lamp::Done)
                           .Bind(lampRef, &Lamp::SetIntensity);
    TestTask task = AwaitTween(fade, {});
    owner.SetActive(false); // disabling is not destroying
    Frames(10);
    EXPECT_TRUE(fade.IsActive());

    engine::Destroy(owner);
    // Only 12 frames of a 60-frame tween have passed by now, so the end value 1 comes from the
    // completion, not from time.
    Frames(2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(lamp.intensity, 1.f);
    EXPECT_EQ(lamp.completions, 1);
    EXPECT_TRUE(task.Finished());
}

TEST_F(TweenLifetime, TheLastStartedWritesLastAlsoInRecycledRecords) {
    // The three tweens use ranges far apart, 0 to 1, 5 to 6 and 10 to 11, so the lamp's value
    // tells which of them wrote last.
    TweenHandle first = Tween(0.f, 1.f, 10.f).Bind(lampRef, &Lamp::SetIntensity);
    Tween(5.f, 6.f, 10.f).Bind(lampRef, &Lamp::SetIntensity);
    Frame();
    EXPECT_GT(lamp.intensity, 5.f);

    first.Cancel();
    Frame();                                                    // frees the first record
    Tween(10.f, 11.f, 10.f).Bind(lampRef, &Lamp::SetIntensity); // in the first one's place
    Frames(2);
    // If writes followed the place of the records instead of the order of starting, the second
    // tween would come last and leave a value just over 5.
    EXPECT_GT(lamp.intensity, 10.f);
}

TEST_F(TweenLifetime, AFailingSetterIsReportedOnceAndEndsTheTween) {
    testing_support::LogCapture log;
    // With the start value switched off, the setter is first called, and first throws, during a
    // frame and not inside Bind.
    TweenHandle failing = Tween(0.f, 1.f, 1.f).WriteStartAtOnce(false).Bind(lampRef, [](Lamp&, float) {
        throw std::runtime_error("no light here");
    });
    Frames(5);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no light here"), 1u);
}

TEST(TweenWorld, AnAwaiterOutlivingItsWorldDanglesNothing) {
    // Declared outside the block so that the suspended coroutine outlives the world and its
    // tweens.
    std::optional<TestTask> task;
    {
        engine::World world;
        Lamp& lamp = engine::SceneObject::Create("Lamp").AddComponent<Lamp>();
        task.emplace(AwaitTween(Tween(0.f, 1.f, 1.f).Bind(engine::Ref(&lamp), &Lamp::SetIntensity), {}));
        world.Tick(0.1);
    }
    EXPECT_TRUE(task->Waiting());
    // Destroys the coroutine frame after the world is gone; its awaiter must not reach back into
    // the tween it waited for.
    task.reset();
}

} // namespace
