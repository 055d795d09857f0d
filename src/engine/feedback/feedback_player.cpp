#include <exception>

#include <engine/content/content_type.h>
#include <engine/core/log.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/scene_object.h>

namespace engine {
namespace {

/// Runs a hook of every active step; an error that escapes one is logged and the others run.
template <class Hook>
void EachActiveStep(const FeedbackSteps& steps, const FeedbackPlayer& player, Hook hook) {
    for (std::size_t i = 0; i < steps.Count(); ++i) {
        FeedbackStep& step = steps.At(i);
        if (!step.active) continue;
        try {
            hook(step);
        } catch (...) {
            Log::Exception(std::current_exception(), &player);
        }
    }
}

} // namespace

void FeedbackPlayer::Play() {
    Play(Transform().Position());
}

void FeedbackPlayer::Play(Vector3 position, float intensity, bool changeDirection) {
    if (changeDirection) _reversed = !_reversed;
    EndRun();
    if (!IsActiveAndEnabled()) return;
    _play = FeedbackPlay{position, intensity, _reversed, _time};
    _playing = true;
    const std::uint64_t run = ++_runs;
    _runSource.emplace();
    Run(run, _runSource->Token()).Forget();
}

void FeedbackPlayer::Stop() {
    EndRun();
}

void FeedbackPlayer::Resume() {
    if (!_paused || !_hold) return;
    // The run goes on inside this call and may pause at the next hold with a new signal, so
    // the one being completed must not be the one in the field.
    const std::unique_ptr<Signal<>> hold = std::move(_hold);
    hold->TrySetResult();
}

void FeedbackPlayer::EndRun() {
    if (!_playing) return;
    _playing = false;
    _paused = false;
    ++_runs;
    // A run waiting for its next step unwinds inside the cancel call.
    std::optional<CancellationTokenSource> source = std::move(_runSource);
    _runSource.reset();
    if (source) source->Cancel();
    _hold.reset();
    EachActiveStep(_steps, *this, [this](FeedbackStep& step) { step.OnStop(*this); });
}

void FeedbackPlayer::RestoreInitialValues() {
    EachActiveStep(_steps, *this, [this](FeedbackStep& step) { step.OnRestore(*this); });
}

void FeedbackPlayer::ReadInitialValues() {
    EachActiveStep(_steps, *this, [this](FeedbackStep& step) { step.OnInitialize(*this); });
}

FeedbackSteps& FeedbackPlayer::EditSteps() {
    if (_playing) throw InvalidOperationError("A feedback player's steps cannot change while it plays.");
    return _steps;
}

float FeedbackPlayer::TotalDuration(const FeedbackSteps& steps) {
    float total = 0.f;
    for (std::size_t part = 0, count = PartCount(steps); part < count; ++part)
        total += PartAt(steps, part).length;
    return total;
}

std::optional<float> FeedbackPlayer::TotalDuration(const Template& source) {
    for (const detail::TemplateComponent& component : source.Root().components) {
        if (!IsA<FeedbackPlayer>(*component.type)) continue;
        // The authored steps, made without objects: their references read as none, which
        // changes no duration.
        FeedbackSteps steps;
        const std::optional<std::size_t> field = component.type->schema->FindField("steps");
        if (const Value* value = field ? component.fields.Find(static_cast<std::uint32_t>(*field)) : nullptr)
            FieldKind<FeedbackSteps>::Apply(*value, steps, ApplyContext{});
        return TotalDuration(steps);
    }
    return std::nullopt;
}

void FeedbackPlayer::OnCreate() {
    ReadInitialValues();
}

void FeedbackPlayer::OnEnable() {
    if (_playOnEnable) Play();
}

void FeedbackPlayer::OnDisable() {
    Stop();
}

} // namespace engine
