// DeathScreenTaskView: the bar on the end-of-run screen that shows how far the
// run moved the active task: bound at the run's start (which records the
// progress then), it animates, each time the screen shows it, from that
// progress to the progress now, text and bar together, on real time so that it
// runs while the game is paused. Only the kinds a run moves are shown: kills
// (all, of one enemy, in a biome) and resources of one kind or of a biome.
//
// With `_clampToTargetGoal` the end value is at most the target, so a task
// complete before the run counts down to its target. `_forceDisable` keeps the
// bar off for good.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>
#include <engine/text/locale.h>
#include <engine/tween/tween_handle.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/model/statistics/stat_key.h>
#include <game/progression/tasks/task_definition.h>

namespace engine {
class Image;
class Slider;
class Text;
template <class T>
class Schema;
} // namespace engine

namespace game::progression {

class TaskManager;

class DeathScreenTaskView final : public engine::Component {
public:
    static void Describe(engine::Schema<DeathScreenTaskView>& schema);

    /// At a run's start: records the active task's progress, or hides the bar without one.
    void Bind(TaskManager* manager);
    /// The manager's active task; none without a manager.
    TaskInstance ActiveTask() const;

    /// Whether a run moves tasks of this kind, so that the bar shows them.
    static bool IsShownKind(model::StatKind kind) noexcept;
    /// progress / target, at most 1; 0 for a target of 0.
    static float CalculateFillRatio(std::uint64_t progress, std::uint64_t target) noexcept;
    /// from + (to - from) * t, the difference signed, rounded to the nearest with halves to even.
    static std::uint64_t LerpLong(std::uint64_t from, std::uint64_t to, float t) noexcept;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> Animate(engine::CancellationToken token);
    void ShowProgress(std::uint64_t progress);
    void OnLocaleChanged(const engine::Locale& locale);
    void ShowProgressAt(float t);
    void CancelTweens();

    engine::Ref<engine::Text> _taskText;
    engine::Ref<engine::Image> _taskTargetIcon;
    engine::Ref<engine::Slider> _slider;
    float _timeToFill = 3.f;
    float _animationDelay = 1.f;
    bool _clampToTargetGoal = true;
    bool _forceDisable = false;

    engine::Ref<TaskManager> _manager;
    std::uint64_t _progressAtRoundStart = 0;
    std::uint64_t _newProgress = 0;
    std::uint64_t _target = 0;
    TaskInstance _boundTask; ///< The task cached at run start, its sentence made again when shown.
    std::string _objectiveDescription;
    /// The number the text shows; none once the task changed, so that the next step writes it.
    std::optional<std::uint64_t> _shownProgress;
    engine::TweenHandle _sliderTween;
    engine::TweenHandle _textTween;
    std::optional<foundation::ChildCancellationTokenSource> _animationCancellationTokenSource;
};

} // namespace game::progression
