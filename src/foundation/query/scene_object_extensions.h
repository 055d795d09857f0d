// Walks over a transform's children and descendants, and whether a scene
// object is a template rather than a member of a loaded scene.
#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/scene_object.h>

namespace foundation::SceneObjectExtensions {

/// The direct children of a transform, from index 0 up, read lazily: the child count is read
/// again at every step, so a child added during the walk is met too. Each walk (each begin)
/// starts again from the first child. The parent is held by reference: once it is gone the
/// walk ends.
class Children : public std::ranges::view_interface<Children> {
public:
    class Iterator {
    public:
        using value_type = engine::Transform;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        engine::Transform& operator*() const { return _parent->Child(_index).Transform(); }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        void operator++(int) { ++_index; }
        friend bool operator==(const Iterator& at, std::default_sentinel_t) {
            const engine::SceneObject* parent = at._parent.TryGet();
            return !parent || at._index >= parent->ChildCount();
        }

    private:
        friend class Children;
        explicit Iterator(engine::Ref<engine::SceneObject> parent)
            : _parent(parent) {}

        engine::Ref<engine::SceneObject> _parent;
        std::size_t _index = 0;
    };

    Children() = default;
    explicit Children(const engine::Transform& transform)
        : _parent(transform.Object()) {}

    Iterator begin() const { return Iterator(_parent); }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    engine::Ref<engine::SceneObject> _parent;
};

inline Children GetChildren(const engine::Transform& transform) {
    return Children(transform);
}

/// The transforms of every active descendant at any depth, depth first and parents before
/// their children (the engine's order), without the transform itself. An inactive object's
/// subtree is left out, and so is everything under a transform that is itself inactive.
std::vector<engine::Transform*> GetTransformsInChildrenExcludingParent(const engine::Transform& transform);

/// Templates in this engine are parsed content (engine::Template) that instancing reads;
/// they are never scene objects. So every scene object, live or gone, is not a template, and
/// the answer for a missing object is false as well.
constexpr bool IsTemplate(const engine::SceneObject* /*object*/) noexcept {
    return false;
}

} // namespace foundation::SceneObjectExtensions
