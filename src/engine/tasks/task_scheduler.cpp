#include <engine/core/errors.h>
#include <engine/core/time.h>
#include <engine/tasks/frame_pool.h>
#include <engine/tasks/task_scheduler.h>

namespace engine::detail {
namespace {

TaskScheduler* s_current = nullptr;

} // namespace

void ScheduledWait::Schedule(std::coroutine_handle<> waiter) {
    TaskScheduler& scheduler = TaskScheduler::Current();
    _startFrame = Time::FrameCount();
    _startStepTime = Time::InPhysicsStep() ? Time::GameTimeAsDouble() : scheduler.LastStepTime();
    Begin();
    Suspend(waiter);
    scheduler.Enqueue(*this);
}

void ScheduledWait::ThrowIfFailed() const {
    if (_failure) std::rethrow_exception(_failure);
}

void ScheduledWait::ThrowIfEnded() const {
    ThrowIfFailed();
    if (WasCancelled()) throw OperationCanceledError();
}

double ScheduledWait::Now(Clock clock) const noexcept {
    if (clock == Clock::Real) return Time::RealTimeAsDouble();
    if (_point == ResumePoint::PhysicsStep && !Time::InPhysicsStep() && s_current) {
        return s_current->LastStepTime();
    }
    return Time::GameTimeAsDouble();
}

bool ScheduledWait::HasYielded() const noexcept {
    if (_point == ResumePoint::PhysicsStep) return Time::GameTimeAsDouble() > _startStepTime;
    return Time::FrameCount() > _startFrame;
}

bool ScheduledWait::Poll() noexcept {
    // A condition may unwind the task that waits (by deactivating its routine's object, say);
    // this wait is gone then and must not be touched.
    DestructionWatch watch(_anchor);
    _polling = true;
    bool due;
    try {
        due = IsDue();
    } catch (...) {
        if (watch.IsDestroyed()) return true;
        _failure = std::current_exception();
        due = true;
    }
    if (watch.IsDestroyed()) return true;
    _polling = false;
    return due || WasCancelled();
}

void ScheduledWait::OnCancelled() noexcept {
    // A condition that cancels its own token: the pass wakes the task once the test returns.
    if (_polling) {
        MarkCancelled();
        return;
    }
    CancellableWait::OnCancelled();
}

TaskScheduler::TaskScheduler(World& world)
    : _world(world) {
    s_current = this;
}

TaskScheduler::~TaskScheduler() {
    if (s_current == this) s_current = nullptr;
}

TaskScheduler& TaskScheduler::Current() {
    if (!s_current) throw InvalidOperationError("Waits need a running world.");
    return *s_current;
}

void TaskScheduler::Enqueue(ScheduledWait& wait) noexcept {
    _queues[static_cast<std::size_t>(wait.Point())].PushBack(wait);
}

void TaskScheduler::RunPhase(FramePhase phase) {
    switch (phase) {
    case FramePhase::PhysicsStep:
        _lastStepTime = Time::GameTimeAsDouble();
        RunPoint(ResumePoint::PhysicsStep);
        break;
    case FramePhase::Update:
        RunPoint(ResumePoint::Update);
        break;
    case FramePhase::BeforeLateUpdate:
        RunPoint(ResumePoint::BeforeLateUpdate);
        break;
    case FramePhase::AfterLateUpdate:
        RunPoint(ResumePoint::AfterLateUpdate);
        break;
    case FramePhase::EndOfFrame:
        RunPoint(ResumePoint::EndOfFrame);
        break;
    default:
        break;
    }
}

void TaskScheduler::RunPoint(ResumePoint point) {
    List<ScheduledWait>& queue = _queues[static_cast<std::size_t>(point)];
    if (queue.IsEmpty()) return;
    // Only what waited before the pass is served; waits begun during it stay in `queue`.
    // A wait whose frame is destroyed meanwhile simply leaves whichever list holds it.
    List<ScheduledWait> pass;
    List<ScheduledWait> kept;
    List<ScheduledWait> testing;
    pass.SpliceBack(queue);
    while (!pass.IsEmpty()) {
        _world.RunPendingStarts();
        ScheduledWait* wait = pass.Front();
        if (!wait) break;
        testing.PushBack(*wait);
        const bool over = wait->Poll();
        if (testing.IsEmpty()) continue; // the condition destroyed its own task
        if (over) {
            wait->Wake();
        } else {
            kept.PushBack(*wait);
        }
    }
    queue.SpliceFront(kept);
}

void TaskScheduler::OnWorldEnding() {
    for (List<ScheduledWait>& queue : _queues)
        queue.Clear();
    FramePool::Trim();
}

} // namespace engine::detail
