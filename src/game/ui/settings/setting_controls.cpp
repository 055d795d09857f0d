#include <engine/content/schema.h>
#include <engine/core/numeric.h>
#include <engine/scene/scene_object.h>
#include <game/model/settings/settings_data.h>
#include <game/ui/settings/setting_controls.h>

namespace game::ui {

using model::SettingsData;

namespace {

void ShowDependent(const engine::Ref<engine::SceneObject>& dependent, bool on) {
    if (engine::SceneObject* object = dependent.TryGet()) object->SetActive(on);
}

} // namespace

// BindBool

void BindBool::Describe(engine::Schema<BindBool>& schema) {
    schema.Field("_toggle", &BindBool::_toggle).Required();
    schema.Field("_setting", &BindBool::_setting);
    schema.Field("_disableWhenOff", &BindBool::_disableWhenOff);
}

bool BindBool::BoundValue() const {
    const SettingsData* settings = SettingsData::Instance();
    return settings && (*settings)[_setting];
}

void BindBool::SetBoundValue(bool value) {
    if (SettingsData* settings = SettingsData::Instance()) settings->Set(_setting, value);
}

void BindBool::Show(bool value) {
    if (engine::Toggle* toggle = _toggle.TryGet()) toggle->SetIsOnWithoutNotify(value);
}

void BindBool::OnEnable() {
    Show(BoundValue());
    if (engine::Toggle* toggle = _toggle.TryGet()) toggle->OnValueChanged.Add(this, &BindBool::ValueChanged);
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->BoolValueChanged().Add(this, &BindBool::OnBoolChanged);
        settings->ValuesReset().Add(this, &BindBool::OnValuesReset);
    }
}

void BindBool::OnDisable() {
    if (engine::Toggle* toggle = _toggle.TryGet())
        toggle->OnValueChanged.Remove(this, &BindBool::ValueChanged);
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->BoolValueChanged().Remove(this, &BindBool::OnBoolChanged);
        settings->ValuesReset().Remove(this, &BindBool::OnValuesReset);
    }
}

void BindBool::OnBoolChanged(model::SettingBool setting, bool value) {
    if (setting != _setting) return;
    Show(value);
    ShowDependent(_disableWhenOff, value);
}

void BindBool::OnValuesReset() {
    Show(BoundValue());
}

// BindFloat

void BindFloat::Describe(engine::Schema<BindFloat>& schema) {
    schema.Field("_slider", &BindFloat::_slider).Required();
    schema.Field("_setting", &BindFloat::_setting);
    schema.Field("divideBy", &BindFloat::_divideBy).AtLeast(1);
    schema.Field("_disableWhenOff", &BindFloat::_disableWhenOff);
}

float BindFloat::BoundValue() const {
    const SettingsData* settings = SettingsData::Instance();
    return settings ? (*settings)[_setting] * static_cast<float>(_divideBy) : 0.f;
}

void BindFloat::SetBoundValue(float sliderValue) {
    if (SettingsData* settings = SettingsData::Instance())
        settings->Set(_setting, sliderValue / static_cast<float>(_divideBy));
}

void BindFloat::Show(float sliderValue) {
    if (engine::Slider* slider = _slider.TryGet()) slider->SetValueWithoutNotify(sliderValue);
}

void BindFloat::OnEnable() {
    Show(BoundValue());
    if (engine::Slider* slider = _slider.TryGet()) slider->OnValueChanged.Add(this, &BindFloat::ValueChanged);
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->FloatValueChanged().Add(this, &BindFloat::OnFloatChanged);
        settings->ValuesReset().Add(this, &BindFloat::OnValuesReset);
    }
}

void BindFloat::OnDisable() {
    if (engine::Slider* slider = _slider.TryGet())
        slider->OnValueChanged.Remove(this, &BindFloat::ValueChanged);
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->FloatValueChanged().Remove(this, &BindFloat::OnFloatChanged);
        settings->ValuesReset().Remove(this, &BindFloat::OnValuesReset);
    }
}

