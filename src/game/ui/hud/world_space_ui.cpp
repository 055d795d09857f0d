/*
 * Registers the world canvas field and looks up the canvas above a splash holder at its creation.
 */
#include <engine/content/schema.h>
#include <engine/scene/first_instance.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/canvas.h>
#include <game/ui/hud/world_space_ui.h>

namespace game::ui {

void WorldSpaceUI::Describe(engine::Schema<WorldSpaceUI>& schema) {
    schema.Field("Canvas", &WorldSpaceUI::_canvas);
}

void WaterSplashHolder::OnCreate() {
    // A holder whose claim is refused never looks for a canvas.
    if (!engine::ClaimFirstInstance(s_instance, *this)) return;
    _parentCanvas = Object().GetComponentInParent<engine::Canvas>(engine::Include::Inactive);
}

} // namespace game::ui
