/*
 * Plays a controller's states on one object: it holds the parameter values, the current state and
 * the time within it, and moves between states as transitions fall due. Ready prepares this data
 * lazily for the current controller, and the code that indexes states or values relies on it
 * having succeeded. Each Update takes at most one transition that is due at once, then plays the
 * step, firing events and following exit times on the way, and finally poses the object. Events
 * may call back into the animator, so Enter counts its calls in `_jumps` and Update stops when
 * that count changes.
 */
#include <algorithm>
#include <cmath>

#include <engine/animation/animation_system.h>
#include <engine/animation/animator.h>
#include <engine/core/log.h>

namespace engine {
namespace {

/// Exits taken within one advance at most: a ring of states without length would never end.
constexpr int MAX_EXITS_PER_UPDATE = 8;

} // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::_controller);
    schema.Field("speed", &Animator::_speed).AtLeast(0.f);
    schema.Field("keepStateOnDisable", &Animator::_keepStateOnDisable);
}

std::int32_t Animator::StringToHash(std::string_view name) noexcept {
    // FNV-1a over the bytes.
    std::uint32_t hash = 2166136261u;
    // The cast to an unsigned byte gives the same hash whether char is signed or not, and the
    // unsigned product wraps without undefined behaviour.
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

// Forgetting `_readyFor` forces a full reset even when the same controller is set again:
// parameters return to their defaults and the default state is entered.
void Animator::SetController(AnimatorController* controller) {
    _controller = controller;
    _readyFor = nullptr;
    _bindings.clear();
    if (Ready() && IsActiveAndEnabled()) ShowPose();
}

// Makes the state data match the controller, and returns false when there is no controller or it
// has no states. Repeated calls do no more work, so setters can call it first; a value set before
// the first enable is then kept rather than overwritten by the defaults.
bool Animator::Ready() {
    AnimatorController* controller = _controller.TryGet();
    if (!controller || controller->States().empty()) return false;
    if (_readyFor == _controller) return true;
    _readyFor = _controller;
    // One empty binding for each state; Binding fills it when the state is first used.
    _bindings.assign(controller->States().size(), ClipBinding{});
    Reset(false);
    return true;
}

void Animator::Rebind() {
    if (Ready()) Reset(IsActiveAndEnabled());
}

void Animator::Reset(bool show) {
    const std::span<const AnimatorParameter> parameters = _controller->Parameters();
    _values.resize(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const AnimatorParameter& parameter = parameters[i];
        // All kinds are stored as floats: a bool is 1 or 0, and a trigger starts at 0 whatever
        // defaults were authored.
        _values[i] = parameter.type == AnimatorParameterType::Float ? parameter.defaultFloat
                     : parameter.type == AnimatorParameterType::Bool && parameter.defaultBool ? 1.f
                                                                                              : 0.f;
    }
    Enter(_controller->DefaultState(), 0.f, show);
}

void Animator::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::TryCurrent()) system->Add(*this);
    if (Ready()) ShowPose();
}

void Animator::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::TryCurrent()) system->Remove(*this);
    // The defaults come back now, so that values set while disabled hold; the pose shows when enabled.
    if (!_keepStateOnDisable && _readyFor == _controller) Reset(false);
}

// Parameters.

std::optional<std::size_t> Animator::Parameter(std::int32_t id, std::string_view name,
                                               AnimatorParameterType type, const char* verb) const {
    const AnimatorController* controller = _controller.TryGet();
    const auto index = controller ? controller->FindParameter(id) : std::nullopt;
    if (!index) {
        Warn(id, name, verb, "a parameter that the controller does not have");
        return std::nullopt;
    }
    if (controller->Parameters()[*index].type != type) {
        Warn(id, controller->Parameters()[*index].name, verb, "a parameter of another kind this way");
        return std::nullopt;
    }
    // The getters are const and cannot call Ready, so a read before the first preparation ends
    // here without a warning and yields 0 or false.
    if (_values.size() != controller->Parameters().size()) return std::nullopt; // not enabled yet
    return index;
}

void Animator::Warn(std::int32_t id, std::string_view name, std::string_view verb,
                    std::string_view what) const {
    // Checked before any text is built: a warned parameter may be set every frame.
    if (std::find(_warned.begin(), _warned.end(), id) != _warned.end()) return;
    // Parameters and states share this list, so an id is reported once for each animator, whatever
    // is tried with it later.
    _warned.push_back(id);
    const std::string which = name.empty() ? "id " + std::to_string(id) : "\"" + std::string(name) + "\"";
    Log::Warning("Cannot " + std::string(verb) + " " + std::string(what) + ": " + which, *this);
}

