// PopupView: the window in which task and recipe popups show. The window is
// visible while both its own object and its root object are active in the
// hierarchy; a missing root reads as hidden.
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::progression {

class PopupView final : public engine::Component {
public:
    static void Describe(engine::Schema<PopupView>& schema);

    bool IsVisible() const noexcept {
        const engine::SceneObject* root = _root.TryGet();
        return root && root->ActiveInHierarchy() && Object().ActiveInHierarchy();
    }

private:
    engine::Ref<engine::SceneObject> _root;
};

} // namespace game::progression
