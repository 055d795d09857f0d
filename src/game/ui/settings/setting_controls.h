// The settings screen's controls, each tied to one setting in both directions:
// editing the control writes the setting, and every change of the setting (from
// this control, another one of the same setting, or a reset) shows on it.
//
//   Music:
//     extends: ui/controls/slider
//     components:
//       BindFloat: { _slider: Music/Slider, _setting: MusicVolume, divideBy: 10 }
//
// When enabled a control shows the setting's value; `_disableWhenOff`, when set, is an
// object that a change of the setting shows while it is on (above zero) and hides
// otherwise. Enabling and resetting leave that object as it is.
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/controls/toggle.h>
#include <game/model/settings/setting_keys.h>

namespace game::ui {

/// A toggle that is on while the setting is true.
class BindBool final : public engine::Component {
public:
    static void Describe(engine::Schema<BindBool>& schema);

    /// The setting's value; false without settings.
    bool BoundValue() const;
    void SetBoundValue(bool value);

    /// The toggle was switched.
    void ValueChanged(bool on) { SetBoundValue(on); }
    void OnBoolChanged(model::SettingBool setting, bool value);
    void OnValuesReset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool value);

    engine::Ref<engine::Toggle> _toggle;
    model::SettingBool _setting = model::SettingBool::DamageNumbers;
    engine::Ref<engine::SceneObject> _disableWhenOff;
};

/// A slider that shows a float setting times `divideBy`, for sliders of whole steps.
class BindFloat final : public engine::Component {
public:
    static void Describe(engine::Schema<BindFloat>& schema);

    /// The setting times divideBy, as the slider shows it; 0 without settings.
    float BoundValue() const;
    /// Writes the slider's value divided by divideBy.
    void SetBoundValue(float sliderValue);

    void ValueChanged(float sliderValue) { SetBoundValue(sliderValue); }
    void OnFloatChanged(model::SettingFloat setting, float value);
    void OnValuesReset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(float sliderValue);

    engine::Ref<engine::Slider> _slider;
    model::SettingFloat _setting = model::SettingFloat::MasterVolume;
    /// For sliders which use whole numbers: a volume of 0.7 shows as 7 with 10.
    std::int32_t _divideBy = 1;
    engine::Ref<engine::SceneObject> _disableWhenOff;
};

/// A slider that shows an int setting; a slider value is written to the nearest whole
/// number, halves to the even one.
class BindInt final : public engine::Component {
public:
    static void Describe(engine::Schema<BindInt>& schema);

    std::int32_t BoundValue() const;
    void SetBoundValue(std::int32_t value);

    void ValueChanged(float sliderValue);
    void OnIntChanged(model::SettingInt setting, std::int32_t value);
    void OnValuesReset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(std::int32_t value);

    engine::Ref<engine::Slider> _slider;
    model::SettingInt _setting = model::SettingInt::VSyncCount;
    engine::Ref<engine::SceneObject> _disableWhenOff;
};

/// A toggle over an int setting: on while it is above 0, and writing 1 when switched on, 0 off.
class BindInt01 final : public engine::Component {
public:
    static void Describe(engine::Schema<BindInt01>& schema);

    bool BoundValue() const;
    void SetBoundValue(bool on);

    void ValueChanged(bool on) { SetBoundValue(on); }
    void OnIntChanged(model::SettingInt setting, std::int32_t value);
    void OnValuesReset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool on);

    engine::Ref<engine::Toggle> _toggle;
    model::SettingInt _setting = model::SettingInt::VSyncCount;
    engine::Ref<engine::SceneObject> _disableWhenOff;
};

} // namespace game::ui
