#include <engine/content/content_registry.h>
#include <game/ui/menus/bind_application_version.h>
#include <game/ui/menus/main_menu_buttons.h>
#include <game/ui/menus/reset_progress.h>
#include <game/ui/menus/return_to_main_menu_button.h>
#include <game/ui/menus/text_box.h>
#include <game/ui/ui_types.h>
#include <game/ui/widgets/auto_select_this_button.h>

namespace game::ui {

void RegisterUiTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    (void)registry;

    // The main menu, its confirmation box and the way back to it.
    registry.AddComponent<MainMenuButtons>("MainMenuButtons");
    registry.AddComponent<TextBox>("TextBox");
    registry.AddComponent<ResetProgress>("ResetProgress");
    registry.AddComponent<ReturnToMainMenuButton>("ReturnToMainMenuButton");
    registry.AddComponent<BindApplicationVersion>("BindApplicationVersion");
    registry.AddComponent<AutoSelectThisButton>("AutoSelectThisButton");
}

} // namespace game::ui
