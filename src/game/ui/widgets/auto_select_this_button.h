// AutoSelectThisButton: gives a screen its default selected control, for
// keyboard and gamepad players. When enabled it selects its control on the
// next frame; when navigation input arrives while nothing usable is selected
// (nothing, or an object that is not active) it selects it again. A
// low-priority control (hasUnpriority) waits one frame more and takes the
// selection only if nothing usable is selected by then.
//
// When it is disabled it clears the selection and says so through
// OnDefaultButtonDisabled, so that the default control of a screen still open
// takes the selection back.
//
//   components:
//     Button: {}
//     AutoSelectThisButton: { hasUnpriority: false }
#pragma once

#include <engine/content/schema.h>
#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/input/input_action.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>
#include <engine/ui/controls/selectable.h>

namespace game::ui {

class AutoSelectThisButton final : public engine::Component {
public:
    static void Describe(engine::Schema<AutoSelectThisButton>& schema) {
        schema.Field("hasUnpriority", &AutoSelectThisButton::hasUnpriority);
    }

    /// Raised with the object of a default control that was just disabled.
    inline static engine::StaticEvent<engine::SceneObject&> OnDefaultButtonDisabled;

    /// Low priority: wait one frame more, and take the selection only from nothing usable.
    bool hasUnpriority = false;

    /// Selects this control from the next frame on (fire and forget).
    void SelectThis();
    /// Navigation input: takes the selection when nothing usable has it.
    void TrySelectThis(const engine::InputActionContext& context);
    /// Another default control went away: takes the selection when nothing usable has it.
    void TrySelectThis(engine::SceneObject& disabled);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> SelectAfterAFrame(engine::CancellationToken token);
    bool MayTakeSelection() const;

    engine::Ref<engine::Selectable> _selectable;
    /// The navigation action listened to while enabled; it outlives the hub it was found through.
    engine::Ref<engine::InputAction> _navigate;
};

} // namespace game::ui
