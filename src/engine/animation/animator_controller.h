// AnimatorController: the states an Animator moves between and the parameters
// that move it, a data asset shared by every animator that names it.
//
//   parameters  by name: Float (with `defaultFloat`), Bool (`defaultBool`) or
//               Trigger (set until a transition takes it);
//   states      by name, each playing a clip at `speed`, times the float
//               parameter `speedParameter` when one is named;
//   transitions of a state, and `anyState` transitions from every state, go
//               `to` a state when all their conditions hold (If: a bool or
//               trigger is set; IfNot: a bool is clear; Greater and Less: a
//               float against `threshold`) and, with `exitTime`, once the
//               state has played that much of its clip (1: one run through).
//               The destination starts at `offset` (of its clip's length). A
//               transition is instant; the triggers it tests are taken by it.
//   defaultState  where an animator starts (empty: the first state).
//
//   # data/anim/staff.yaml
//   type: AnimatorController
//   fields:
//     parameters: [{ name: Extend, type: Trigger }, { name: Retract, type: Trigger }]
//     states:
//       - { name: hidden, clip: anim/staff_hidden,
//           transitions: [{ to: extend, conditions: [{ parameter: Extend }] }] }
//       - { name: extend, clip: anim/staff_extend, transitions: [{ to: spin, exitTime: 1 }] }
//       - { name: spin, clip: anim/staff_spin,
//           transitions: [{ to: retract, conditions: [{ parameter: Retract }] }] }
//       - { name: retract, clip: anim/staff_retract, transitions: [{ to: hidden, exitTime: 1 }] }
//
// Names are checked when the asset is enabled: a transition to an unknown
// state, a condition on an unknown parameter or one of the wrong kind is
// logged with the asset and left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <engine/animation/animation_clip.h>
#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/scene/data_asset.h>

namespace engine {

enum class AnimatorParameterType : std::uint8_t { Float, Bool, Trigger };
enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.f;
    bool defaultBool = false;

    static void Describe(Schema<AnimatorParameter>& schema);
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;

    static void Describe(Schema<AnimatorCondition>& schema);
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    float offset = 0.f;

    static void Describe(Schema<AnimatorTransition>& schema);
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1.f;
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;

    static void Describe(Schema<AnimatorState>& schema);
};

class AnimatorController final : public DataAsset {
public:
    static void Describe(Schema<AnimatorController>& schema);

    // What animators run on: names resolved to indices when the asset is enabled.
    struct Condition {
        std::size_t parameter = 0;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.f;
    };
    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float offset = 0.f;
    };
    struct State {
        std::int32_t id = 0;
        const AnimatorState* authored = nullptr;
        std::optional<std::size_t> speedParameter;
        std::vector<Transition> transitions;
    };

    std::span<const AnimatorParameter> Parameters() const noexcept { return _parameters; }
    std::span<const State> States() const noexcept { return _compiled; }
    std::span<const Transition> AnyStateTransitions() const noexcept { return _anyCompiled; }
    std::size_t DefaultState() const noexcept { return _defaultCompiled; }
    /// The index of the parameter or state with this id (Animator::StringToHash of its name).
    std::optional<std::size_t> FindParameter(std::int32_t id) const noexcept;
    std::optional<std::size_t> FindState(std::int32_t id) const noexcept;

private:
    void OnEnable() override;
    std::optional<Transition> Compile(const AnimatorTransition& transition, const std::string& from);

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _anyState;
    std::string _defaultState;

    std::vector<std::int32_t> _parameterIds;
    std::vector<State> _compiled;
    std::vector<Transition> _anyCompiled;
    std::size_t _defaultCompiled = 0;
};

} // namespace engine
