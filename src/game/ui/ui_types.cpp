#include <engine/content/content_registry.h>
#include <foundation/components/shared_enable.h>
#include <game/ui/hud/hud_types.h>
#include <game/ui/inventory/inventory_types.h>
#include <game/ui/menus/bind_application_version.h>
#include <game/ui/menus/biome_selection_toggle.h>
#include <game/ui/menus/disable_input_on_enable.h>
#include <game/ui/menus/gameplay_ui_manager.h>
#include <game/ui/menus/invoke_cancel_button_on_back_input.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/menus/main_menu_buttons.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/menus/reset_progress.h>
#include <game/ui/menus/return_to_main_menu_button.h>
#include <game/ui/menus/text_box.h>
#include <game/ui/numbers/numbers_types.h>
#include <game/ui/screen/screen_types.h>
#include <game/ui/settings/settings_types.h>
#include <game/ui/tooltip/tooltip_types.h>
#include <game/ui/touch/touch_types.h>
#include <game/ui/tutorials/tutorials_types.h>
#include <game/ui/ui_types.h>
#include <game/ui/widgets/widgets_types.h>

namespace game::ui {

void RegisterUiTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    // Kitchen panels, pause menu and end-of-run screen.
    registry.AddComponent<KitchenUIManager>("KitchenUIManager");
    registry.AddComponent<DisableInputOnEnable>("DisableInputOnEnable");
    registry.AddComponent<PauseMenu>("PauseMenu");
    registry.AddComponent<InvokeCancelButtonOnBackInput>("InvokeCancelButtonOnBackInput");
    registry.AddComponent<GameplayUIManager>("GameplayUIManager");
    registry.AddComponent<BiomeSelectionToggle>("BiomeSelectionToggle");
    // The pause panel switches its menu on and off with one; others may register it as well.
    if (!registry.FindComponent("SharedEnable"))
        registry.AddComponent<foundation::SharedEnable>("SharedEnable");

    // The main menu, its confirmation box and the way back to it.
    registry.AddComponent<MainMenuButtons>("MainMenuButtons");
    registry.AddComponent<TextBox>("TextBox");
    registry.AddComponent<ResetProgress>("ResetProgress");
    registry.AddComponent<ReturnToMainMenuButton>("ReturnToMainMenuButton");
    registry.AddComponent<BindApplicationVersion>("BindApplicationVersion");
    RegisterWidgetsTypes(registry);

    // The run's head-up display, enemy health bars and floating numbers.
    RegisterHudTypes(registry);
    RegisterNumbersTypes(registry);
    // Inventory slots and bank rows.
    RegisterInventoryTypes(registry);
    // The skill tooltip and the tutorial windows.
    RegisterTooltipTypes(registry);
    RegisterTutorialTypes(registry);
    // Touch controls and fitting the interface to the screen.
    RegisterTouchTypes(registry);
    RegisterScreenTypes(registry);
    // The settings screen.
    RegisterSettingsTypes(registry);
}

} // namespace game::ui
