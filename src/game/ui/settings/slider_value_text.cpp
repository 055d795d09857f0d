/*
 * Compares the slider's value with the last one shown on each late update and rewrites the text
 * when they differ, so it needs no change event.
 */
#include <string>

#include <engine/content/schema.h>
#include <engine/core/numeric.h>
#include <game/ui/settings/slider_value_text.h>

namespace game::ui {

void SliderValueText::Describe(engine::Schema<SliderValueText>& schema) {
    schema.Field("_slider", &SliderValueText::_slider).Required();
    schema.Field("_text", &SliderValueText::_text).Required();
}

void SliderValueText::OnEnable() {
    // Makes the next late update write the text even if the slider was missing here and later
    // turns up with the value last shown.
    _any = false;
    if (const engine::Slider* slider = _slider.TryGet()) Show(slider->Value());
}

void SliderValueText::OnLateUpdate() {
    if (const engine::Slider* slider = _slider.TryGet(); slider && (!_any || slider->Value() != _shown))
        Show(slider->Value());
}

void SliderValueText::Show(float value) {
    _shown = value;
    _any = true;
    if (engine::Text* text = _text.TryGet())
        text->SetText(
            std::to_string(engine::SaturatingCast<int>(engine::RoundHalfEven(static_cast<double>(value)))));
}

} // namespace game::ui
