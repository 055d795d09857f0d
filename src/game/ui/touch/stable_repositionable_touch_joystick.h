// StableRepositionableTouchJoystick: the on-screen stick that jumps under the
// finger. A press (inside the stick's own rectangle when constrainToInitialRect
// is set) moves the visual root there and makes it the centre; drags move the
// knob within the range around it. On release the visual root goes back to
// where it started (resetPositionOnRelease), or stays, and its place is the
// centre until the next press. Everything is worked in anchored positions of
// the visual root's parent, so the stick follows its layout.
//
// Pointer ownership, finger polling, the hub's registration and disabling
// behave as for the fixed stick (stable_stick.h). A stick whose
// visual root, its parent or the knob cannot be found ignores presses and
// drags.
//
//   components:
//     StableRepositionableTouchJoystick:
//       _visualRoot: MoveStick/Visual
//       background: MoveStick/Visual
//       knobGroup: MoveStick/Visual/Knob
//       movementRange: 110
#pragma once

#include <engine/ui/canvas.h>
#include <engine/ui/controls/repositionable_touch_joystick.h>
#include <game/ui/touch/stable_stick.h>

namespace game::ui {

class StableRepositionableTouchJoystick final : public StableStick<engine::RepositionableTouchJoystick> {
public:
    static void Describe(engine::Schema<StableRepositionableTouchJoystick>& schema);

    void OnPointerDown(engine::PointerEventData& data) override;

    /// The centre, in the visual root's anchored coordinates.
    engine::Vector2 NeutralAnchoredPosition() const noexcept { return _neutralAnchoredPosition; }

    /// Whether a press at this point may move the stick.
    bool CanUseScreenPoint(engine::Vector2 screenPoint) const;
    /// The camera presses are seen through: none for an overlay canvas.
    const engine::Camera* GetEventCamera() const;

    /// The screen point in the parent's space; with a child, the anchored position that puts the
    /// child's pivot there. False without a parent or when the point cannot reach its plane.
    static bool TryScreenPointToAnchoredPosition(const engine::RectTransform* parent,
                                                 const engine::RectTransform* child,
                                                 const engine::Camera* camera, engine::Vector2 screenPoint,
                                                 engine::Vector2& anchoredPosition);
    /// The anchored position that puts the child's pivot at a point of the parent's space.
    static engine::Vector2 LocalPointToAnchoredPosition(const engine::RectTransform& parent,
                                                        const engine::RectTransform& child,
                                                        engine::Vector2 point);

protected:
    void Initialize() override;
    void ResetJoystick() override;
    void ProcessDragPosition(engine::Vector2 screenPoint) override;

private:
    void CacheLayout(bool force);

    engine::Ref<engine::RectTransform> _visualRoot; ///< Authored; optional.
    engine::Ref<engine::RectTransform> _visualParentRect;
    engine::Ref<engine::RectTransform> _knobRect;
    engine::Ref<engine::Canvas> _parentCanvasReference;
    engine::Ref<engine::RectTransform> _resolvedVisualRoot;
    engine::Vector2 _initialVisualAnchoredPosition{0.f};
    engine::Vector2 _initialKnobAnchoredPosition{0.f};
    engine::Vector2 _neutralAnchoredPosition{0.f};
    bool _layoutCached = false;
};

} // namespace game::ui
