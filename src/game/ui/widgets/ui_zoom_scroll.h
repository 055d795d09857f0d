// UIZoomScroll: zooms a scroll view's content with the mouse wheel, about the
// point under the cursor, or with a gamepad's "ScrollWheel" stick, about the
// view's centre. Each unit of scroll changes the scale by `zoomSpeed` of itself,
// within `zoomBounds`. Under any control scheme but keyboard and mouse the
// wheel, too, zooms about the centre.
//
// The stick's value is kept until the next one arrives, so the "ScrollWheel"
// action must report the stick's return to zero (a pass-through action); it is
// dropped when the component is disabled, since the release then goes unheard.
// Without an authored `_scrollRect` it takes the scroll view on its own object.
//
//   components:
//     ScrollRect: { ... }
//     UIZoomScroll: { _scrollRect: ., zoomSpeed: 0.1, zoomBounds: { min: 0.5, max: 2 } }
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/input/input_action.h>
#include <engine/scene/component.h>
#include <engine/ui/events/event_handlers.h>
#include <foundation/math/closed_range.h>

namespace engine {
class RectTransform;
class ScrollRect;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

namespace ContentZoom {

/// Scales the content uniformly to `scale` (z kept) and moves it so that the world point
/// `anchorWorld`, seen at `anchorViewport` in the viewport, stays there.
void ZoomAbout(engine::RectTransform& content, const engine::RectTransform& viewport, float scale,
               engine::Vector2 anchorViewport, engine::Vector3 anchorWorld);

} // namespace ContentZoom

class UIZoomScroll final : public engine::Component, public engine::IScrollHandler {
public:
    static void Describe(engine::Schema<UIZoomScroll>& schema);

    engine::RectTransform* Content() const;

    /// The wheel over the view.
    void OnScroll(engine::PointerEventData& data) override;
    /// Zooms by `scrollDelta` units about the anchor.
    void OnScroll(float scrollDelta, engine::Vector2 anchorViewport, engine::Vector3 anchorWorld);
    void OnScrollPerformed(const engine::InputActionContext& context);
    /// The point under the event's pointer (keyboard and mouse only), else the viewport's centre.
    void GetZoomAnchor(const engine::PointerEventData* data, const engine::RectTransform& viewport,
                       engine::Vector2& anchorViewport, engine::Vector3& anchorWorld) const;
    static bool ShouldZoomOnCursor(const engine::PointerEventData* data);

    float zoomSpeed = 0.1f;
    foundation::MinMax zoomBounds{0.5f, 2.f};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::ScrollRect> _scrollRect;
    float _controllerScroll = 0.f;
    engine::Ref<engine::InputAction> _scrollWheel;
};

} // namespace game::ui
