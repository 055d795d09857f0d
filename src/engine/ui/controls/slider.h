// Slider: a value between minValue and maxValue (whole numbers when asked),
// shown by stretching a fill rectangle and placing a handle inside their
// parents' rectangles. A press or drag sets the value from the pointer's
// place along the slider; left and right (or up and down, for a vertical
// slider) move it a step (1 for whole numbers, else a tenth of the range)
// while the other directions navigate.
//
// SetValue notifies (OnValueChanged, then the `onValueChanged` wiring) only
// when the value changes; SetValueWithoutNotify never does.
#pragma once

#include <engine/content/wiring.h>
#include <engine/core/event.h>
#include <engine/ui/controls/selectable.h>
#include <engine/ui/rect_transform.h>

namespace engine {

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const noexcept { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as a fraction of the range, 0..1.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    float MinValue() const noexcept { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const noexcept { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const noexcept { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    SliderDirection Direction() const noexcept { return _direction; }
    void SetDirection(SliderDirection direction);
    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);

    /// Raised with the new value on every change.
    Event<float> OnValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;
    Selectable* FindSelectableOnLeft() const override;
    Selectable* FindSelectableOnRight() const override;
    Selectable* FindSelectableOnUp() const override;
    Selectable* FindSelectableOnDown() const override;

private:
    void OnEnable() override;
    void Set(float value, bool notify);
    float Clamp(float value) const;
    bool Horizontal() const noexcept;
    bool Reversed() const noexcept;
    float Step() const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);

    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    SliderDirection _direction = SliderDirection::LeftToRight;
    float _minValue = 0.f;
    float _maxValue = 1.f;
    bool _wholeNumbers = false;
    float _value = 0.f;
    Wiring _onValueChanged;
};

} // namespace engine
