// Switching lists of components and scene objects on and off together. Entries
// are checked references (or plain pointers held for the moment); entries that
// are unset or whose target was destroyed are skipped.
#pragma once

#include <ranges>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>

namespace foundation::CollectionsExtensions {

namespace detail {
template <class T>
T* Target(const engine::Ref<T>& ref) noexcept {
    return ref.TryGet();
}
template <class T>
T* Target(T* pointer) noexcept {
    return pointer;
}
} // namespace detail

/// Sets each component's enabled flag, in order.
template <std::ranges::input_range R>
void SetEnabled(R&& components, bool enabled) {
    for (auto&& entry : components) {
        if (engine::Component* component = detail::Target(entry)) component->SetEnabled(enabled);
    }
}

/// Activates or deactivates each scene object, in order.
template <std::ranges::input_range R>
void SetActive(R&& sceneObjects, bool active) {
    for (auto&& entry : sceneObjects) {
        if (engine::SceneObject* object = detail::Target(entry)) object->SetActive(active);
    }
}

} // namespace foundation::CollectionsExtensions
