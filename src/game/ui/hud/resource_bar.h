// ResourceBar: a bar that shows a fraction and glides to each new one. Derived
// bars say what the fraction is; the bar shows it at once before its first
// frame and eases to later ones (out-quadratic over _animationDuration of real
// time, so it moves while the game is paused). A new glide starts from where
// the running one stands; disabling stops it.
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tween/tween_handle.h>

namespace engine {
class Slider;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class ResourceBar : public engine::Component {
public:
    /// The fraction to show; above 1 shows a full bar.
    virtual float CurrentResourcePercentage() const = 0;

    void UpdateBar() { UpdateSlider(CurrentResourcePercentage()); }
    void UpdateBarAnimated() { UpdateSliderAnimated(CurrentResourcePercentage()); }
    /// Sets the slider at once.
    void UpdateSlider(float fraction);
    virtual void UpdateSliderAnimated(float fraction);

protected:
    ResourceBar() = default;
    void OnStart() override { UpdateBar(); }
    void OnDisable() override { _motionHandle.Cancel(); }

    template <class T>
    static void DescribeBar(engine::Schema<T>& schema) {
        schema.Field("_slider", &ResourceBar::_slider);
        schema.Field("_animationDuration", &ResourceBar::_animationDuration);
    }

    engine::Ref<engine::Slider> _slider;

private:
    float _animationDuration = 0.25f; ///< Seconds of real time.
    engine::TweenHandle _motionHandle;
};

} // namespace game::ui
