#include <engine/core/errors.h>
#include <game/model/settings/settings_data.h>
#include <game/model/settings/settings_data_handler.h>

namespace game::model {
namespace {

template <class Value, class Key>
void SetAndNotify(Value& field, Value value, engine::Event<Key, Value>& changed, Key setting) {
    if (field == value) return;
    field = value;
    changed.Raise(setting, value);
}

} // namespace

SettingsData::SettingsData(std::int32_t defaultTargetFrameRate)
    : targetFrameRate(defaultTargetFrameRate)
    , _defaultTargetFrameRate(defaultTargetFrameRate) {}

SettingsData* SettingsData::Instance() {
    SettingsDataHandler* handler = SettingsDataHandler::Instance();
    return handler ? handler->data.get() : nullptr;
}

bool& SettingsData::Field(SettingBool setting) {
    switch (setting) {
    case SettingBool::DamageNumbers:
        return damageNumbers;
    case SettingBool::ConfineCursor:
        return confineCursor;
    case SettingBool::MoveToCursor:
        return moveToCursor;
    case SettingBool::EnableManualAimingMode:
        return enableManualAimingMode;
    case SettingBool::AutomaticActiveAbilities:
        return automaticActiveAbilities;
    }
    throw engine::ArgumentOutOfRangeError("No boolean setting has the key " +
                                          std::to_string(static_cast<int>(setting)) + ".");
}

std::int32_t& SettingsData::Field(SettingInt setting) {
    switch (setting) {
    case SettingInt::TargetRefreshRate:
        return targetFrameRate;
    case SettingInt::VSyncCount:
        return vSyncCount;
    }
    throw engine::ArgumentOutOfRangeError("No integer setting has the key " +
                                          std::to_string(static_cast<int>(setting)) + ".");
}

float& SettingsData::Field(SettingFloat setting) {
    switch (setting) {
    case SettingFloat::ScreenShake:
        return screenShake;
    case SettingFloat::MasterVolume:
        return masterVolume;
    case SettingFloat::MusicVolume:
        return musicVolume;
    case SettingFloat::SFXVolume:
        return sfxVolume;
    }
    throw engine::ArgumentOutOfRangeError("No float setting has the key " +
                                          std::to_string(static_cast<int>(setting)) + ".");
}

bool SettingsData::operator[](SettingBool setting) const {
    return const_cast<SettingsData*>(this)->Field(setting);
}

std::int32_t SettingsData::operator[](SettingInt setting) const {
    return const_cast<SettingsData*>(this)->Field(setting);
}

float SettingsData::operator[](SettingFloat setting) const {
    return const_cast<SettingsData*>(this)->Field(setting);
}

void SettingsData::Set(SettingBool setting, bool value) {
    SetAndNotify(Field(setting), value, _events->boolValueChanged, setting);
}

void SettingsData::Set(SettingInt setting, std::int32_t value) {
    SetAndNotify(Field(setting), value, _events->intValueChanged, setting);
}

void SettingsData::Set(SettingFloat setting, float value) {
    SetAndNotify(Field(setting), value, _events->floatValueChanged, setting);
}

void SettingsData::ResetToDefault(std::shared_ptr<SettingsData>& current) {
    auto fresh = std::make_shared<SettingsData>(current ? current->_defaultTargetFrameRate
                                                        : FALLBACK_TARGET_FRAME_RATE);
    if (current) fresh->_events = current->_events;
    // Held here, so that a reset from inside a listener of the old settings keeps them alive.
    const std::shared_ptr<SettingsData> replaced = std::exchange(current, fresh);
    if (!fresh->_events->valuesReset.IsEmpty()) fresh->_events->valuesReset.Raise();
}

} // namespace game::model
