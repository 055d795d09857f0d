// ScrollRect: a view onto content larger than itself. Dragging moves the
// content (on the enabled axes); on release it glides on with inertia,
// slowing by decelerationRate each second; the wheel scrolls it by
// scrollSensitivity canvas units a line. Past the content's edges it is free
// (Unrestricted), held (Clamped) or pulled back like a spring taking about
// `elasticity` seconds (Elastic), after a rubber-banded drag.
//
// The content's extent is measured in the viewport's space from its corners,
// so scaled (zoomed) content scrolls over its scaled size. Everything runs on
// real time. OnValueChanged carries the normalized position (0..1 per axis, 0
// the left and bottom edges) whenever the content or the view moved.
#pragma once

#include <engine/core/event.h>
#include <engine/ui/events/event_handlers.h>
#include <engine/ui/rect_transform.h>

namespace engine {

enum class ScrollMovement : std::uint8_t { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    static void Describe(Schema<ScrollRect>& schema);

    RectTransform* Content() const { return _content.TryGet(); }
    void SetContent(RectTransform* content) { _content = content; }
    /// The viewport, or this object's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const noexcept { return _horizontal; }
    bool Vertical() const noexcept { return _vertical; }
    void SetAxes(bool horizontal, bool vertical) noexcept {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    ScrollMovement MovementType() const noexcept { return _movementType; }
    void SetMovementType(ScrollMovement movement) noexcept { _movementType = movement; }
    void SetInertia(bool inertia) noexcept { _inertia = inertia; }
    void SetDecelerationRate(float rate) noexcept { _decelerationRate = rate; }
    void SetScrollSensitivity(float sensitivity) noexcept { _scrollSensitivity = sensitivity; }

    /// Canvas units a second.
    Vector2 Velocity() const noexcept { return _velocity; }
    void SetVelocity(Vector2 velocity) noexcept { _velocity = velocity; }
    bool IsDragging() const noexcept { return _dragging; }
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    void StopMovement() noexcept { _velocity = Vector2{0.f}; }

    Event<Vector2> OnValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    void OnDisable() override;
    void OnLateUpdate() override;

    bool LocalCursor(const PointerEventData& data, Vector2& local) const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovement _movementType = ScrollMovement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.f;

    Vector2 _velocity{0.f};
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStart{0.f};
    Vector2 _contentStart{0.f};
    Rect _viewBounds;
    Rect _contentBounds;
    Rect _lastViewBounds;
    Rect _lastContentBounds;
    Vector2 _lastPosition{0.f};
};

} // namespace engine
