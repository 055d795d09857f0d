/*
 * Counts a task's number and fills its bar from the progress recorded by Bind to the progress read
 * on enable. Bind stores the start value, the target and the sentence; OnEnable reads the end
 * value and launches Animate, which shows the start state, waits, then starts two tweens. The
 * slider tween writes the bar directly, while the text tween carries a bare 0 to 1 that
 * ShowProgressAt turns into a number. Disabling cancels the wait and both tweens, so the next
 * enable begins again from the recorded start.
 */
#include <algorithm>
#include <cmath>

#include <engine/content/schema.h>
#include <engine/tasks/waits.h>
#include <engine/text/localization.h>
#include <engine/tween/tween_builder.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <game/progression/tasks/death_screen_task_view.h>
#include <game/progression/tasks/task_manager.h>
#include <game/progression/tasks/task_objective_text.h>

namespace game::progression {

void DeathScreenTaskView::Describe(engine::Schema<DeathScreenTaskView>& schema) {
    schema.Field("_taskText", &DeathScreenTaskView::_taskText);
    schema.Field("_taskTargetIcon", &DeathScreenTaskView::_taskTargetIcon);
    schema.Field("_slider", &DeathScreenTaskView::_slider);
    schema.Field("_timeToFill", &DeathScreenTaskView::_timeToFill).AtLeast(0.f);
    schema.Field("_animationDelay", &DeathScreenTaskView::_animationDelay).AtLeast(0.f);
    schema.Field("_clampToTargetGoal", &DeathScreenTaskView::_clampToTargetGoal);
    schema.Field("_forceDisable", &DeathScreenTaskView::_forceDisable);
}

// Bind accepts a task of any kind; OnEnable asks this and turns the object off for kinds not
// listed, so a new kind stays hidden until it is added here.
bool DeathScreenTaskView::IsShownKind(model::StatKind kind) noexcept {
    using model::StatKind;
    return kind == StatKind::TotalEnemiesKilled || kind == StatKind::EnemyKilledById ||
           kind == StatKind::ResourceGatheredById || kind == StatKind::EnemiesKilledInBiome ||
           kind == StatKind::ResourcesGatheredInBiome;
}

float DeathScreenTaskView::CalculateFillRatio(std::uint64_t progress, std::uint64_t target) noexcept {
    if (target == 0) return 0.f;
    // Dividing in double keeps large counts precise until the result narrows to float. 30 of 120
    // gives 0.25; 150 of 100 gives 1.5, cut to 1.
    return std::min(1.f, static_cast<float>(static_cast<double>(progress) / static_cast<double>(target)));
}

std::uint64_t DeathScreenTaskView::LerpLong(std::uint64_t from, std::uint64_t to, float t) noexcept {
    // The difference as a signed number, so that a smaller end counts down; done in double,
    // so that no 64-bit subtraction can overflow.
    const double difference = static_cast<double>(to) - static_cast<double>(from);
    // From 10 to 4 at t 0.5 the difference is -6 and the value 7. From 40 to 43 it is 41.5, which
    // the default rounding mode takes to the even 42.
    const double value = std::nearbyint(static_cast<double>(from) + difference * static_cast<double>(t));
    // The negated test also catches NaN, for which `value > 0.0` is false.
    if (!(value > 0.0)) return 0;
    // As a double this literal is 2^64, one past the largest result. Converting a value that high
    // to the integer type is undefined, so it is capped first.
    if (value >= 18446744073709551615.0) return UINT64_MAX;
    return static_cast<std::uint64_t>(value);
}

void DeathScreenTaskView::OnCreate() {
    if (_forceDisable) Object().SetActive(false);
}

void DeathScreenTaskView::Bind(TaskManager* manager) {
    _manager = engine::Ref<TaskManager>(manager);
    const TaskInstance task = ActiveTask();
    // A null manager yields an empty task, so this return also guards the use of `manager` below.
    if (!task || _forceDisable) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    _boundTask = task;
    _objectiveDescription = TaskManagerExtensions::GetObjectiveText(task);
    // The sentence has changed, so the old number must not count as already shown.
    _shownProgress.reset();
    _progressAtRoundStart = manager->GetProgress();
    // A task without an icon hides it, or the previous task's picture would stay.
    if (engine::Image* icon = _taskTargetIcon.TryGet()) {
        const engine::Sprite* sprite = TaskManagerExtensions::GetIcon(task);
        if (sprite) icon->SetSprite(*sprite);
        icon->Object().SetActive(sprite != nullptr);
    }
    _target = TaskManagerExtensions::GetTarget(task);
}

TaskInstance DeathScreenTaskView::ActiveTask() const {
    const TaskManager* manager = _manager.TryGet();
    return manager ? manager->ActiveTask() : TaskInstance();
}

void DeathScreenTaskView::OnEnable() {
    const TaskManager* manager = _manager.TryGet();
    const TaskInstance task = ActiveTask();
    if (!manager || !task || !IsShownKind(TaskManager::GetMode(task))) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    // The language may have changed during the run, or change while the bar is shown.
    if (_boundTask) _objectiveDescription = TaskManagerExtensions::GetObjectiveText(_boundTask);
    engine::Localization::Current().OnLocaleChanged.Add(this, &DeathScreenTaskView::OnLocaleChanged);
    _newProgress = manager->GetProgress();
    // With a target of 100, a start of 120 and 130 now, the end becomes 100: the text counts from
    // 120 down to 100 while the bar stays full.
    if (_clampToTargetGoal) _newProgress = std::min(_newProgress, _target);
    // Cancelled before the new token is taken, or an earlier Animate still in its delay could go
    // on to start its own tweens.
    foundation::TryCancel(_animationCancellationTokenSource);
    Animate(foundation::GetCancellationTokenSource(*this, _animationCancellationTokenSource)).Forget();
}

void DeathScreenTaskView::OnDisable() {
    engine::Localization::Current().OnLocaleChanged.Remove(this, &DeathScreenTaskView::OnLocaleChanged);
    foundation::TryCancel(_animationCancellationTokenSource);
    CancelTweens();
}

void DeathScreenTaskView::OnDestroy() {
    foundation::TryCancel(_animationCancellationTokenSource);
    CancelTweens();
    // OnDisable only cancels the source, because a later enable uses it again. It is empty if the
    // bar never animated.
    if (_animationCancellationTokenSource) _animationCancellationTokenSource->Dispose();
}

void DeathScreenTaskView::CancelTweens() {
    _sliderTween.Cancel();
    _textTween.Cancel();
}

void DeathScreenTaskView::ShowProgress(std::uint64_t progress) {
    engine::Text* text = _taskText.TryGet();
    if (!text) return;
    text->SetText(_objectiveDescription + " - (" + TaskObjectiveText::BuildProgressText(progress, _target) +
                  ")");
    _shownProgress = progress;
}

void DeathScreenTaskView::OnLocaleChanged(const engine::Locale& /*locale*/) {
    if (!_boundTask) return;
    _objectiveDescription = TaskManagerExtensions::GetObjectiveText(_boundTask);
    // Repeats the number on screen, not the end value, so a language change in mid-count does not
    // jump ahead.
    if (_shownProgress) ShowProgress(*_shownProgress);
}

void DeathScreenTaskView::ShowProgressAt(float t) {
    if (!_taskText || !_manager || !ActiveTask()) return;
    // The fill steps every frame while the count moves far more slowly: the text is made again
    // only when its number changes.
    const std::uint64_t progress = LerpLong(_progressAtRoundStart, _newProgress, t);
    // An empty `_shownProgress` compares unequal to every number, so the first step after a reset
    // writes the text.
    if (progress != _shownProgress) ShowProgress(progress);
}

engine::Task<> DeathScreenTaskView::Animate(engine::CancellationToken token) {
    engine::Slider* slider = _slider.TryGet();
    if (!slider || !_taskText) co_return;
    // Text and bar take their start state before the delay, so they rest on it until the tweens
    // begin.
    ShowProgress(_progressAtRoundStart);
    slider->SetValueWithoutNotify(CalculateFillRatio(_progressAtRoundStart, _target));

    if (co_await engine::RealDelay(_animationDelay, token).SuppressCancellationThrow()) co_return;
    // The slider may have been destroyed during the delay, so the pointer from before it is not
    // reused.
    slider = _slider.TryGet();
    if (!slider || !_taskText) co_return;

    CancelTweens();
    _sliderTween = engine::Tween(slider->Value(), CalculateFillRatio(_newProgress, _target), _timeToFill)
                       .Ease(engine::Ease::OutQuad)
                       .Time(engine::TweenTime::Real)
                       .Bind(_slider, &engine::Slider::SetValueWithoutNotify);
    // Same length, easing and clock as the slider's tween, which keeps number and bar in step.
    _textTween = engine::Tween(0.f, 1.f, _timeToFill)
                     .Ease(engine::Ease::OutQuad)
                     .Time(engine::TweenTime::Real)
                     .Bind(engine::Ref<DeathScreenTaskView>(this),
                           [](DeathScreenTaskView& view, const float& t) { view.ShowProgressAt(t); });
}

} // namespace game::progression
