// InputCacheExtensions: switching a cached action map on and off as one, e.g.
// the pause menu's
//
//   InputCacheExtensions::Disable(InputListener::Instance()->Player());
//
// Disabling a map cancels its actions that are in progress.
#pragma once

#include <concepts>

#include <engine/input/input_action_map.h>

namespace game::flow {

/// A cache of one action map and its actions (InputListener's PlayerCache and UICache).
template <class Cache>
concept InputCache = requires(const Cache& cache) {
    { cache.ActionMap() } -> std::same_as<engine::InputActionMap&>;
};

namespace InputCacheExtensions {

template <InputCache Cache>
void Enable(const Cache& cache) {
    cache.ActionMap().Enable();
}

template <InputCache Cache>
void Disable(const Cache& cache) {
    cache.ActionMap().Disable();
}

} // namespace InputCacheExtensions

} // namespace game::flow
