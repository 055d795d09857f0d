// UIZoomPinch: zooms the skill tree's content with a two-finger pinch, keeping
// the point between the fingers where it is, within `zoomBounds`. From the
// start of a pinch until every finger is lifted the scroll view's own dragging
// is off, so the finger left on the screen after a pinch does not scroll.
// Exactly two fingers, both inside the viewport, make a pinch.
//
// The screen's framing reads `zoomBounds.min` as its least zoom. Without an
// authored `_scrollRect` it takes the scroll view on its own object.
//
//   components:
//     ScrollRect: { ... }
//     UIZoomPinch: { _scrollRect: ., zoomSpeed: 1, zoomBounds: { min: 0.3, max: 2 } }
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <foundation/math/closed_range.h>

namespace engine {
class Canvas;
class RectTransform;
class ScrollRect;
template <class T>
class Schema;
} // namespace engine

namespace game::progression {

class UIZoomPinch final : public engine::Component {
public:
    static void Describe(engine::Schema<UIZoomPinch>& schema);

    engine::RectTransform* Content() const;
    /// Scales by `pinchScale` (times zoomSpeed) about the anchor.
    void Zoom(float pinchScale, engine::Vector2 anchorViewport, engine::Vector3 anchorWorld);
    void ResetPinch() noexcept;
    bool IsPinching() const noexcept { return _pinching; }

    float zoomSpeed = 1.f;
    foundation::MinMax zoomBounds{0.5f, 2.f};

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void LockScroll();
    void UnlockScroll();

    engine::Ref<engine::ScrollRect> _scrollRect;
    float _previousDistance = 0.f;
    bool _pinching = false;
    engine::Ref<engine::Canvas> _canvas;
    bool _scrollLocked = false;
    bool _savedHorizontal = false;
    bool _savedVertical = false;
};

} // namespace game::progression
