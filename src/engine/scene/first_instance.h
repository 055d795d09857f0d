// ClaimFirstInstance: the rule of a component that is one per scene and whose
// first instance stays (unlike SceneSingleton, where the latest wins). The
// first to claim the slot holds it; a later one destroys its own object and
// should do nothing more.
//
//   void PickupsManager::OnCreate() {
//       if (!engine::ClaimFirstInstance(s_instance, *this)) return;
//       ...
//   }
#pragma once

#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/scene_object.h>

namespace engine {

/// Makes `self` the instance when no other live one holds `instance`; otherwise destroys
/// `self`'s object and reports false.
template <class T>
bool ClaimFirstInstance(Static<Ref<T>>& instance, T& self) {
    if (const T* current = instance.Get().TryGet(); current && current != &self) {
        Destroy(self.Object());
        return false;
    }
    instance = Ref<T>(self);
    return true;
}

} // namespace engine
