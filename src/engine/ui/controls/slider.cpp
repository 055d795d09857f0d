/*
 * Turns pointer drags, navigation moves and setter calls into one clamped value and draws it
 * through anchors. Changes end in Set, which clamps, stores, redraws and then notifies; OnEnable
 * alone stores the value without it. A drag becomes a 0..1 fraction of the parent rectangle, and
 * UpdateVisuals turns the value back into such a fraction. Direction is split into axis and
 * reversal, which drawing, dragging and moves all share.
 */
#include <algorithm>
#include <cmath>

#include <engine/ui/canvas.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/rect_utility.h>

namespace engine {

void Slider::Describe(Schema<Slider>& schema) {
    DescribeSelectable(schema);
    schema.Field("fillRect", &Slider::_fillRect);
    schema.Field("handleRect", &Slider::_handleRect);
    schema.Field("direction", &Slider::_direction);
    schema.Field("minValue", &Slider::_minValue);
    schema.Field("maxValue", &Slider::_maxValue);
    schema.Field("wholeNumbers", &Slider::_wholeNumbers);
    schema.Field("value", &Slider::_value);
    schema.Field("onValueChanged", &Slider::_onValueChanged);
    schema.Operation("SetValue", &Slider::SetValue);
}

bool Slider::Horizontal() const noexcept {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
}

bool Slider::Reversed() const noexcept {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float value) const {
    if (std::isnan(value)) value = _minValue;
    float clamped = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) clamped = std::nearbyint(clamped);
    return clamped;
}

float Slider::NormalizedValue() const {
    // An empty range gives 0 instead of a division by zero. A falling range still works: min 10,
    // max 0 and value 7.5 give -2.5 / -10 = 0.25.
    if (_maxValue == _minValue) return 0.f;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(_minValue + (_maxValue - _minValue) * value);
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // When clamping leads back to the current value there is neither a redraw nor a notice, so
    // callers that change the range redraw themselves.
    if (clamped == _value) return;
    _value = clamped;
    UpdateVisuals();
    if (notify) {
        // Raised after the value is stored and drawn, so a handler that reads the slider sees the
        // new state.
        OnValueChanged.Raise(_value);
        _onValueChanged.Invoke();
    }
}

void Slider::SetMinValue(float value) {
    if (value == _minValue) return;
    _minValue = value;
    Set(_value, true);
    // Set redraws only if the value moved, but the fraction depends on the range as well: value 5
    // in 0..10 sits at 0.5, and at 0 once the minimum is 5.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (value == _maxValue) return;
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole == _wholeNumbers) return;
    _wholeNumbers = whole;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Stored directly, so bringing an authored value into range on enabling notifies nobody.
    _value = Clamp(_value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Horizontal() ? 0 : 1;
    const float n = NormalizedValue();
    if (RectTransform* fill = _fillRect.TryGet()) {
        Vector2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        // Only the slider's own axis is written; the other one keeps its anchors. At n = 0.25 the
        // fill spans 0..0.25, or 0.75..1 when reversed.
        lo[axis] = Reversed() ? 1.f - n : 0.f;
        hi[axis] = Reversed() ? 1.f : n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = _handleRect.TryGet()) {
        Vector2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        lo[axis] = hi[axis] = Reversed() ? 1.f - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    const RectTransform* handle = _handleRect.TryGet();
    const RectTransform* fill = _fillRect.TryGet();
    const RectTransform* area = handle ? handle->ParentRect() : fill ? fill->ParentRect() : nullptr;
    if (!area) return;
    const Canvas* canvas = Canvas::RootOf(Object());
    Vector2 local;
    if (!RectUtility::ScreenPointToLocalPointInRectangle(*area, data.position,
                                                         canvas ? canvas->EventCamera() : nullptr, local))
        return;
    const int axis = Horizontal() ? 0 : 1;
    const Rect r = area->GetRect();
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0.f) return;
    // Measured from the rectangle's own edge, which need not be 0: x = -100, width 200 and a local
    // 50 give 150 / 200 = 0.75, or 0.25 when reversed.
    const float t = std::clamp((local[axis] - (axis == 0 ? r.x : r.y)) / size, 0.f, 1.f);
    SetNormalizedValue(Reversed() ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!IsActive() || !IsInteractable() || data.button != PointerButton::Left) return;
    Selectable::OnPointerDown(data);
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsActive() || !IsInteractable() || data.button != PointerButton::Left) return;
    UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

float Slider::Step() const {
    return _wholeNumbers ? 1.f : (_maxValue - _minValue) * 0.1f;
}

void Slider::OnMove(AxisEventData& data) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(data);
        return;
    }
    const bool horizontalMove = data.moveDir == MoveDirection::Left || data.moveDir == MoveDirection::Right;
    // None needs its own test: it counts as not horizontal and would otherwise pass as a move on a
    // vertical slider.
    if (horizontalMove != Horizontal() || data.moveDir == MoveDirection::None) {
        Selectable::OnMove(data);
        return;
    }
    const bool increase = data.moveDir == MoveDirection::Right || data.moveDir == MoveDirection::Up;
    // Reversal flips the sign so that the handle goes the way pressed: with min below max, Right
    // on a RightToLeft slider lowers the value, which moves the handle right.
    const float sign = (increase != Reversed()) ? 1.f : -1.f;
    SetValue(_value + sign * Step());
}

// Along the slider's own axis navigation changes the value instead of leaving it.
Selectable* Slider::FindSelectableOnLeft() const {
    // Null is returned for Automatic navigation only; in the other modes the base class picks the
    // neighbour.
    return Horizontal() && GetNavigation().mode == NavigationMode::Automatic
               ? nullptr
               : Selectable::FindSelectableOnLeft();
}
Selectable* Slider::FindSelectableOnRight() const {
    return Horizontal() && GetNavigation().mode == NavigationMode::Automatic
               ? nullptr
               : Selectable::FindSelectableOnRight();
}
Selectable* Slider::FindSelectableOnUp() const {
    return !Horizontal() && GetNavigation().mode == NavigationMode::Automatic
               ? nullptr
               : Selectable::FindSelectableOnUp();
}
Selectable* Slider::FindSelectableOnDown() const {
    return !Horizontal() && GetNavigation().mode == NavigationMode::Automatic
               ? nullptr
               : Selectable::FindSelectableOnDown();
}

} // namespace engine
