// Animator: plays the states of an AnimatorController on its object. Code sets
// the controller's parameters by name or by id (StringToHash of the name,
// worked out once); each frame, after the update callbacks and before the
// late-update ones, on scaled game time times `speed`, the animator
//   1. takes the first transition that is due, if any: those from any state
//      first, then the current state's, in their authored order (one a frame,
//      so that every state entered shows for a frame at least);
//   2. advances the state's clip by the frame's time times the state's speed,
//      calling the clip's events as the playhead passes them; a transition
//      whose exit time falls within the frame is taken at that moment, and
//      the rest of the frame plays in the state it leads to;
//   3. shows the clip's pose (frames and keyed properties) at the new time.
// A trigger stays set until a transition takes it (or ResetTrigger). Play
// jumps to a state at a normalised time (0 its start, 1 the end of one run of
// its clip) and shows its pose at once; Update advances by hand (0 only
// shows the pose). An event that jumps or rebinds the animator ends the
// frame's advance there.
//
// Disabling it returns the parameters to their defaults and the animator to
// its default state unless `keepStateOnDisable` is set. Setting a parameter
// the controller lacks, or one of another kind, warns once per name and does
// nothing.
//
//   components:
//     SpriteRenderer: { sprite: kitchen/customer_idle }
//     Animator: { controller: anim/customer }
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <engine/animation/animator_controller.h>
#include <engine/animation/clip_binding.h>
#include <engine/content/schema.h>
#include <engine/scene/component.h>

namespace engine {

class AnimationSystem;

class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    /// The id of a parameter or state name: a 32-bit hash, the same in every run.
    static std::int32_t StringToHash(std::string_view name) noexcept;

    AnimatorController* Controller() const noexcept { return _controller.TryGet(); }
    /// Starts over with the new controller's defaults.
    void SetController(AnimatorController* controller);

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(std::int32_t id, float value, std::string_view name = {});
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(std::int32_t id, std::string_view name = {}) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(std::int32_t id, bool value, std::string_view name = {});
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(std::int32_t id, std::string_view name = {}) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(std::int32_t id, std::string_view name = {});
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(std::int32_t id, std::string_view name = {});
    bool HasParameter(std::int32_t id) const;

    float Speed() const noexcept { return _speed; }
    /// Negative or not-a-number speeds count as 0.
    void SetSpeed(float speed) noexcept;
    bool KeepStateOnDisable() const noexcept { return _keepStateOnDisable; }
    void SetKeepStateOnDisable(bool keep) noexcept { _keepStateOnDisable = keep; }

    void Play(std::string_view state, float normalizedTime = 0.f) {
        Play(StringToHash(state), normalizedTime, state);
    }
    /// An unknown state warns and changes nothing.
    void Play(std::int32_t stateId, float normalizedTime = 0.f, std::string_view name = {});
    /// Advances by this many seconds (times `speed`) now and shows the pose.
    void Update(float seconds);
    /// Back to the default state at its start, the parameters at their defaults.
    void Rebind();

    /// The current state's name, or empty without a controller.
    std::string_view CurrentState() const noexcept;
    bool IsInState(std::string_view state) const noexcept;
    /// Time in the current state over its clip's length (1 for a state without a length).
    float NormalizedTime() const noexcept;

private:
    friend class AnimationSystem;

    using Transition = AnimatorController::Transition;

    void OnEnable() override;
    void OnDisable() override;

    /// True once the controller's states and defaults are taken on (it has states).
    bool Ready();
    /// The parameters at their defaults, the default state at its start.
    void Reset(bool show);
    /// The parameter's index, or nothing after a warning; `name` (when known) names it in the warning.
    std::optional<std::size_t> Parameter(std::int32_t id, std::string_view name, AnimatorParameterType type,
                                         const char* verb) const;
    /// Warns "Cannot <verb> <what>: <name or id>", once for each id.
    void Warn(std::int32_t id, std::string_view name, std::string_view verb, std::string_view what) const;
    bool Holds(const Transition& transition) const;
    /// The transition to take now, or nullptr.
    const Transition* DueNow() const;
    /// The current state's earliest exit-time transition after `from` and by `to`, and when it comes.
    const Transition* DueOnTheWay(float from, float to, float& at) const;
    void Take(const Transition& transition);
    void Enter(std::size_t state, float normalizedTime, bool show);
    float StateSpeed() const;
    float StateLength() const;
    ClipBinding* Binding();
    void ShowPose();

    Ref<AnimatorController> _controller;
    float _speed = 1.f;
    bool _keepStateOnDisable = false;

    Ref<AnimatorController> _readyFor; ///< The controller the values below belong to.
    std::vector<float> _values;        ///< Per parameter; bools and triggers as 0 or 1.
    std::size_t _state = 0;
    float _time = 0.f;          ///< Seconds of clip time since the state began.
    bool _includeStart = false; ///< The state's next advance calls the events at its start time.
    std::uint64_t _jumps = 0;   ///< Grows at every change of state, so an advance can tell it was cut.
    std::vector<ClipBinding> _bindings; ///< Per state, bound when first entered.
    mutable std::vector<std::int32_t> _warned;
};

} // namespace engine
