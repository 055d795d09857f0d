#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::ui {

/// The interface's small helpers: selection and scrolling for keys and pads, highlight motions,
/// their sounds and the click marks.
void RegisterWidgetsTypes(engine::ContentRegistry& registry);

} // namespace game::ui
