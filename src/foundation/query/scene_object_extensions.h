// Whether a scene object is a template rather than a member of a loaded scene.
// Templates in this engine are parsed content (engine::Template) that cloning
// reads; they are never scene objects. So every scene object, live or gone, is
// not a template, and the answer for a missing object is false as well.
#pragma once

#include <engine/scene/scene_object.h>

namespace foundation::SceneObjectExtensions {

constexpr bool IsTemplate(const engine::SceneObject* /*object*/) noexcept {
    return false;
}

} // namespace foundation::SceneObjectExtensions
