/*
 * Makes the tooltip's three component types known to the content registry, each under a string
 * equal to its class name, so that authored content can name them.
 */
#include <engine/content/content_registry.h>
#include <game/ui/tooltip/display_tooltip_on_hover.h>
#include <game/ui/tooltip/tooltip_controller.h>
#include <game/ui/tooltip/tooltip_types.h>
#include <game/ui/tooltip/tooltip_view.h>

namespace game::ui {

void RegisterTooltipTypes(engine::ContentRegistry& registry) {
    // One line a type.
    registry.AddComponent<DisplayTooltipOnHover>("DisplayTooltipOnHover");
    registry.AddComponent<TooltipController>("TooltipController");
    registry.AddComponent<TooltipView>("TooltipView");
}

} // namespace game::ui
