// SettingsData: the player's preferences. Reads and writes by key (setting_keys.h)
// raise a change event when, and only when, the value changes; the fields can
// also be read directly.
//
// Listeners belong to the object they were added to: a load makes a new object
// without them, while ResetToDefault carries them over to its new object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <engine/core/event.h>
#include <game/model/settings/setting_keys.h>

namespace game::model {

class SettingsData {
public:
    /// The frame rate of a display whose refresh rate is not known, and of mobile platforms.
    static constexpr std::int32_t FALLBACK_TARGET_FRAME_RATE = 60;

    /// The defaults, with this default frame rate (see DefaultTargetFrameRate).
    explicit SettingsData(std::int32_t defaultTargetFrameRate = FALLBACK_TARGET_FRAME_RATE);
    SettingsData(const SettingsData&) = delete;
    SettingsData& operator=(const SettingsData&) = delete;

    /// The settings handler's current settings, or none when there is no handler.
    static SettingsData* Instance();

    // The stored fields, in the order of the settings file.
    std::int32_t vSyncCount = 0;
    std::int32_t targetFrameRate = FALLBACK_TARGET_FRAME_RATE;
    float screenShake = 0.5f;
    float masterVolume = 0.5f;
    float musicVolume = 1.f;
    float sfxVolume = 1.f;
    bool damageNumbers = true;
    bool confineCursor = false;
    bool moveToCursor = false;
    bool enableManualAimingMode = false;
    bool automaticActiveAbilities = false;
    /// The chosen locale's code; empty when none was chosen. Writing it raises nothing.
    std::string locale;

    /// The addressed value. Raise engine::ArgumentOutOfRangeError for a key outside its enumeration.
    bool operator[](SettingBool setting) const;
    std::int32_t operator[](SettingInt setting) const;
    float operator[](SettingFloat setting) const;

    /// Stores the value and raises the matching event, unless it equals the stored
    /// one (floats compare as numbers: 0 equals -0, and not-a-number equals nothing).
    void Set(SettingBool setting, bool value);
    void Set(SettingInt setting, std::int32_t value);
    void Set(SettingFloat setting, float value);

    engine::Event<SettingBool, bool>& BoolValueChanged() noexcept { return _events->boolValueChanged; }
    engine::Event<SettingInt, std::int32_t>& IntValueChanged() noexcept { return _events->intValueChanged; }
    engine::Event<SettingFloat, float>& FloatValueChanged() noexcept { return _events->floatValueChanged; }
    engine::Event<>& ValuesReset() noexcept { return _events->valuesReset; }

    /// The default frame rate these settings were made with.
    std::int32_t DefaultTargetFrameRate() const noexcept { return _defaultTargetFrameRate; }

    /// Replaces the settings by new ones with the defaults, which keep the
    /// listeners of the old, then raises ValuesReset (and no change events).
    /// Without settings, the new ones get the fallback frame rate and no listeners.
    static void ResetToDefault(std::shared_ptr<SettingsData>& current);

private:
    // Shared by the settings that a reset replaces, so that a reset from inside a
    // listener leaves the raising event whole.
    struct Events {
        engine::Event<SettingBool, bool> boolValueChanged;
        engine::Event<SettingInt, std::int32_t> intValueChanged;
        engine::Event<SettingFloat, float> floatValueChanged;
        engine::Event<> valuesReset;
    };

    std::int32_t _defaultTargetFrameRate;
    std::shared_ptr<Events> _events = std::make_shared<Events>();
};

} // namespace game::model
