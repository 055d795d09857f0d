/*
 * Drives the slider directly or through a tween whose handle the bar keeps.
 */
#include <engine/content/schema.h>
#include <engine/tween/tween_builder.h>
#include <engine/ui/controls/slider.h>
#include <game/ui/hud/resource_bar.h>

namespace game::ui {

void ResourceBar::UpdateSlider(float fraction) {
    if (engine::Slider* slider = _slider.TryGet()) slider->SetValue(fraction);
}

void ResourceBar::UpdateSliderAnimated(float fraction) {
    engine::Slider* slider = _slider.TryGet();
    if (!slider) return;
    // Cancelled before the new tween reads the slider's value, so two glides never write to the
    // slider together and the new one continues from the value reached.
    _motionHandle.Cancel();
    _motionHandle = engine::Tween(slider->Value(), fraction, _animationDuration)
                        .Ease(engine::Ease::OutQuad)
                        .Time(engine::TweenTime::Real)
                        .Link(*this, engine::TweenLink::CancelOnDisable)
                        .Bind(_slider, &engine::Slider::SetValue);
}

} // namespace game::ui