void Animator::SetFloat(std::int32_t id, float value, std::string_view name) {
    Ready();
    if (const auto index = Parameter(id, name, AnimatorParameterType::Float, "set")) _values[*index] = value;
}

float Animator::GetFloat(std::int32_t id, std::string_view name) const {
    const auto index = Parameter(id, name, AnimatorParameterType::Float, "read");
    return index ? _values[*index] : 0.f;
}

void Animator::SetBool(std::int32_t id, bool value, std::string_view name) {
    Ready();
    if (const auto index = Parameter(id, name, AnimatorParameterType::Bool, "set"))
        _values[*index] = value ? 1.f : 0.f;
}

bool Animator::GetBool(std::int32_t id, std::string_view name) const {
    const auto index = Parameter(id, name, AnimatorParameterType::Bool, "read");
    return index && _values[*index] != 0.f;
}

void Animator::SetTrigger(std::int32_t id, std::string_view name) {
    Ready();
    if (const auto index = Parameter(id, name, AnimatorParameterType::Trigger, "set")) _values[*index] = 1.f;
}

void Animator::ResetTrigger(std::int32_t id, std::string_view name) {
    Ready();
    if (const auto index = Parameter(id, name, AnimatorParameterType::Trigger, "reset"))
        _values[*index] = 0.f;
}

bool Animator::HasParameter(std::int32_t id) const {
    const AnimatorController* controller = _controller.TryGet();
    return controller && controller->FindParameter(id).has_value();
}

void Animator::SetSpeed(float speed) noexcept {
    // NaN fails the comparison too and becomes 0.
    _speed = speed > 0.f ? speed : 0.f;
}

// States.

std::string_view Animator::CurrentState() const noexcept {
    const AnimatorController* controller = _controller.TryGet();
    if (!controller || _readyFor != _controller || _state >= controller->States().size()) return {};
    return controller->States()[_state].authored->name;
}

bool Animator::IsInState(std::string_view state) const noexcept {
    return !CurrentState().empty() && CurrentState() == state;
}

// Indexes `_state` without a check, so call it only while the state belongs to the current
// controller.
float Animator::StateLength() const {
    const AnimatorController* controller = _controller.TryGet();
    const AnimationClip* clip = controller ? controller->States()[_state].authored->clip.TryGet() : nullptr;
    return clip ? clip->Length() : 0.f;
}

float Animator::NormalizedTime() const noexcept {
    if (CurrentState().empty()) return 0.f;
    const float length = StateLength();
    // Not wrapped for loops: 3 s into a 2 s clip is 1.5. A state without length counts as
    // finished, so exit times up to 1 are due at once.
    return length > 0.f ? _time / length : 1.f;
}

// An authored speed of 1.5 with a parameter value of 0.5 gives 0.75. A negative product becomes 0,
// so time never runs backwards. The animator's own speed is not included; Update applies it.
float Animator::StateSpeed() const {
    const AnimatorController::State& state = _controller->States()[_state];
    float speed = state.authored->speed;
    if (state.speedParameter) speed *= _values[*state.speedParameter];
    return speed > 0.f ? speed : 0.f;
}

void Animator::Play(std::int32_t stateId, float normalizedTime, std::string_view name) {
    if (!Ready()) {
        Warn(stateId, name, "play", "a state without a controller");
        return;
    }
    const auto state = _controller->FindState(stateId);
    if (!state) {
        Warn(stateId, name, "play", "a state that the controller does not have");
        return;
    }
    // The start is a share of the length: 0.5 in a 2 s clip begins at 1 s. Negative or non-finite
    // starts become 0.
    Enter(*state, std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.f) : 0.f, true);
}

void Animator::Enter(std::size_t state, float normalizedTime, bool show) {
    _state = state;
    _time = normalizedTime * StateLength();
    // Entering at time 0 lets the next Update count the start itself, so that events at 0 are not
    // missed; a later start leaves its own instant out.
    _includeStart = _time == 0.f;
    // Counted even when the same state is entered again, which comparing `_state` would not
    // reveal.
    ++_jumps;
    if (ClipBinding* binding = Binding()) binding->Restart();
    if (show) ShowPose();
}

// Returns nullptr for a state without a clip, which then poses nothing and fires no events.
// Binding happens on first use, and again if the state's clip is no longer the bound one.
ClipBinding* Animator::Binding() {
    if (_state >= _bindings.size()) return nullptr;
    const AnimationClip* clip = _controller->States()[_state].authored->clip.TryGet();
    if (!clip) return nullptr;
    ClipBinding& binding = _bindings[_state];
    if (!binding.IsBoundTo(*clip)) binding.Bind(*clip, Object());
    return &binding;
}

