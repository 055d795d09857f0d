/*
 * Collects active descendants by recursion into one shared list.
 */
#include <foundation/query/scene_object_extensions.h>

namespace foundation::SceneObjectExtensions {
namespace {

void AddActiveDescendants(const engine::SceneObject& object, std::vector<engine::Transform*>& found) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        // Added before the recursion: children A (with child A1) and B come out as A, A1, B.
        found.push_back(&child.Transform());
        AddActiveDescendants(child, found);
    }
}

} // namespace

std::vector<engine::Transform*> GetTransformsInChildrenExcludingParent(const engine::Transform& transform) {
    std::vector<engine::Transform*> found;
    // The helper tests only children, so the starting object is tested here; if it is inactive,
    // the list stays empty.
    if (transform.Object().ActiveInHierarchy()) AddActiveDescendants(transform.Object(), found);
    return found;
}

} // namespace foundation::SceneObjectExtensions
