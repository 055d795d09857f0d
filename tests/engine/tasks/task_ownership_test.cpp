/*
 * Checks what each coroutine belongs to, and so what ends it: the task that awaits it, the scene,
 * a data asset, the application, a component or the whole world. Coroutines that cannot finish in
 * time are left waiting, one possible owner is destroyed, deactivated or unloaded, and the journal
 * shows who unwound and in which order. It also sets Routine, which ends when its object is
 * deactivated, against Task, which runs on.
 */
#include "task_test_support.h"

#include <engine/core/time.h>
#include <engine/scene/data_asset.h>
#include <engine/tasks/frame_pool.h>
#include <engine/tasks/signal.h>

namespace {

using engine::Task;
using task_tests::Journal;
using task_tests::OnExit;
using task_tests::TaskTest;
using task_tests::Worker;

// Gets no component or TaskOwner, so nothing in its parameters names an owner. One test awaits it
// from a member coroutine; another detaches it.
Task<> FreeChild(Journal* journal) {
    OnExit exit(*journal, "child exits");
    co_await engine::Delay(10.f);
}

class Parent final : public Worker {
public:
    Task<> AwaitFreeChild() {
        Exit exit(*this);
        co_await FreeChild(journal);
    }
};

// The component is destroyed, yet the free child goes with it, because the awaiting task holds it.
// Inner frames go first, so "child exits" precedes "owner exits".
TEST_F(TaskTest, TaskLifetime_FreeCoroutineBelongsToTheTaskThatAwaitsIt) {
    Parent& owner = AddWorker<Parent>("owner");
    owner.AwaitFreeChild().Forget();
    engine::Destroy(owner);
    Frame();
    EXPECT_EQ(journal, (Journal{"child exits", "owner exits"}));
}

class Kitchen final : public engine::DataAsset {
public:
    // The loop has no exit: the coroutine goes on until its frame is destroyed, as do Hum and
    // Patrol::Walk.
    Task<> Simmer(Journal& journal) {
        for (;;) {
            co_await engine::NextFrame();
            journal.push_back("simmering");
        }
    }
};

/// Belongs to the owner it is given, as a member coroutine would.
Task<> Hum(engine::TaskOwner& /*owner*/, Journal* journal) {
    for (;;) {
        co_await engine::NextFrame();
        journal->push_back("humming");
    }
}

// Its note marks the moment of destruction, to be compared with the moment at which the scene's
// task unwinds.
class Noting final : public Worker {
protected:
    void OnDestroy() override { Note("object destroyed"); }
};

/// Notes whether the component still lived when the frame that holds this unwound.
struct CheckAlive {
    engine::Ref<Noting> noting;
    Journal* journal;
    ~CheckAlive() { journal->push_back(noting ? "scene task unwound, object alive" : "object dead"); }
};

// Three detached coroutines differ only in their owner. Loading scene 1 ends the one without an
// owner, while the scene's objects are still alive; those of the data asset and the application
// note one more round in the next frame.
TEST_F(TaskTest, TaskLifetime_UnawaitedFreeCoroutineUnwindsWithItsSceneBeforeItsObjects) {
    world.Scenes().Register(0, "Dungeon", [this](engine::Scene&) { AddWorker<Noting>("noting"); });
    world.Scenes().Register(1, "Kitchen", [](engine::Scene&) {});
    world.Scenes().LoadScene(0);
    // The load is carried out by the frame, so the scene has to be ticked in before its component
    // can be looked up.
    Frame();
    auto watch = [](engine::Ref<Noting> noting, Journal* journal) -> Task<> {
        CheckAlive check{noting, journal};
        co_await engine::Delay(10.f);
    };
    // Passes a Ref, not a component reference, so the coroutine can test afterwards whether the
    // object is still there.
    watch(world.Scenes().ActiveScene().FindComponent<Noting>(), &journal).Forget();
    world.AddDataAsset<Kitchen>().Simmer(journal).Forget();
    Hum(world.ApplicationTasks(), &journal).Forget();
    world.Scenes().LoadScene(1);
    // The waiting loops resume before the scene is exchanged, hence "simmering" and "humming" come
    // ahead of the unwinding.
    Frame();
    EXPECT_EQ(journal,
              (Journal{"simmering", "humming", "scene task unwound, object alive", "object destroyed"}));
    Frame();
    // The work of a data asset and of the application outlives the scene.
    EXPECT_EQ(journal, (Journal{"simmering", "humming", "scene task unwound, object alive",
                                "object destroyed", "simmering", "humming"}));
}

class Patrol final : public Worker {
public:
    engine::Routine Walk() {
        OnExit exit(*journal, "walk exits");
        for (;;)
            co_await engine::NextFrame();
    }
    engine::Routine StepOff() {
        OnExit exit(*journal, "step off exits");
        Object().SetActive(false);
        Note("after deactivating");
        co_await engine::NextFrame();
        Note("not reached");
    }
};

// Both coroutines wait on the same component. Deactivation unwinds Walk inside the SetActive call,
// as the check before any frame shows; WaitFrames still counts its two frames and finishes.
TEST_F(TaskTest, TaskLifetime_RoutineEndsOnDeactivationWhileATaskRunsOn) {
    Patrol& patrol = AddWorker<Patrol>("worker");
    patrol.Walk().Forget();
    patrol.WaitFrames(2).Forget();
    patrol.Object().SetActive(false);
    EXPECT_EQ(journal, (Journal{"worker waits", "walk exits"}));
    Frames(2);
    EXPECT_EQ(journal.back(), "worker exits"); // tasks run on inactive objects
}

// A running routine cannot be unwound on the spot, so it continues to its next co_await and ends
// there, still within the starting call. Activating the object again does not revive it: the
// journal keeps its two entries.
TEST_F(TaskTest, TaskLifetime_RoutineThatDeactivatesItsOwnObjectUnwindsAtItsNextWait) {
    Patrol& patrol = AddWorker<Patrol>("worker");
    patrol.StepOff().Forget();
    EXPECT_EQ(journal, (Journal{"after deactivating", "step off exits"}));
    patrol.Object().SetActive(true);
    Frame();
    EXPECT_EQ(journal.size(), 2u);
}

// Deactivates the object of the routine that awaits it. The object is not destroyed, so the
// reference can still be used for the note that follows.
Task<> DeactivateOwner(engine::Ref<task_tests::Worker> owner) {
    OnExit exit(*owner->journal, "child exits");
    co_await engine::NextFrame();
    owner->Object().SetActive(false);
    owner->Note("child after deactivating");
    co_await engine::NextFrame();
    owner->Note("not reached");
}

class Guard final : public Worker {
public:
    engine::Routine AwaitChildThatDeactivates() {
        Exit exit(*this);
        co_await DeactivateOwner(this);
    }
    engine::Routine ConditionThatDeactivates() {
        Exit exit(*this);
        co_await engine::WaitUntil([this] {
            Object().SetActive(false); // unwinds this routine while its condition runs
            return false;
        });
    }
};

// In both halves the routine is ended by code that is running on its behalf. The single "routine
// exits" in each shows that its frame unwound exactly once.
TEST_F(TaskTest, TaskLifetime_RoutineUnwoundFromInsideItsChildOrItsCondition) {
    Guard& viaChild = AddWorker<Guard>("routine");
    viaChild.AwaitChildThatDeactivates().Forget();
    Frame();
    // The routine unwinds inside the child's call; the child, running, at its next wait.
    EXPECT_EQ(journal, (Journal{"routine exits", "child after deactivating", "child exits"}));
    journal.clear();
    AddWorker<Guard>("routine").ConditionThatDeactivates().Forget();
    Frame();
    EXPECT_EQ(journal, (Journal{"routine exits"}));
}

// The first world is left with a long wait, a free coroutine, a waiter on a dead signal and a
// changed time scale. Its destruction must return every coroutine frame, and the second world must
// not inherit the clock.
TEST(TaskWorlds, TaskLifetime_SecondWorldStartsClean) {
    const std::size_t framesBefore = engine::detail::FramePool::LiveCount();
    // Declared before either world, because guards still write into it while a world is being
    // destroyed.
    Journal journal;
    {
        engine::World first;
        Worker& worker = engine::SceneObject::Create("Worker").AddComponent<Worker>();
        worker.journal = &journal;
        worker.WaitFrames(100).Forget();
        FreeChild(&journal).Forget();
        engine::Signal<int> signal;
        auto waitSignal = [](engine::Signal<int>& s) -> Task<> { co_await s.Wait(); };
        waitSignal(signal).Forget(); // the signal dies with the scope, before the world
        engine::Time::SetScale(0.5f);
        first.Tick(0.1);
    }
    EXPECT_EQ(engine::detail::FramePool::LiveCount(), framesBefore);
    EXPECT_EQ(journal, (Journal{"worker waits", "child exits", "worker exits"}));

    journal.clear();
    engine::World second;
    EXPECT_EQ(engine::Time::Scale(), 1.f);
    EXPECT_EQ(engine::Time::FrameCount(), 0u);
    Worker& worker = engine::SceneObject::Create("Worker").AddComponent<Worker>();
    worker.journal = &journal;
    worker.WaitFrames(1).Forget();
    second.Tick(0.1);
    // One tick completes the one-frame wait, so "worker done" is present here, unlike in the first
    // world.
    EXPECT_EQ(journal, (Journal{"worker waits", "worker done", "worker exits"}));
}

} // namespace
