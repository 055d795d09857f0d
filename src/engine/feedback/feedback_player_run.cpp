// How a feedback player walks its steps: parts between holds, steps by their
// start, waits on the player's clock.
#include <algorithm>
#include <exception>

#include <engine/core/log.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/tasks/waits.h>

namespace engine {
namespace {

/// Where in the frame steps start after a wait: after the update pass of tweens, so that a
/// tween a step starts first moves in the next frame (as one started inside Play does), and
/// before anything is drawn, so that its start value shows in this frame.
constexpr ResumePoint STEP_POINT = ResumePoint::BeforeLateUpdate;

/// Seconds that are not a positive number count as none.
float Seconds(float seconds) noexcept {
    return seconds > 0.f ? seconds : 0.f;
}

bool Splits(const FeedbackStep& step) noexcept {
    return step.active && step.IsHold();
}

bool Plays(const FeedbackStep& step) noexcept {
    return step.active && !step.IsHold();
}

} // namespace

std::size_t FeedbackPlayer::PartCount(const FeedbackSteps& steps) {
    std::size_t parts = 1;
    for (std::size_t i = 0; i < steps.Count(); ++i)
        parts += Splits(steps.At(i)) ? 1 : 0;
    return parts;
}

FeedbackPlayer::Part FeedbackPlayer::PartAt(const FeedbackSteps& steps, std::size_t part) {
    Part found;
    std::size_t holds = 0;
    std::size_t i = 0;
    for (; i < steps.Count() && holds < part; ++i)
        holds += Splits(steps.At(i)) ? 1 : 0;
    found.begin = i;
    for (; i < steps.Count() && !Splits(steps.At(i)); ++i) {
        const FeedbackStep& step = steps.At(i);
        if (Plays(step))
            found.length = std::max(found.length, Seconds(step.delay) + Seconds(step.Duration()));
    }
    found.end = i;
    return found;
}

float FeedbackPlayer::StartOf(const FeedbackStep& step, const Part& part) const {
    if (!_play.reversed) return Seconds(step.delay);
    // Mirrored: the step that ends last starts first. A part that never ends has no mirror.
    return Seconds(part.length - (Seconds(step.delay) + Seconds(step.Duration())));
}

std::optional<FeedbackPlayer::Due> FeedbackPlayer::NextDue(const Part& part,
                                                           const std::optional<Due>& previous) const {
    // The smallest (start, index) after the previous one: parts hold a handful of steps, and
    // walking them again costs less than keeping a sorted copy.
    std::optional<Due> next;
    for (std::size_t i = part.begin; i < part.end; ++i) {
        const FeedbackStep& step = _steps.At(i);
        if (!Plays(step)) continue;
        const float start = StartOf(step, part);
        if (previous && (start < previous->start || (start == previous->start && i <= previous->index)))
            continue;
        if (!next || start < next->start) next = Due{i, start};
    }
    return next;
}

double FeedbackPlayer::Now() const {
    return _play.time == FeedbackTime::Real ? engine::Time::RealTimeAsDouble()
                                            : engine::Time::GameTimeAsDouble();
}

float FeedbackPlayer::Since(double begin) const {
    // In single precision, the unit of the steps' seconds, so that 0.1 s frames reach a 0.1 s delay.
    return static_cast<float>(Now() - begin);
}

void FeedbackPlayer::Start(FeedbackStep& step) {
    try {
        step.OnPlay(*this, _play);
    } catch (...) {
        Log::Exception(std::current_exception(), this);
    }
}

Task<> FeedbackPlayer::Run(std::uint64_t run, CancellationToken token) {
    // After every wait and every step, a changed count means that the player stopped or
    // started over meanwhile (perhaps from inside a step), and this run has ended.
    const std::size_t parts = PartCount(_steps);
    for (std::size_t n = 0; n < parts; ++n) {
        if (n > 0) {
            _paused = true;
            _hold = std::make_unique<Signal<>>();
            co_await _hold->Wait(token);
            if (run != _runs) co_return;
            _paused = false;
        }
        const Part part = PartAt(_steps, _play.reversed ? parts - 1 - n : n);
        const double begin = Now();
        std::optional<Due> due;
        while ((due = NextDue(part, due))) {
            const float start = due->start;
            if (Since(begin) < start) {
                co_await WaitUntil([this, begin, start] { return Since(begin) >= start; }, STEP_POINT, token);
                if (run != _runs) co_return;
            }
            Start(_steps.At(due->index));
            if (run != _runs) co_return;
        }
        const float length = part.length;
        if (Since(begin) < length) {
            co_await WaitUntil([this, begin, length] { return Since(begin) >= length; }, STEP_POINT, token);
            if (run != _runs) co_return;
        }
    }
    _playing = false;
}

} // namespace engine
