// The waits that the frame loop serves. Each takes an optional token: cancelling
// it resumes the waiting task inside the cancel call with OperationCanceledError,
// and a wait begun on a cancelled token ends at once. `.SuppressCancellationThrow()`
// gives the same wait resuming with true instead of raising.
//
//     co_await engine::Delay(_recoverTime, token);                       // game time
//     co_await engine::RealDelay(0.5f, token);                           // real time
//     co_await engine::NextFrame(engine::ResumePoint::EndOfFrame);
//     if (co_await engine::WaitUntil([this] { return _open; }, token).SuppressCancellationThrow()) co_return;
//
// A wait never ends inside the call that begins it: a condition is first tested at
// the next pass of its resume point (also at time scale 0), and a delay of 0 or less
// still lasts until a later frame (for the physics point, a later step).
//
// Start callbacks that are due run before a waiter resumes at its resume point. A
// waiter resumed by a cancel call runs at once instead, as part of that call: like
// the caller's own code after the call, it may meet objects created this frame whose
// start is still to come.
#pragma once

#include <cmath>
#include <concepts>
#include <utility>

#include <engine/tasks/task_scheduler.h>

namespace engine {

namespace detail {

template <class Condition, bool SUPPRESS>
class ScheduledAwaiter final : public ScheduledWait {
public:
    ScheduledAwaiter(Condition condition, ResumePoint point, CancellationToken token)
        : ScheduledWait(point, std::move(token))
        , _condition(std::move(condition)) {}

    bool await_ready() noexcept { return EndsAtOnce(); }
    void await_suspend(std::coroutine_handle<> waiter) { Schedule(waiter); }
    auto await_resume() {
        if constexpr (SUPPRESS) {
            ThrowIfFailed();
            return WasCancelled();
        } else {
            ThrowIfEnded();
        }
    }

private:
    void Begin() override { _condition.Begin(*this); }
    bool IsDue() override { return _condition.IsDue(*this); }

    Condition _condition;
};

struct FrameCondition {
    void Begin(const ScheduledWait&) {}
    bool IsDue(const ScheduledWait& wait) const { return wait.HasYielded(); }
};

struct DelayCondition {
    float seconds = 0.f;
    Clock clock = Clock::Game;
    double start = 0.0;

    void Begin(const ScheduledWait& wait) { start = wait.Now(clock); }
    bool IsDue(const ScheduledWait& wait) const {
        // Compared in single precision, the unit of the request, so that 0.1 s frames end a 0.1 s delay.
        return wait.HasYielded() && static_cast<float>(wait.Now(clock) - start) >= seconds;
    }
};

template <class Predicate>
struct UntilCondition {
    Predicate predicate;
    bool expected = true;

    void Begin(const ScheduledWait&) {}
    bool IsDue(const ScheduledWait&) {
        const bool wanted = expected; // read first: the predicate may unwind the frame that holds this
        return static_cast<bool>(predicate()) == wanted;
    }
};

} // namespace detail

/// What a wait function returns: a description to co_await, once.
template <class Condition, bool SUPPRESS = false>
class [[nodiscard]] Wait {
public:
    Wait(Condition condition, ResumePoint point, CancellationToken token)
        : _condition(std::move(condition))
        , _point(point)
        , _token(std::move(token)) {}

    /// The same wait, resuming with true when cancelled instead of raising.
    Wait<Condition, true> SuppressCancellationThrow() && {
        return {std::move(_condition), _point, std::move(_token)};
    }

    detail::ScheduledAwaiter<Condition, SUPPRESS> operator co_await() && {
        return {std::move(_condition), _point, std::move(_token)};
    }

private:
    Condition _condition;
    ResumePoint _point;
    CancellationToken _token;
};

namespace detail {
inline engine::Wait<DelayCondition> MakeDelay(float seconds, Clock clock, ResumePoint point,
                                              CancellationToken token) {
    // Not-a-number counts as no delay; infinity waits until cancelled.
    if (std::isnan(seconds)) seconds = 0.f;
    return {DelayCondition{seconds, clock}, point, std::move(token)};
}
} // namespace detail

/// Waits this many seconds of game time (scaled; a physics step reads that step's time).
inline Wait<detail::DelayCondition> Delay(float seconds, CancellationToken token = {}) {
    return detail::MakeDelay(seconds, detail::Clock::Game, ResumePoint::Update, std::move(token));
}
inline Wait<detail::DelayCondition> Delay(float seconds, ResumePoint point, CancellationToken token = {}) {
    return detail::MakeDelay(seconds, detail::Clock::Game, point, std::move(token));
}

/// Waits this many seconds of real time, which runs on while the game is paused.
inline Wait<detail::DelayCondition> RealDelay(float seconds, CancellationToken token = {}) {
    return detail::MakeDelay(seconds, detail::Clock::Real, ResumePoint::Update, std::move(token));
}
inline Wait<detail::DelayCondition> RealDelay(float seconds, ResumePoint point,
                                              CancellationToken token = {}) {
    return detail::MakeDelay(seconds, detail::Clock::Real, point, std::move(token));
}

/// Resumes at the point in a later frame than this one.
inline Wait<detail::FrameCondition> NextFrame(CancellationToken token = {}) {
    return {{}, ResumePoint::Update, std::move(token)};
}
inline Wait<detail::FrameCondition> NextFrame(ResumePoint point, CancellationToken token = {}) {
    return {{}, point, std::move(token)};
}

/// Resumes in the next physics step (none run at time scale 0).
inline Wait<detail::FrameCondition> NextPhysicsStep(CancellationToken token = {}) {
    return {{}, ResumePoint::PhysicsStep, std::move(token)};
}

/// Resumes at the first pass of the point at which the predicate holds. An error that
/// the predicate raises ends the wait with that error.
template <std::invocable Predicate>
Wait<detail::UntilCondition<Predicate>> WaitUntil(Predicate predicate, CancellationToken token = {}) {
    return {{std::move(predicate), true}, ResumePoint::Update, std::move(token)};
}
template <std::invocable Predicate>
Wait<detail::UntilCondition<Predicate>> WaitUntil(Predicate predicate, ResumePoint point,
                                                  CancellationToken token = {}) {
    return {{std::move(predicate), true}, point, std::move(token)};
}

/// Resumes at the first pass of the point at which the predicate no longer holds.
template <std::invocable Predicate>
Wait<detail::UntilCondition<Predicate>> WaitWhile(Predicate predicate, CancellationToken token = {}) {
    return {{std::move(predicate), false}, ResumePoint::Update, std::move(token)};
}
template <std::invocable Predicate>
Wait<detail::UntilCondition<Predicate>> WaitWhile(Predicate predicate, ResumePoint point,
                                                  CancellationToken token = {}) {
    return {{std::move(predicate), false}, point, std::move(token)};
}

} // namespace engine
