#include <cstddef>
#include <span>
#include <vector>

#include <engine/input/input_controls.h>
#include <engine/input/input_device.h>
#include <engine/input/input_system.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/selectable.h>
#include <engine/ui/events/event_data.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/rect_utility.h>
#include <game/ui/widgets/ui_panel_outside_press_utility.h>

namespace game::ui::UIPanelOutsidePressUtility {

namespace {

const engine::InputDevice* CurrentOf(engine::DeviceClass deviceClass) {
    const engine::InputSystem* input = engine::InputSystem::TryCurrent();
    return input ? input->CurrentDevice(deviceClass) : nullptr;
}

/// The camera through which a canvas sees screen points: none for an overlay canvas.
const engine::Camera* CameraOf(const engine::Canvas* canvas) {
    if (!canvas || canvas->RenderMode() == engine::CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->EventCamera();
}

bool IsAtOrUnder(const engine::SceneObject& object, const engine::SceneObject& root) {
    return object.IsChildOf(root); // IsChildOf counts the object itself
}

} // namespace

bool ShouldCloseFromDirectInput(const engine::RectTransform* bounds, const engine::Canvas* canvas,
                                const engine::Transform* panelRoot) {
    if (const engine::InputDevice* touchscreen = CurrentOf(engine::DeviceClass::Touchscreen)) {
        // A finger that lands and lifts within one frame is listed as Ended, as a finger held
        // since earlier is when it lifts. Fingers are listed in the order they touched, so when
        // the screen was pressed this frame the last one listed is a new one, whatever its phase.
        const std::span<const engine::Touch> touches = touchscreen->Touches();
        const bool pressedThisFrame =
            touchscreen->WasPressedThisFrame(engine::InputControl::Of(engine::TouchscreenControl::Press));
        for (std::size_t i = 0; i < touches.size(); ++i) {
            const engine::Touch& touch = touches[i];
            const bool wentDown =
                touch.phase == engine::TouchPhase::Began || (pressedThisFrame && i + 1 == touches.size());
            if (wentDown && ShouldCloseForPointerPosition(bounds, canvas, touch.position, panelRoot))
                return true;
        }
    }
    const engine::InputDevice* mouse = CurrentOf(engine::DeviceClass::Mouse);
    if (mouse && mouse->WasButtonPressedThisFrame(engine::MouseButton::Left))
        return ShouldCloseForPointerPosition(bounds, canvas, mouse->Position(), panelRoot);
    return false;
}

bool ShouldCloseForCurrentPointer(const engine::RectTransform* bounds, const engine::Canvas* canvas,
                                  const engine::Transform* panelRoot) {
    engine::Vector2 point;
    return TryGetCurrentPointerPosition(point) &&
           ShouldCloseForPointerPosition(bounds, canvas, point, panelRoot);
}

bool ShouldCloseForPointerPosition(const engine::RectTransform* bounds, const engine::Canvas* canvas,
                                   engine::Vector2 screenPoint) {
    return ShouldCloseForPointerPosition(bounds, canvas, screenPoint, nullptr);
}

bool ShouldCloseForPointerPosition(const engine::RectTransform* bounds, const engine::Canvas* canvas,
                                   engine::Vector2 screenPoint, const engine::Transform* panelRoot) {
    return ShouldCloseForPointerPosition(bounds, canvas, screenPoint, panelRoot, GetRaycastHit(screenPoint));
}

bool ShouldCloseForPointerPosition(const engine::RectTransform* bounds, const engine::Canvas* canvas,
                                   engine::Vector2 screenPoint, const engine::Transform* panelRoot,
                                   const engine::SceneObject* hit) {
    if (!bounds) return true;
    if (engine::RectUtility::RectangleContainsScreenPoint(*bounds, screenPoint, CameraOf(canvas)))
        return false;
    return !IsInteractableSelectableWithinRoot(hit, panelRoot);
}

bool TryGetCurrentPointerPosition(engine::Vector2& screenPoint) {
    // The pointer that moved or pressed last: a finger that lifted gives way to the mouse as soon
    // as the mouse moves, and the mouse to the next finger. The touch screen's Position is its
    // primary touch, or where that lifted.
    const engine::InputSystem* input = engine::InputSystem::TryCurrent();
    const engine::InputDevice* pointer = input ? input->LastPointerDevice() : nullptr;
    if (!pointer) pointer = CurrentOf(engine::DeviceClass::Touchscreen);
    if (!pointer) pointer = CurrentOf(engine::DeviceClass::Mouse);
    screenPoint = pointer ? pointer->Position() : engine::Vector2(0.f);
    return pointer != nullptr;
}

engine::SceneObject* GetRaycastHit(engine::Vector2 screenPoint) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return nullptr;
    engine::PointerEventData pointer;
    pointer.position = screenPoint;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    return hits.empty() ? nullptr : hits.front().object.TryGet();
}

bool IsInteractableSelectableWithinRoot(const engine::SceneObject* hit, const engine::Transform* panelRoot) {
    if (!hit || !panelRoot) return false;
    const engine::SceneObject& root = panelRoot->Object();
    if (!IsAtOrUnder(*hit, root)) return false;
    const engine::Selectable* selectable = hit->GetComponentInParent<engine::Selectable>();
    return selectable && selectable->IsInteractable() && IsAtOrUnder(selectable->Object(), root);
}

} // namespace game::ui::UIPanelOutsidePressUtility
