/*
 * Turns an authored controller into the index-based form that animators run on. The Describe
 * functions name the fields of the asset; OnEnable then hashes parameter and state names into ids,
 * and Compile resolves transitions against them. Parameters are registered first, states second
 * and transitions last, because each step looks up what the earlier ones stored. A bad reference
 * is logged: a transition is dropped for it, a state loses its speed parameter, and the default
 * falls back to the first state.
 */
#include <engine/animation/animator.h>
#include <engine/animation/animator_controller.h>
#include <engine/core/log.h>

namespace engine {

void AnimatorParameter::Describe(Schema<AnimatorParameter>& schema) {
    schema.Field("name", &AnimatorParameter::name).Required();
    schema.Field("type", &AnimatorParameter::type);
    schema.Field("defaultFloat", &AnimatorParameter::defaultFloat);
    schema.Field("defaultBool", &AnimatorParameter::defaultBool);
}

void AnimatorCondition::Describe(Schema<AnimatorCondition>& schema) {
    schema.Field("parameter", &AnimatorCondition::parameter).Required();
    schema.Field("mode", &AnimatorCondition::mode);
    schema.Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(Schema<AnimatorTransition>& schema) {
    schema.Field("to", &AnimatorTransition::to).Required();
    schema.Field("conditions", &AnimatorTransition::conditions);
    schema.Field("exitTime", &AnimatorTransition::exitTime).AtLeast(0.f);
    schema.Field("offset", &AnimatorTransition::offset).AtLeast(0.f);
}

void AnimatorState::Describe(Schema<AnimatorState>& schema) {
    schema.Field("name", &AnimatorState::name).Required();
    schema.Field("clip", &AnimatorState::clip);
    schema.Field("speed", &AnimatorState::speed).AtLeast(0.f);
    schema.Field("speedParameter", &AnimatorState::speedParameter);
    schema.Field("transitions", &AnimatorState::transitions);
}

void AnimatorController::Describe(Schema<AnimatorController>& schema) {
    schema.Field("parameters", &AnimatorController::_parameters);
    schema.Field("states", &AnimatorController::_states);
    schema.Field("anyState", &AnimatorController::_anyState);
    schema.Field("defaultState", &AnimatorController::_defaultState);
}

// Searches in declaration order, so the lowest index wins for a repeated id. Index 0 is a valid
// result: test the optional, not the number in it.
std::optional<std::size_t> AnimatorController::FindParameter(std::int32_t id) const noexcept {
    for (std::size_t i = 0; i < _parameterIds.size(); ++i) {
        if (_parameterIds[i] == id) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> AnimatorController::FindState(std::int32_t id) const noexcept {
    for (std::size_t i = 0; i < _compiled.size(); ++i) {
        if (_compiled[i].id == id) return i;
    }
    return std::nullopt;
}

void AnimatorController::OnEnable() {
    // Emptied first so that enabling again starts afresh; otherwise each name would be found from
    // the previous run and reported as declared twice.
    _parameterIds.clear();
    _compiled.clear();
    _anyCompiled.clear();
    for (const AnimatorParameter& parameter : _parameters) {
        const std::int32_t id = Animator::StringToHash(parameter.name);
        if (FindParameter(id))
            Log::Error("The parameter \"" + parameter.name + "\" is declared twice; the first one counts",
                       *this);
        // A duplicate is added too, because index i here must stay index i in `_parameters`.
        // Skipping the second of A, A, B would put B at 1, where `_parameters` holds the second A.
        _parameterIds.push_back(id);
    }
    for (const AnimatorState& authored : _states) {
        State state;
        state.id = Animator::StringToHash(authored.name);
        // Points into `_states`, so that vector must not be resized while the compiled states are
        // in use.
        state.authored = &authored;
        if (FindState(state.id))
            Log::Error("The state \"" + authored.name + "\" is declared twice; the first one counts", *this);
        _compiled.push_back(std::move(state));
    }
    // A second pass, since a transition may lead to a state declared after its own.
    for (State& state : _compiled) {
        const AnimatorState& authored = *state.authored;
        if (!authored.speedParameter.empty()) {
            const auto found = FindParameter(Animator::StringToHash(authored.speedParameter));
            if (found && _parameters[*found].type == AnimatorParameterType::Float) {
                state.speedParameter = *found;
            } else {
                Log::Error("The state \"" + authored.name + "\" takes its speed from \"" +
                               authored.speedParameter + "\", which is no float parameter",
                           *this);
            }
        }
        for (const AnimatorTransition& transition : authored.transitions) {
            if (auto compiled = Compile(transition, authored.name))
                state.transitions.push_back(std::move(*compiled));
        }
    }
    for (const AnimatorTransition& transition : _anyState) {
        if (auto compiled = Compile(transition, "any state")) _anyCompiled.push_back(std::move(*compiled));
    }
    // Index 0 is stored even when there are no states, so check that States() is not empty before
    // indexing with it.
    _defaultCompiled = 0;
    if (!_defaultState.empty()) {
        if (const auto found = FindState(Animator::StringToHash(_defaultState))) {
            _defaultCompiled = *found;
        } else {
            Log::Error("The default state \"" + _defaultState + "\" is not a state", *this);
        }
    }
}

std::optional<AnimatorController::Transition>
AnimatorController::Compile(const AnimatorTransition& transition, const std::string& from) {
    const std::string where = "A transition from " + from + " to \"" + transition.to + "\"";
    const auto to = FindState(Animator::StringToHash(transition.to));
    if (!to) {
        Log::Error(where + " goes to no state of that name", *this);
        return std::nullopt;
    }
    Transition compiled{*to, {}, transition.exitTime, transition.offset};
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto parameter = FindParameter(Animator::StringToHash(condition.parameter));
        if (!parameter) {
            Log::Error(where + " tests \"" + condition.parameter + "\", which is no parameter", *this);
            // The whole transition goes, not just this condition: with one test fewer it could be
            // taken too early.
            return std::nullopt;
        }
        const AnimatorParameterType type = _parameters[*parameter].type;
        const bool numeric =
            condition.mode == AnimatorConditionMode::Greater || condition.mode == AnimatorConditionMode::Less;
        // Greater and Less go with floats only, If and IfNot with the other kinds. Greater on a
        // Bool compares true with false and is refused, and so is If on a Float. IfNot on a
        // Trigger passes that first test, so the second clause refuses it.
        if (numeric != (type == AnimatorParameterType::Float) ||
            (type == AnimatorParameterType::Trigger && condition.mode != AnimatorConditionMode::If)) {
            Log::Error(where + " tests \"" + condition.parameter + "\" in a way its kind does not allow",
                       *this);
            return std::nullopt;
        }
        compiled.conditions.push_back({*parameter, condition.mode, condition.threshold});
    }
    return compiled;
}

} // namespace engine
