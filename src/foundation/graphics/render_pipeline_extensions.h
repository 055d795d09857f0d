// Finding one post-processing setting. The drawing module keeps post-processing
// settings as components on a camera's object (Bloom is one); that object is
// the profile and its components, in the order they were added, its list.
#pragma once

#include <type_traits>

#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>

namespace foundation::RenderPipelineExtensions {

/// The first setting on the profile's object that is a T or derives from it, or nullptr.
template <class T>
    requires std::is_base_of_v<engine::Component, T>
T* GetVolumeComponent(const engine::SceneObject& profile) {
    return profile.GetComponent<T>();
}

} // namespace foundation::RenderPipelineExtensions
