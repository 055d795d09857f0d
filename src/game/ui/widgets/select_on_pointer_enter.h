// SelectOnPointerEnter: the mouse moving onto a control makes it the selected
// one, so that a menu shows one highlighted row however the player points:
// the control that had the selection (a screen's default, or the last one keys
// or a pad moved to) lets go of its highlight, and keys and pads carry on from
// the row under the mouse. Fingers select by pressing, as every control does,
// so a finger sliding over a list selects nothing; nor does a control that
// turns up under a resting mouse (a screen opening, a list scrolling), so a
// screen's default selection stands until the mouse moves. A control that
// takes no interaction, or no navigation, is never selected this way.
//
//   components:
//     Button: {}
//     SelectOnPointerEnter: {}
#pragma once

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/controls/selectable.h>
#include <engine/ui/events/event_handlers.h>

namespace game::ui {

class SelectOnPointerEnter final : public engine::Component, public engine::IPointerEnterHandler {
public:
    static void Describe(engine::Schema<SelectOnPointerEnter>& /*schema*/) {}

    void OnPointerEnter(engine::PointerEventData& data) override;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Selectable> _selectable;
};

} // namespace game::ui
