// SliderValueText: writes a slider's value, as a whole number, into a text
// beside it, whatever set the value (a drag, a key, a settings binding).
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/graphics/text.h>

namespace game::ui {

class SliderValueText final : public engine::Component {
public:
    static void Describe(engine::Schema<SliderValueText>& schema);

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Show(float value);

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _text;
    float _shown = 0.f;
    bool _any = false;
};

} // namespace game::ui
