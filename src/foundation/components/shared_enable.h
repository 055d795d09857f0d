// SharedEnable: switches a list of components and objects on and off together
// with itself: when it is enabled it enables every listed component and
// activates every listed object, and when it is disabled it disables and
// deactivates them. Entries that are missing or gone are skipped.
//
//   SharedEnable:
//     _behaviours: [{ target: Glow, component: Light }]
//     _sceneObjects: [Sparkles]
#pragma once

#include <vector>

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <foundation/components/component_ref.h>

namespace foundation {

class SharedEnable final : public engine::Component {
public:
    static void Describe(engine::Schema<SharedEnable>& schema) {
        schema.Field("_behaviours", &SharedEnable::_behaviours);
        schema.Field("_sceneObjects", &SharedEnable::_sceneObjects);
    }

private:
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }
    void Switch(bool on);

    std::vector<ComponentRef> _behaviours;
    std::vector<engine::Ref<engine::SceneObject>> _sceneObjects;
};

} // namespace foundation
