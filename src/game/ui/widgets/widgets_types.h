#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::ui {

/// The controls' shared behaviour: the default selection, scrolling, tab stepping and zooming for
/// keys, pads and the wheel, highlight motions, their sounds and the click marks.
void RegisterWidgetsTypes(engine::ContentRegistry& registry);

} // namespace game::ui
