/*
 * Each enabled instance holds one count in the kitchen manager, so several can overlap: with two
 * enabled a counter of 0 rises to 2, and disabling one leaves 1, which still keeps input off.
 */
#include <engine/content/schema.h>
#include <game/ui/menus/disable_input_on_enable.h>
#include <game/ui/menus/kitchen_ui_manager.h>

namespace game::ui {

void DisableInputOnEnable::Describe(engine::Schema<DisableInputOnEnable>& /*schema*/) {}

void DisableInputOnEnable::OnEnable() {
    if (KitchenUIManager* manager = KitchenUIManager::Instance())
        manager->SetInputDisablingCounter(manager->InputDisablingCounter() + 1);
}

void DisableInputOnEnable::OnDisable() {
    // Unsigned wrap-around below 0 is what the setter absorbs.
    if (KitchenUIManager* manager = KitchenUIManager::Instance())
        manager->SetInputDisablingCounter(manager->InputDisablingCounter() - 1);
}

} // namespace game::ui
