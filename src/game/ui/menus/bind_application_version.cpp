/*
 * Writes the label at each enable, so enabling the object again rereads the version.
 */
#include <engine/platform/application.h>
#include <game/ui/menus/bind_application_version.h>

namespace game::ui {

void BindApplicationVersion::OnEnable() {
    if (engine::Text* text = _text.TryGet()) text->SetText(VersionLabel(engine::Application::VersionText()));
}

} // namespace game::ui
