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
// otherwise. Enabling and resetting leave that object as it is. Every control names
// its setting.
#pragma once

#include <cstdint>
#include <type_traits>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/controls/toggle.h>
#include <game/model/settings/setting_keys.h>
#include <game/model/settings/settings_data.h>

namespace game::ui {

/// The value type of a kind of setting and the event that tells of its changes.
template <class Setting>
struct SettingKind;
template <>
struct SettingKind<model::SettingBool> {
    using Value = bool;
    static auto& Changes(model::SettingsData& settings) { return settings.BoolValueChanged(); }
};
template <>
struct SettingKind<model::SettingInt> {
    using Value = std::int32_t;
    static auto& Changes(model::SettingsData& settings) { return settings.IntValueChanged(); }
};
template <>
struct SettingKind<model::SettingFloat> {
    using Value = float;
    static auto& Changes(model::SettingsData& settings) { return settings.FloatValueChanged(); }
};

/// What the four controls share. Self names the value as the control sees it (`Shown`), works
/// it out from the setting's (`ShownOf`) and writes the control's edits (`ValueChanged`).
template <class Self, class Control, class Setting>
class SettingControl : public engine::Component {
public:
    using Value = typename SettingKind<Setting>::Value;

    /// The setting's value as the control shows it; that of the setting's zero without settings.
    auto BoundValue() const {
        const model::SettingsData* settings = model::SettingsData::Instance();
        return self().ShownOf(settings ? (*settings)[_setting] : Value{});
    }
    void OnValuesReset() { Show(BoundValue()); }

protected:
    void OnEnable() override {
        Show(BoundValue());
        if (Control* control = _control.TryGet()) control->OnValueChanged.Add(&self(), &Self::ValueChanged);
        if (model::SettingsData* settings = model::SettingsData::Instance()) {
            SettingKind<Setting>::Changes(*settings).Add(this, &SettingControl::OnSettingChanged);
            settings->ValuesReset().Add(this, &SettingControl::OnValuesReset);
        }
    }
    void OnDisable() override {
        if (Control* control = _control.TryGet())
            control->OnValueChanged.Remove(&self(), &Self::ValueChanged);
        if (model::SettingsData* settings = model::SettingsData::Instance()) {
            SettingKind<Setting>::Changes(*settings).Remove(this, &SettingControl::OnSettingChanged);
            settings->ValuesReset().Remove(this, &SettingControl::OnValuesReset);
        }
    }

    /// A change of any setting of this kind: shown when it is this control's.
    void OnSettingChanged(Setting setting, Value value) {
        if (setting != _setting) return;
        const auto shown = self().ShownOf(value);
        Show(shown);
        if (engine::SceneObject* dependent = _disableWhenOff.TryGet()) dependent->SetActive(IsOn(shown));
    }

    void Write(Value value) {
        if (model::SettingsData* settings = model::SettingsData::Instance()) settings->Set(_setting, value);
    }

    template <class T>
    static void DescribeControl(engine::Schema<T>& schema, const char* control) {
        schema.Field(control, &SettingControl::_control).Required();
        schema.Field("_setting", &SettingControl::_setting).Required();
        schema.Field("_disableWhenOff", &SettingControl::_disableWhenOff);
    }

    engine::Ref<Control> _control;
    Setting _setting{};
    engine::Ref<engine::SceneObject> _disableWhenOff;

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    Self& self() { return static_cast<Self&>(*this); }

    template <class Shown>
    void Show(Shown shown) {
        Control* control = _control.TryGet();
        if (!control) return;
        if constexpr (std::is_same_v<Control, engine::Toggle>)
            control->SetIsOnWithoutNotify(shown);
        else
            control->SetValueWithoutNotify(static_cast<float>(shown));
    }
    template <class Shown>
    static bool IsOn(Shown shown) {
        return shown > Shown{};
    }
};

/// A toggle that is on while the setting is true.
class BindBool final : public SettingControl<BindBool, engine::Toggle, model::SettingBool> {
public:
    static void Describe(engine::Schema<BindBool>& schema);

    bool ShownOf(bool value) const { return value; }
    /// The toggle was switched.
    void ValueChanged(bool on) { Write(on); }
    void OnBoolChanged(model::SettingBool setting, bool value) { OnSettingChanged(setting, value); }
};

/// A slider that shows a float setting times `divideBy`, for sliders of whole steps.
class BindFloat final : public SettingControl<BindFloat, engine::Slider, model::SettingFloat> {
public:
    static void Describe(engine::Schema<BindFloat>& schema);

    float ShownOf(float value) const { return value * static_cast<float>(_divideBy); }
    /// Writes the slider's value divided by divideBy.
    void ValueChanged(float sliderValue) { Write(sliderValue / static_cast<float>(_divideBy)); }
    void OnFloatChanged(model::SettingFloat setting, float value) { OnSettingChanged(setting, value); }

private:
    /// For sliders which use ints and have variable precision.
    /// (A volume of 0.7 shows as 7 with 10.)
    std::int32_t _divideBy = 1;
};

/// A slider that shows an int setting; a slider value is written to the nearest whole
/// number, halves to the even one.
class BindInt final : public SettingControl<BindInt, engine::Slider, model::SettingInt> {
public:
    static void Describe(engine::Schema<BindInt>& schema);

    std::int32_t ShownOf(std::int32_t value) const { return value; }
    void ValueChanged(float sliderValue);
    void OnIntChanged(model::SettingInt setting, std::int32_t value) { OnSettingChanged(setting, value); }
};

/// A toggle over an int setting: on while it is above 0, and writing 1 when switched on, 0 off.
class BindInt01 final : public SettingControl<BindInt01, engine::Toggle, model::SettingInt> {
public:
    static void Describe(engine::Schema<BindInt01>& schema);

    bool ShownOf(std::int32_t value) const { return value > 0; }
    void ValueChanged(bool on) { Write(on ? 1 : 0); }
    void OnIntChanged(model::SettingInt setting, std::int32_t value) { OnSettingChanged(setting, value); }
};

} // namespace game::ui
