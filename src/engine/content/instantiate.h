// Making objects from templates and copying live ones. Both are synchronous:
// the new tree is built with its root inactive, every field and reference is
// set, then parent and pose, and last the root is activated (when the template's
// or original's root is active), so that create and enable run inside the call,
// in execution order, for the whole instance at once.
//
// References from one object of the template (or original) to another point to
// the new tree's own objects; references to anything else stay as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include <engine/content/template.h>
#include <engine/core/errors.h>
#include <engine/core/math_types.h>
#include <engine/scene/scene_object.h>

namespace engine {

enum class Space : std::uint8_t { World, Local };

/// Where a new root goes. Without a position or rotation the root keeps its own local one
/// (as authored in the template, or as the original has it), under the new parent.
struct Placement {
    Transform* parent = nullptr; ///< None: a root of the active scene.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    Space space = Space::World; ///< Whether position and rotation are in the world or the parent's space.

    /// At a world position and rotation, under the parent when one is given.
    static Placement InWorld(Vector3 position, Quaternion rotation = Quaternion(1.f, 0.f, 0.f, 0.f),
                             Transform* parent = nullptr) {
        return {parent, position, rotation, Space::World};
    }
    /// Under the parent, at a position and rotation in its space.
    static Placement InParent(Transform& parent, Vector3 position,
                              Quaternion rotation = Quaternion(1.f, 0.f, 0.f, 0.f)) {
        return {&parent, position, rotation, Space::Local};
    }
    /// Under the parent, keeping the root's own local pose.
    static Placement Under(Transform& parent) { return {&parent, std::nullopt, std::nullopt, Space::Local}; }
};

/// A new instance of the template; returns its root.
SceneObject& Instantiate(const Template& source, const Placement& placement = {});

/// A new instance of the template; returns the T on its root. Raises when no template is set.
template <class T>
T& Instantiate(const TemplateRef<T>& source, const Placement& placement = {}) {
    SceneObject& root = Instantiate(source.Get(), placement);
    if constexpr (std::is_same_v<T, SceneObject>) {
        return root;
    } else {
        T* component = root.GetComponent<T>();
        if (!component)
            throw InvalidOperationError("The template \"" + source.Get().Name() +
                                        "\" has no such component on its root.");
        return *component;
    }
}

/// A copy of a live object and its subtree, with the described fields of every component
/// (copied through their schemas). Raises InvalidOperationError, before making anything, when a
/// component's type is not registered with the content library.
SceneObject& Clone(const SceneObject& original, const Placement& placement = {});

namespace detail {
/// Clones the original's tree; returns the counterpart of `component` in the copy.
Component& CloneForComponent(const Component& component, const Placement& placement);
} // namespace detail

/// Clones the component's object with its subtree; returns the copy's counterpart of the component.
template <class T>
    requires std::is_base_of_v<Component, T>
T& Clone(const T& component, const Placement& placement = {}) {
    return static_cast<T&>(detail::CloneForComponent(component, placement));
}

} // namespace engine
