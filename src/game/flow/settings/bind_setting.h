// The bases of the setting bindings: small components that keep one property
// of the engine or of the scene in step with one setting of SettingsData. A
// binding applies the setting's value when the component starts, again after
// every change of that setting and after the settings were reset to defaults;
// each concrete binding only says how a value is applied (Set).
//
// A bool binding also applies the current value whenever it is enabled; a float
// or an int binding does not, so one that was switched off and on keeps what it
// applied last until the setting next changes or is reset.
//
// The settings are reached through SettingsData::Instance on every use, since a
// reset replaces the object; without a settings handler nothing is applied.
#pragma once

#include <cstdint>

#include <engine/content/schema.h>
#include <engine/scene/component.h>
#include <game/model/settings/setting_keys.h>

namespace game::flow {

class BindSettingBool : public engine::Component {
protected:
    template <class T>
    static void DescribeBinding(engine::Schema<T>& schema) {
        schema.Field("_setting", &BindSettingBool::_setting);
    }

    void OnEnable() override;
    void OnStart() override { ApplyCurrent(); }
    void OnDisable() override;

    /// The current value of the setting, applied.
    void ApplyCurrent();
    virtual void OnValueChanged(model::SettingBool setting, bool value);
    virtual void Set(bool value) = 0;

    model::SettingBool _setting = model::SettingBool::DamageNumbers;
};

class BindSettingFloat : public engine::Component {
protected:
    template <class T>
    static void DescribeBinding(engine::Schema<T>& schema) {
        schema.Field("_setting", &BindSettingFloat::_setting);
    }

    void OnEnable() override;
    void OnStart() override { ApplyCurrent(); }
    void OnDisable() override;

    void ApplyCurrent();
    virtual void OnValueChanged(model::SettingFloat setting, float value);
    virtual void Set(float value) = 0;

    model::SettingFloat _setting = model::SettingFloat::ScreenShake;
};

class BindSettingInt : public engine::Component {
protected:
    template <class T>
    static void DescribeBinding(engine::Schema<T>& schema) {
        schema.Field("_setting", &BindSettingInt::_setting);
    }

    void OnEnable() override;
    void OnStart() override { ApplyCurrent(); }
    void OnDisable() override;

    void ApplyCurrent();
    virtual void OnValueChanged(model::SettingInt setting, std::int32_t value);
    virtual void Set(std::int32_t value) = 0;

    model::SettingInt _setting = model::SettingInt::TargetRefreshRate;
};

} // namespace game::flow
