/*
 * Checks the cancellation sources that belong to a component and the links that pass a cancel from
 * one source to another. Restarter keeps its source in an optional, cancels the old work and
 * starts new work on a fresh token, and counts the runs that ended by cancellation. Cancelling
 * resumes the waiting work at once, so most checks need no frame to pass.
 */
#include <optional>

#include <support/world_fixture.h>

#include <engine/tasks/task.h>
#include <engine/tasks/waits.h>
#include <foundation/tasks/child_cancellation_token_source.h>

namespace {

using engine::CancellationToken;
using foundation::ChildCancellationTokenSource;

/// Restarts one kind of work, as the game's components do.
class Restarter final : public engine::Component {
public:
    std::optional<ChildCancellationTokenSource> work;
    int ended = 0;

    // The order matters: the old source is cancelled first, which ends the old run, and only then
    // does the next call see a cancelled source and replace it. Without the cancel the same token
    // would come back and both runs would share it.
    CancellationToken Restart() {
        foundation::TryCancel(work);
        CancellationToken token = foundation::GetCancellationTokenSource(*this, work);
        Run(token).Forget();
        return token;
    }

private:
    // The condition is never true, so only the token can end this wait. The suppressed throw
    // becomes a bool, which keeps the forgotten task from ending in an error.
    engine::Task<> Run(CancellationToken token) {
        const bool cancelled =
            co_await engine::WaitUntil([] { return false; }, token).SuppressCancellationThrow();
        if (cancelled) ++ended;
    }
};

class ChildSources : public testing_support::WorldTest {
protected:
    Restarter& restarter = Object().AddComponent<Restarter>();
};

TEST_F(ChildSources, GetCancellationTokenSource_GivesTheSameTokenUntilCancelled) {
    const CancellationToken first = foundation::GetCancellationTokenSource(restarter, restarter.work);
    // The address shows that the source itself stays in place, not just that two tokens compare
    // equal.
    const ChildCancellationTokenSource* source = &*restarter.work;
    EXPECT_EQ(foundation::GetCancellationTokenSource(restarter, restarter.work), first);
    EXPECT_EQ(&*restarter.work, source);
    EXPECT_FALSE(first.IsCancellationRequested());
}

TEST_F(ChildSources, GetCancellationTokenSource_RestartEndsTheOldWorkAndGivesAFreshToken) {
    const CancellationToken first = restarter.Restart();
    const CancellationToken second = restarter.Restart();
    EXPECT_EQ(restarter.ended, 1);
    EXPECT_TRUE(first.IsCancellationRequested()); // the old token stays readable and cancelled
    EXPECT_FALSE(second.IsCancellationRequested());
    EXPECT_NE(first, second);
}

TEST_F(ChildSources, GetCancellationTokenSource_DestroyingTheComponentCancelsOnlyTheLiveSource) {
    const CancellationToken first = foundation::GetCancellationTokenSource(restarter, restarter.work);
    restarter.work->Dispose(); // as a replaced source is: its link to the component goes
    const CancellationToken second = foundation::GetCancellationTokenSource(restarter, restarter.work);
    engine::Destroy(restarter);
    Frame();
    EXPECT_TRUE(second.IsCancellationRequested());
    // The first source was disposed before the component went, so nothing was left to cancel it,
    // and its token still reads as not cancelled.
    EXPECT_FALSE(first.IsCancellationRequested());
}

TEST_F(ChildSources, GetCancellationTokenSource_SourceReplacedFromInsideItsOwnCancelCall) {
    restarter.Restart();
    CancellationToken replacement;
    // The callback runs inside the cancel call below and replaces the very source being cancelled.
    // That outer call must not go on to cancel the replacement, and the nested cancel must not end
    // the old work twice.
    engine::CancellationRegistration registration = restarter.work->Token().Register(
        restarter, [this, &replacement] { replacement = restarter.Restart(); });
    foundation::TryCancel(restarter.work);
    EXPECT_EQ(restarter.ended, 1);
    EXPECT_FALSE(replacement.IsCancellationRequested());
    EXPECT_EQ(restarter.work->Token(), replacement);
}

// Covers an optional with no source yet, a null pointer, and a second cancel of the same source.
TEST_F(ChildSources, TryCancel_IgnoresAbsentAndCancelledSources) {
    foundation::TryCancel(restarter.work);
    foundation::TryCancel(static_cast<engine::CancellationTokenSource*>(nullptr));
    const CancellationToken token = foundation::GetCancellationTokenSource(restarter, restarter.work);
    foundation::TryCancel(restarter.work);
    foundation::TryCancel(restarter.work);
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST(CancellationLinks, LinkCancelNoAlloc_LinksGoWithTheirSourceOrRegistration) {
    engine::CancellationTokenSource parent;
    std::optional<ChildCancellationTokenSource> child(std::in_place);
    // No registration is kept for the child: the link belongs to the child source and goes when
    // the child is reset.
    foundation::LinkCancelNoAlloc(parent.Token(), *child);
    const CancellationToken childToken = child->Token();
    child.reset();

    engine::CancellationTokenSource plain;
    // A plain source leaves its link to the caller, so this registration is held until the parent
    // cancels. It is the only one of the four links that still has an effect then.
    engine::CancellationRegistration kept = foundation::LinkCancelNoAlloc(parent.Token(), plain);
    engine::CancellationTokenSource dropped;
    foundation::LinkCancelNoAlloc(parent.Token(), dropped).Dispose();
    auto disposed = std::make_optional<engine::CancellationTokenSource>();
    engine::CancellationRegistration dangling = foundation::LinkCancelNoAlloc(parent.Token(), *disposed);
    const CancellationToken disposedToken = disposed->Token();
    disposed.reset(); // its link outlives it and then does nothing

    parent.Cancel();
    EXPECT_FALSE(childToken.IsCancellationRequested());
    EXPECT_TRUE(plain.IsCancellationRequested());
    EXPECT_FALSE(dropped.IsCancellationRequested());
    EXPECT_FALSE(disposedToken.IsCancellationRequested());
}

} // namespace