void BindFloat::OnFloatChanged(model::SettingFloat setting, float value) {
    if (setting != _setting) return;
    const float shown = value * static_cast<float>(_divideBy);
    Show(shown);
    ShowDependent(_disableWhenOff, shown > 0.f);
}

void BindFloat::OnValuesReset() {
    Show(BoundValue());
}

// BindInt

void BindInt::Describe(engine::Schema<BindInt>& schema) {
    schema.Field("_slider", &BindInt::_slider).Required();
    schema.Field("_setting", &BindInt::_setting);
    schema.Field("_disableWhenOff", &BindInt::_disableWhenOff);
}

std::int32_t BindInt::BoundValue() const {
    const SettingsData* settings = SettingsData::Instance();
    return settings ? (*settings)[_setting] : 0;
}

void BindInt::SetBoundValue(std::int32_t value) {
    if (SettingsData* settings = SettingsData::Instance()) settings->Set(_setting, value);
}

void BindInt::ValueChanged(float sliderValue) {
    SetBoundValue(
        engine::SaturatingCast<std::int32_t>(engine::RoundHalfEven(static_cast<double>(sliderValue))));
}

void BindInt::Show(std::int32_t value) {
    if (engine::Slider* slider = _slider.TryGet()) slider->SetValueWithoutNotify(static_cast<float>(value));
}

void BindInt::OnEnable() {
    Show(BoundValue());
    if (engine::Slider* slider = _slider.TryGet()) slider->OnValueChanged.Add(this, &BindInt::ValueChanged);
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->IntValueChanged().Add(this, &BindInt::OnIntChanged);
        settings->ValuesReset().Add(this, &BindInt::OnValuesReset);
    }
}

void BindInt::OnDisable() {
    if (engine::Slider* slider = _slider.TryGet())
        slider->OnValueChanged.Remove(this, &BindInt::ValueChanged);
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->IntValueChanged().Remove(this, &BindInt::OnIntChanged);
        settings->ValuesReset().Remove(this, &BindInt::OnValuesReset);
    }
}

void BindInt::OnIntChanged(model::SettingInt setting, std::int32_t value) {
    if (setting != _setting) return;
    Show(value);
    ShowDependent(_disableWhenOff, value > 0);
}

void BindInt::OnValuesReset() {
    Show(BoundValue());
}

// BindInt01

void BindInt01::Describe(engine::Schema<BindInt01>& schema) {
    schema.Field("_toggle", &BindInt01::_toggle).Required();
    schema.Field("_setting", &BindInt01::_setting);
    schema.Field("_disableWhenOff", &BindInt01::_disableWhenOff);
}

bool BindInt01::BoundValue() const {
    const SettingsData* settings = SettingsData::Instance();
    return settings && (*settings)[_setting] > 0;
}

void BindInt01::SetBoundValue(bool on) {
    if (SettingsData* settings = SettingsData::Instance()) settings->Set(_setting, on ? 1 : 0);
}

void BindInt01::Show(bool on) {
    if (engine::Toggle* toggle = _toggle.TryGet()) toggle->SetIsOnWithoutNotify(on);
}

void BindInt01::OnEnable() {
    Show(BoundValue());
    if (engine::Toggle* toggle = _toggle.TryGet()) toggle->OnValueChanged.Add(this, &BindInt01::ValueChanged);
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->IntValueChanged().Add(this, &BindInt01::OnIntChanged);
        settings->ValuesReset().Add(this, &BindInt01::OnValuesReset);
    }
}

void BindInt01::OnDisable() {
    if (engine::Toggle* toggle = _toggle.TryGet())
        toggle->OnValueChanged.Remove(this, &BindInt01::ValueChanged);
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->IntValueChanged().Remove(this, &BindInt01::OnIntChanged);
        settings->ValuesReset().Remove(this, &BindInt01::OnValuesReset);
    }
}

void BindInt01::OnIntChanged(model::SettingInt setting, std::int32_t value) {
    if (setting != _setting) return;
    Show(value > 0);
    ShowDependent(_disableWhenOff, value > 0);
}

void BindInt01::OnValuesReset() {
    Show(BoundValue());
}

} // namespace game::ui
