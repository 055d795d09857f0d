// ScrollRectControllerInput: glides the skill tree's content so that a skill
// selected by keyboard or gamepad navigation comes to the middle of the scroll
// view. A selection by a pointer never moves the content, and neither does one
// made while the player drags the view.
//
// Whether a selection came from navigation is read from the last "Navigate"
// input: under the keyboard-and-mouse scheme only a key press in the same or the
// previous frame counts (the mouse may have selected since); under any other
// scheme the last navigation from a gamepad does. The glide runs on real time;
// a new glide, a drag or disabling ends the running one where it stands.
// Without an authored `_scrollRect` it takes the scroll view on its own object.
//
//   components:
//     ScrollRect: { ... }
//     ScrollRectControllerInput: { _scrollRect: ., _duration: 0.2, _ease: OutSine }
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/input/input_action.h>
#include <engine/scene/component.h>
#include <engine/tween/ease.h>
#include <engine/tween/tween_handle.h>
#include <engine/ui/events/event_handlers.h>
#include <game/ui/tooltip/display_tooltip_on_hover.h>

namespace engine {
class RectTransform;
class ScrollRect;
template <class T>
class Schema;
} // namespace engine

namespace game::progression {

class ScrollRectControllerInput final : public engine::Component,
                                        public engine::IBeginDragHandler,
                                        public engine::IEndDragHandler {
public:
    /// Frames after a key press during which a selection counts as caused by it.
    static constexpr std::int32_t NavigationFrameGrace = 1;

    static void Describe(engine::Schema<ScrollRectControllerInput>& schema);

    void OnSkillSelected(engine::RectTransform& skillTransform, ui::SkillSelectionSource source);
    void OnNavigatePerformed(const engine::InputActionContext& context);
    bool ShouldCenterOnSelection() const;
    void ClearNavigationInput() noexcept;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ScrollRect> _scrollRect;
    float _duration = 0.2f; // seconds of real time
    engine::Ease _ease = engine::Ease::OutSine;

    engine::TweenHandle _handle;
    std::int64_t _lastNavigationFrame = -1;
    bool _lastNavigationWasKeyboard = false;
    bool _lastNavigationWasGamepad = false;
    bool _isDragging = false;
    /// The navigation action listened to while enabled; it outlives the hub it was found through.
    engine::Ref<engine::InputAction> _navigate;
};

} // namespace game::progression
