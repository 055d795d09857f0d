/*
 * Gives keyed access to the settings fields and tells listeners about changes. A key is resolved
 * by the Field overload for its kind, which yields a reference; the index operators read through
 * it, and Set hands it to SetAndNotify together with the matching event. The events live in a
 * shared block, which ResetToDefault passes from the old settings to the new.
 */
#include <engine/core/errors.h>
#include <game/model/settings/settings_data.h>
#include <game/model/settings/settings_data_handler.h>

namespace game::model {
namespace {

// The field is stored before the event is raised, so a listener that reads the settings sees the
// new value, and one that sets the same value again stops at the comparison instead of recursing.
template <class Value, class Key>
void SetAndNotify(Value& field, Value value, engine::Event<Key, Value>& changed, Key setting) {
    if (field == value) return;
    field = value;
    changed.Raise(setting, value);
}

// Being noreturn, it lets each Field overload end without a return value.
[[noreturn]] void ThrowUnknown(const char* kind, int key) {
    throw engine::ArgumentOutOfRangeError("No " + std::string(kind) + " setting has the key " +
                                          std::to_string(key) + ".");
}

/// The field that a key addresses, const or not as the settings are.
template <class Settings>
auto& Field(Settings& settings, SettingBool setting) {
    // Without a default label, a compiler can warn when an enumerator is added and not handled. A
    // value outside the enumeration, such as 9, matches no case and reaches the throw below.
    switch (setting) {
    case SettingBool::DamageNumbers:
        return settings.damageNumbers;
    case SettingBool::ConfineCursor:
        return settings.confineCursor;
    case SettingBool::MoveToCursor:
        return settings.moveToCursor;
    case SettingBool::EnableManualAimingMode:
        return settings.enableManualAimingMode;
    case SettingBool::AutomaticActiveAbilities:
        return settings.automaticActiveAbilities;
    }
    ThrowUnknown("boolean", static_cast<int>(setting));
}

// Every return in an auto& function must have the same type, hence one overload for each kind of
// value.
template <class Settings>
auto& Field(Settings& settings, SettingInt setting) {
    switch (setting) {
    // The key says refresh rate, but the field it addresses is targetFrameRate.
    case SettingInt::TargetRefreshRate:
        return settings.targetFrameRate;
    case SettingInt::VSyncCount:
        return settings.vSyncCount;
    }
    ThrowUnknown("integer", static_cast<int>(setting));
}

template <class Settings>
auto& Field(Settings& settings, SettingFloat setting) {
    switch (setting) {
    case SettingFloat::ScreenShake:
        return settings.screenShake;
    case SettingFloat::MasterVolume:
        return settings.masterVolume;
    case SettingFloat::MusicVolume:
        return settings.musicVolume;
    case SettingFloat::SFXVolume:
        return settings.sfxVolume;
    }
    ThrowUnknown("float", static_cast<int>(setting));
}

} // namespace

// The rate is kept twice: targetFrameRate may be changed by the player, while
// _defaultTargetFrameRate stays, so that a reset from 30 on a 144 Hz display can return to 144.
SettingsData::SettingsData(std::int32_t defaultTargetFrameRate)
    : targetFrameRate(defaultTargetFrameRate)
    , _defaultTargetFrameRate(defaultTargetFrameRate) {}

SettingsData* SettingsData::Instance() {
    SettingsDataHandler* handler = SettingsDataHandler::Instance();
    // The handler keeps ownership. A load or reset replaces the object, so the pointer should be
    // fetched anew rather than stored.
    return handler ? handler->data.get() : nullptr;
}

bool SettingsData::operator[](SettingBool setting) const {
    return Field(*this, setting);
}

std::int32_t SettingsData::operator[](SettingInt setting) const {
    return Field(*this, setting);
}

float SettingsData::operator[](SettingFloat setting) const {
    return Field(*this, setting);
}

// An unknown key throws while the field is being looked up, before anything is stored or raised.
void SettingsData::Set(SettingBool setting, bool value) {
    SetAndNotify(Field(*this, setting), value, _events->boolValueChanged, setting);
}

void SettingsData::Set(SettingInt setting, std::int32_t value) {
    SetAndNotify(Field(*this, setting), value, _events->intValueChanged, setting);
}

void SettingsData::Set(SettingFloat setting, float value) {
    SetAndNotify(Field(*this, setting), value, _events->floatValueChanged, setting);
}

void SettingsData::ResetToDefault(std::shared_ptr<SettingsData>& current) {
    auto fresh = std::make_shared<SettingsData>(current ? current->_defaultTargetFrameRate
                                                        : FALLBACK_TARGET_FRAME_RATE);
    if (current) fresh->_events = current->_events;
    // Held here, so that a reset from inside a listener of the old settings keeps them alive.
    const std::shared_ptr<SettingsData> replaced = std::exchange(current, fresh);
    // Raised after the exchange, so listeners already find the new settings in current. The local
    // fresh keeps them alive even if a listener resets again.
    if (!fresh->_events->valuesReset.IsEmpty()) fresh->_events->valuesReset.Raise();
}

} // namespace game::model
