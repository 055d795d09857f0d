// The world system that resumes waiting tasks at the resume points of the frame
// loop. Waiters of one point resume in the order they began; a wait begun during
// a pass waits for the next pass; the start callbacks that are due run before
// each waiter is tested and resumed.
#pragma once

#include <array>
#include <exception>

#include <engine/scene/world.h>
#include <engine/tasks/cancellable_wait.h>
#include <engine/tasks/resume_point.h>

namespace engine::detail {

enum class Clock : std::uint8_t { Game, Real };

/// A wait that the scheduler tests at each pass of its resume point.
class ScheduledWait : public CancellableWait {
public:
    ResumePoint Point() const noexcept { return _point; }
    /// The clock's time as this point sees it: a physics step reads that step's time.
    double Now(Clock clock) const noexcept;
    /// True once a later frame (for the physics point, a later step) than the one in
    /// which the wait began has reached the point.
    bool HasYielded() const noexcept;

protected:
    ScheduledWait(ResumePoint point, CancellationToken token) noexcept
        : CancellableWait(std::move(token))
        , _point(point) {}

    /// For await_suspend: begins the wait and queues it at its resume point.
    void Schedule(std::coroutine_handle<> waiter);
    /// For await_resume: raises what the condition raised, or OperationCanceledError.
    void ThrowIfEnded() const;
    void ThrowIfFailed() const;

    /// Called once when the wait begins, then at each pass until it returns true.
    virtual void Begin() {}
    virtual bool IsDue() = 0;

private:
    friend class TaskScheduler;
    /// Tests the condition; true when the wait is over (due, failed or cancelled).
    bool Poll() noexcept;
    void OnCancelled() noexcept override;

    std::exception_ptr _failure;
    DestructionAnchor _anchor; ///< A condition may unwind its own task.
    double _startStepTime = 0.0;
    std::uint64_t _startFrame = 0;
    ResumePoint _point;
    bool _polling = false;
};

class TaskScheduler final : public WorldSystem {
public:
    explicit TaskScheduler(World& world);
    ~TaskScheduler() override;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    /// The running world's scheduler; raises InvalidOperationError without one.
    static TaskScheduler& Current();

    void Enqueue(ScheduledWait& wait) noexcept;
    /// Game time of the latest physics step that resumed waiters.
    double LastStepTime() const noexcept { return _lastStepTime; }

    void RunPhase(FramePhase phase) override;
    void OnWorldEnding() override;

private:
    void RunPoint(ResumePoint point);

    World& _world;
    std::array<List<ScheduledWait>, RESUME_POINT_COUNT> _queues;
    double _lastStepTime = 0.0;
};

} // namespace engine::detail
