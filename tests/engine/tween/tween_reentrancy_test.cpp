// What a tween's own callbacks and setters may do to it and to those waiting for it.
#include "tween_test_support.h"
#include <gtest/gtest.h>

#include <engine/tasks/task.h>
#include <engine/tween/sequence_builder.h>

namespace {

using engine::TweenHandle;
using tween_tests::AwaitTween;
using tween_tests::TestTask;
using tween_tests::TweenTest;

/// Waits for a tween in a routine, which ends when this object is deactivated.
class Watcher final : public engine::Component {
public:
    engine::Routine Watch(TweenHandle tween) {
        co_await tween.Await();
        resumed = true;
    }
    bool resumed = false;
};

/// Deactivates its own object when it starts.
class Switch final : public engine::Component {
protected:
    void OnStart() override { Object().SetActive(false); }
};

using TweenReentrancy = TweenTest;

TEST_F(TweenReentrancy, AStartDueBeforeAnAwaiterResumesMayEndThatAwaitersRoutine) {
    engine::SceneObject& watched = Object("Watched");
    Watcher& watcher = watched.AddComponent<Watcher>();
    engine::SceneObject* host = &watched;
    // The callback adds a component whose start, due before any awaiter resumes, ends the routine.
    TweenHandle fade = engine::Tween(0.f, 1.f, 0.1f)
                           .OnComplete(lamp, [host] { host->AddComponent<Switch>(); })
                           .Bind(lampRef, &tween_tests::Lamp::SetIntensity);
    watcher.Watch(fade).Forget();
    TestTask after = AwaitTween(fade, {}); // waits behind the routine

    Frames(10);
    EXPECT_FALSE(watched.ActiveSelf());
    EXPECT_FALSE(watcher.resumed);
    EXPECT_TRUE(after.Finished());
}

/// Cancels the tween it is written by once that reaches its end value.
class Dimmer final : public engine::Component {
public:
    void SetLevel(float value) {
        level = value;
        if (value == 1.f) tween.Cancel();
    }
    void Done() { ++completions; }

    TweenHandle tween;
    float level = 0.f;
    int completions = 0;
};

struct LastWriteCase {
    const char* name;
    /// Starts a tween of the dimmer that completes once `finisher` is destroyed or in 0.1 s.
    TweenHandle (*start)(Dimmer& dimmer, engine::SceneObject& finisher);

    friend void PrintTo(const LastWriteCase& value, std::ostream* out) { *out << value.name; }
};

class TweenCancelledAtLastWrite : public TweenTest, public testing::WithParamInterface<LastWriteCase> {};

TEST_P(TweenCancelledAtLastWrite, GetsNoCompletionCallback) {
    Dimmer& dimmer = Object("Dimmer").AddComponent<Dimmer>();
    engine::SceneObject& finisher = Object("Finisher");
    dimmer.tween = GetParam().start(dimmer, finisher);
    TestTask task = AwaitTween(dimmer.tween, {});

    engine::Destroy(finisher);
    Frames(10);
    EXPECT_EQ(dimmer.level, 1.f);
    EXPECT_FALSE(dimmer.tween.IsActive());
    EXPECT_EQ(dimmer.completions, 0);
    EXPECT_TRUE(task.Finished()); // cancelled through its handle: resumed normally
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenCancelledAtLastWrite,
    testing::Values(LastWriteCase{"ReachingItsEnd",
                                  [](Dimmer& dimmer, engine::SceneObject&) {
                                      return engine::Tween(0.f, 1.f, 0.1f)
                                          .OnComplete(&dimmer, &Dimmer::Done)
                                          .Bind(engine::Ref(&dimmer), &Dimmer::SetLevel);
                                  }},
                    LastWriteCase{"CompletedByItsLink",
                                  [](Dimmer& dimmer, engine::SceneObject& finisher) {
                                      return engine::Tween(0.f, 1.f, 10.f)
                                          .Link(finisher, engine::TweenLink::CompleteOnDestroy)
                                          .OnComplete(&dimmer, &Dimmer::Done)
                                          .Bind(engine::Ref(&dimmer), &Dimmer::SetLevel);
                                  }},
                    LastWriteCase{
                        "AsASequencesPart",
                        [](Dimmer& dimmer, engine::SceneObject&) {
                            return engine::Sequence()
                                .Insert(0.f, engine::Tween(0.f, 1.f, 0.1f).OnComplete(&dimmer, &Dimmer::Done),
                                        engine::Ref(&dimmer), &Dimmer::SetLevel)
                                .OnComplete(&dimmer, &Dimmer::Done)
                                .Start();
                        }}),
    [](const testing::TestParamInfo<LastWriteCase>& info) { return std::string(info.param.name); });

} // namespace
