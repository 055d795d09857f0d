/*
 * Checks a wait that ends once an asynchronous operation's progress reaches a target. Each test
 * starts the wait through Observe, which turns the way it ends into an Ending value that the test
 * then reads. The fixture registers two scenes, so that loading index 1 gives an operation to
 * watch.
 */
#include <support/world_fixture.h>

#include <engine/tasks/task.h>
#include <foundation/tasks/async_operation_extensions.h>

namespace {

using engine::CancellationToken;

enum class Ending { Running, Completed, Cancelled, Failed };

// Catching both errors here lets the caller forget the task and still learn how it ended. The
// pointed-to value must outlive the task.
engine::Task<> Observe(engine::Task<> wait, Ending* ending) {
    *ending = Ending::Running;
    try {
        co_await wait;
        *ending = Ending::Completed;
    } catch (const engine::OperationCanceledError&) {
        *ending = Ending::Cancelled;
    } catch (const engine::ArgumentNullError&) {
        *ending = Ending::Failed;
    }
}

class WaitForProgress : public testing_support::WorldTest {
protected:
    WaitForProgress() {
        world.Scenes().Register(0, "Menu", [](engine::Scene&) {});
        world.Scenes().Register(1, "Game", [](engine::Scene&) {});
    }
    Ending ending = Ending::Running;
};

TEST_F(WaitForProgress, WaitForProgress_HeldLoadEndsAtNinetyPercent) {
    std::shared_ptr<engine::AsyncOperation> load = world.Scenes().LoadSceneAsync(1);
    // With activation held back the load stops at 0.9, so a wait for IsDone would not end here,
    // while one for 0.9 does.
    load->SetAllowSceneActivation(false);
    Observe(foundation::WaitForProgress(load, 0.9f), &ending).Forget();
    EXPECT_EQ(ending, Ending::Running);
    Frames(2); // the load reaches 0.9 at the end of the first frame
    EXPECT_EQ(ending, Ending::Completed);
    EXPECT_FALSE(load->IsDone());
}

TEST_F(WaitForProgress, WaitForProgress_FirstTestHappensInsideTheCall) {
    std::shared_ptr<engine::AsyncOperation> load = world.Scenes().LoadSceneAsync(1);
    Frame();
    ASSERT_TRUE(load->IsDone());
    Observe(
        foundation::WaitForProgress(load, 0.9f, engine::ResumePoint::Update, CancellationToken::Cancelled()),
        &ending)
        .Forget();
    EXPECT_EQ(ending, Ending::Completed); // done at the first test, even with a cancelled token
}

TEST_F(WaitForProgress, WaitForProgress_CancelledTokenEndsItAtItsFirstYield) {
    std::shared_ptr<engine::AsyncOperation> load = world.Scenes().LoadSceneAsync(1);
    Observe(
        foundation::WaitForProgress(load, 0.9f, engine::ResumePoint::Update, CancellationToken::Cancelled()),
        &ending)
        .Forget();
    // No frame has run: the load is still short of 0.9, so the wait reaches its first yield inside
    // the call and the token ends it there.
    EXPECT_EQ(ending, Ending::Cancelled);
}

TEST_F(WaitForProgress, WaitForProgress_AbsentOperationFails) {
    Observe(foundation::WaitForProgress(nullptr, 0.9f), &ending).Forget();
    EXPECT_EQ(ending, Ending::Failed);
}

} // namespace