void Animator::ShowPose() {
    if (ClipBinding* binding = Binding()) binding->Pose(_time);
}

// Transitions.

bool Animator::Holds(const Transition& transition) const {
    // Every condition must hold, and an empty list holds. Greater and Less are strict, so a value
    // equal to the threshold passes neither; their negated form makes NaN fail both.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const float value = _values[condition.parameter];
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            if (value == 0.f) return false;
            break;
        case AnimatorConditionMode::IfNot:
            if (value != 0.f) return false;
            break;
        case AnimatorConditionMode::Greater:
            if (!(value > condition.threshold)) return false;
            break;
        case AnimatorConditionMode::Less:
            if (!(value < condition.threshold)) return false;
            break;
        }
    }
    return true;
}

// The first due transition in listed order wins, with those from any state ahead of the current
// state's own. One without an exit time depends on its conditions alone.
const Animator::Transition* Animator::DueNow() const {
    const AnimatorController& controller = *_controller;
    const float normalized = NormalizedTime();
    auto due = [&](const Transition& transition) {
        return (!transition.exitTime || normalized >= *transition.exitTime) && Holds(transition);
    };
    for (const Transition& transition : controller.AnyStateTransitions()) {
        // From any state, but never into the state it is in: it would start that state over every frame.
        if (transition.to != _state && due(transition)) return &transition;
    }
    for (const Transition& transition : controller.States()[_state].transitions) {
        if (due(transition)) return &transition;
    }
    return nullptr;
}

const Animator::Transition* Animator::DueOnTheWay(float from, float to, float& at) const {
    const float length = StateLength();
    const Transition* earliest = nullptr;
    for (const Transition& transition : _controller->States()[_state].transitions) {
        if (!transition.exitTime) continue;
        const float exit = *transition.exitTime * length;
        // An exit exactly at `from` is left out, since DueNow judges the time a frame starts at;
        // one exactly at `to` counts.
        if (exit > from && exit <= to && (!earliest || exit < at) && Holds(transition)) {
            earliest = &transition;
            at = exit;
        }
    }
    return earliest;
}

void Animator::Take(const Transition& transition) {
    // Only the triggers this transition names are used up; others stay set for later transitions,
    // and bools and floats keep their values.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (_controller->Parameters()[condition.parameter].type == AnimatorParameterType::Trigger)
            _values[condition.parameter] = 0.f;
    }
    // No pose is shown here, because Update poses once at its end.
    Enter(transition.to, transition.offset, false);
}

void Animator::Update(float seconds) {
    if (!Ready()) return;
    // One transition on conditions a frame, so that every state entered shows for a frame at least.
    if (const Transition* due = DueNow()) Take(*due);
    // Seconds of the animator's clock still to play; a step that is no finite time plays none.
    float left = (std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f) * _speed;
    for (int taken = 0;; ++taken) {
        const float rate = StateSpeed();
        const float from = _time;
        float to = from + left * rate;
        float exit = 0.f;
        // Past the limit the rest of the step plays out in the current state, and an exit passed
        // there is picked up by DueNow next frame.
        const Transition* onTheWay = taken < MAX_EXITS_PER_UPDATE ? DueOnTheWay(from, to, exit) : nullptr;
        if (onTheWay) to = exit;
        const std::uint64_t jumps = _jumps;
        // Cleared before the events fire: an event that calls Play sets the flag anew for the
        // state it enters, and clearing it afterwards would lose that.
        const bool includeStart = std::exchange(_includeStart, false);
        if (ClipBinding* binding = Binding()) {
            binding->FireEvents(from, to, includeStart,
                                [&] { return _jumps == jumps && _readyFor == _controller; });
        }
        // An event that moved the animator has the last word on where it stands.
        if (_jumps != jumps || _readyFor != _controller) return;
        // Time advances even without a clip.
        _time = to;
        if (!onTheWay) break;
        // Turns clip time back into animator time. With 0.2 s left at rate 2, going from 1.4 to an
        // exit at 1.5 uses 0.05 s and leaves 0.15 s for the next state. The rate is above 0 here,
        // since an exit is found only when time moves.
        left -= (exit - from) / rate;
        Take(*onTheWay);
    }
    // Only the state reached at the end is posed; those passed through within the step are not.
    ShowPose();
}

} // namespace engine
