/*
 * Ties a component's enabled span to the settings' events: enabling subscribes to the changes of
 * its value type and to the reset, disabling takes both subscriptions off again. A change arrives
 * with its key and value and is filtered by the key, while a reset leads to ApplyCurrent, which
 * reads the value back from the settings. Both paths end in the concrete binding's Set.
 */
#include <game/flow/settings/bind_setting.h>
#include <game/model/settings/settings_data.h>

namespace game::flow {

using model::SettingsData;

void BindSettingBool::OnEnable() {
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->BoolValueChanged().Add(this, &BindSettingBool::OnValueChanged);
        settings->ValuesReset().Add(this, &BindSettingBool::ApplyCurrent);
    }
    // Catches up with changes made while the component was disabled and unsubscribed.
    ApplyCurrent();
}

void BindSettingBool::OnDisable() {
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->BoolValueChanged().Remove(this, &BindSettingBool::OnValueChanged);
        settings->ValuesReset().Remove(this, &BindSettingBool::ApplyCurrent);
    }
}

void BindSettingBool::ApplyCurrent() {
    if (const SettingsData* settings = SettingsData::Instance()) Set((*settings)[_setting]);
}

// The event is shared by the bool settings, so a change to another key must not reach Set.
void BindSettingBool::OnValueChanged(model::SettingBool setting, bool value) {
    if (setting == _setting) Set(value);
}

void BindSettingFloat::OnEnable() {
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->FloatValueChanged().Add(this, &BindSettingFloat::OnValueChanged);
        settings->ValuesReset().Add(this, &BindSettingFloat::ApplyCurrent);
    }
}

// The pairs removed must match those added in OnEnable, or a disabled component would go on being
// called.
void BindSettingFloat::OnDisable() {
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->FloatValueChanged().Remove(this, &BindSettingFloat::OnValueChanged);
        settings->ValuesReset().Remove(this, &BindSettingFloat::ApplyCurrent);
    }
}

// Does nothing without settings, so the target keeps what it had.
void BindSettingFloat::ApplyCurrent() {
    if (const SettingsData* settings = SettingsData::Instance()) Set((*settings)[_setting]);
}

void BindSettingFloat::OnValueChanged(model::SettingFloat setting, float value) {
    if (setting == _setting) Set(value);
}

void BindSettingInt::OnEnable() {
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->IntValueChanged().Add(this, &BindSettingInt::OnValueChanged);
        settings->ValuesReset().Add(this, &BindSettingInt::ApplyCurrent);
    }
}

void BindSettingInt::OnDisable() {
    if (SettingsData* settings = SettingsData::Instance()) {
        settings->IntValueChanged().Remove(this, &BindSettingInt::OnValueChanged);
        settings->ValuesReset().Remove(this, &BindSettingInt::ApplyCurrent);
    }
}

void BindSettingInt::ApplyCurrent() {
    if (const SettingsData* settings = SettingsData::Instance()) Set((*settings)[_setting]);
}

void BindSettingInt::OnValueChanged(model::SettingInt setting, std::int32_t value) {
    if (setting == _setting) Set(value);
}

} // namespace game::flow
