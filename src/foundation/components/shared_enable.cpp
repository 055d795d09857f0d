/*
 * Carries one on/off state to the components, then the objects.
 */
#include <foundation/components/shared_enable.h>
#include <foundation/containers/collections_scene_extensions.h>

namespace foundation {

void SharedEnable::Switch(bool on) {
    // Loops here because the SetEnabled helper accepts Ref or pointer entries, not ComponentRef.
    for (const ComponentRef& entry : _behaviours) {
        if (engine::Component* component = entry.TryGet()) component->SetEnabled(on);
    }
    CollectionsExtensions::SetActive(_sceneObjects, on);
}

} // namespace foundation
