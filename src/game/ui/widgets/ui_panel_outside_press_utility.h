// UIPanelOutsidePressUtility: whether a press should close an open panel. A
// press closes it when it is outside the panel's bounds and does not land on an
// interactable control under the panel's own root (a list hanging outside the
// bounds, for instance). Without bounds every press closes.
#pragma once

#include <engine/core/math_types.h>

namespace engine {
class Canvas;
class RectTransform;
class SceneObject;
class Transform;
} // namespace engine

namespace game::ui::UIPanelOutsidePressUtility {

/// For polling each frame: a touch or left press that went down this frame, outside.
bool ShouldCloseFromDirectInput(const engine::RectTransform* bounds, const engine::Canvas* canvas,
                                const engine::Transform* panelRoot);
/// For click handlers: the current pointer is outside.
bool ShouldCloseForCurrentPointer(const engine::RectTransform* bounds, const engine::Canvas* canvas,
                                  const engine::Transform* panelRoot);
bool ShouldCloseForPointerPosition(const engine::RectTransform* bounds, const engine::Canvas* canvas,
                                   engine::Vector2 screenPoint);
bool ShouldCloseForPointerPosition(const engine::RectTransform* bounds, const engine::Canvas* canvas,
                                   engine::Vector2 screenPoint, const engine::Transform* panelRoot);
bool ShouldCloseForPointerPosition(const engine::RectTransform* bounds, const engine::Canvas* canvas,
                                   engine::Vector2 screenPoint, const engine::Transform* panelRoot,
                                   const engine::SceneObject* hit);
/// The position of the pointer used last; false, with (0, 0), when there is none.
bool TryGetCurrentPointerPosition(engine::Vector2& screenPoint);
/// The topmost interface object at the point, or nullptr.
engine::SceneObject* GetRaycastHit(engine::Vector2 screenPoint);
bool IsInteractableSelectableWithinRoot(const engine::SceneObject* hit, const engine::Transform* panelRoot);

} // namespace game::ui::UIPanelOutsidePressUtility
