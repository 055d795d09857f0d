// The settings that are read and written by key, one enumeration per kind of
// value. A value outside its enumeration addresses no setting.
#pragma once

#include <cstdint>

namespace game::model {

enum class SettingBool : std::uint8_t {
    DamageNumbers = 0,
    ConfineCursor = 1,
    MoveToCursor = 2,
    EnableManualAimingMode = 3,
    AutomaticActiveAbilities = 4,
};

enum class SettingInt : std::uint8_t {
    TargetRefreshRate = 0,
    VSyncCount = 1,
};

enum class SettingFloat : std::uint8_t {
    ScreenShake = 0,
    MasterVolume = 1,
    MusicVolume = 2,
    SFXVolume = 3,
};

} // namespace game::model
