// The setting bindings that the scenes place: each keeps one property of the
// engine or of the scene in step with the setting it names (bind_setting.h).
//
// clang-format off
//   Settings:
//     components:
//       BindSettingToMixerParameter: { _setting: MusicVolume, mixer: audio/mixer, parameterName: musicVolume }
//       BindSettingToVSync: { _setting: VSyncCount }
// clang-format on
#pragma once

#include <string>
#include <vector>

#include <engine/audio/audio_mixer.h>
#include <engine/core/ref.h>
#include <engine/render/bloom.h>
#include <foundation/components/component_ref.h>
#include <game/flow/settings/bind_setting.h>

namespace game::combat {
class PlayerMovement;
}

namespace game::flow {

/// Shows its objects and enables its components exactly when the setting differs from
/// `_disableWhenTrue`.
class BindSettingToActive final : public BindSettingBool {
public:
    static void Describe(engine::Schema<BindSettingToActive>& schema);

protected:
    void Set(bool value) override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _sceneObjects;
    std::vector<foundation::ComponentRef> _behaviours;
    /// Deactivates/disables the objects/behaviours when the setting value is true
    bool _disableWhenTrue = false;
};

/// The cook aims where it walks exactly while the setting (manual aiming) is off.
class BindSettingToAimAtMovement final : public BindSettingBool {
public:
    static void Describe(engine::Schema<BindSettingToAimAtMovement>& schema) { DescribeBinding(schema); }

protected:
    void OnEnable() override;
    void Set(bool value) override;
};

/// Keeps the cursor inside the game's window while the setting is on.
class BindSettingToConfineCursor final : public BindSettingBool {
public:
    static void Describe(engine::Schema<BindSettingToConfineCursor>& schema) { DescribeBinding(schema); }

protected:
    void Set(bool value) override;
};

/// Switches a cook's walking toward the cursor on and off.
class BindSettingToMouseMovement final : public BindSettingBool {
public:
    static void Describe(engine::Schema<BindSettingToMouseMovement>& schema);

protected:
    void OnEnable() override;
    void Set(bool value) override;

private:
    engine::Ref<combat::PlayerMovement> _playerMovement;
};

/// Enables its bloom effects while the setting is on.
class BindSettingToVolumeActive final : public BindSettingBool {
public:
    static void Describe(engine::Schema<BindSettingToVolumeActive>& schema);

protected:
    void Set(bool value) override;

private:
    std::vector<engine::Ref<engine::Bloom>> _components;
};

/// Shows its objects and enables its components exactly when the setting is above `_threshold`.
class BindFloatSettingToActive final : public BindSettingFloat {
public:
    static void Describe(engine::Schema<BindFloatSettingToActive>& schema);

protected:
    void Set(float value) override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _sceneObjects;
    std::vector<foundation::ComponentRef> _behaviours;
    float _threshold = 0.f;
};

/// The level in decibels of a volume v from 0 to 1: minDb within 0.01 of silence (v * v at
/// most 0.0001), else 20 log10(v * v) brought into [minDb, maxDb]. A volume of 1 is 0 dB,
/// 0.5 about -12 dB, 0.1 is -40 dB.
float VolumeToDecibels(float volume, float minDb, float maxDb);

/// Sets one of the mixer's named volumes from a volume setting, in decibels.
class BindSettingToMixerParameter final : public BindSettingFloat {
public:
    static void Describe(engine::Schema<BindSettingToMixerParameter>& schema);

protected:
    void Set(float value) override;

private:
    engine::Ref<engine::AudioMixer> _mixer;
    std::string _parameterName = "volume";
    float _minDb = -80.f;
    float _maxDb = 0.f;
};

/// Scales an object evenly by the setting.
class BindSettingToScale final : public BindSettingFloat {
public:
    static void Describe(engine::Schema<BindSettingToScale>& schema);

protected:
    void Set(float value) override;

private:
    engine::Ref<engine::SceneObject> _toChange;
};

/// A camera's bloom glows with the setting as its intensity, and is off at 0 or below. A
/// binding whose object has no bloom removes itself when it is made.
class BindSettingToVolumeIntensity final : public BindSettingFloat {
public:
    static void Describe(engine::Schema<BindSettingToVolumeIntensity>& schema);

protected:
    void OnCreate() override;
    void Set(float value) override;

private:
    /// The camera's object that carries the bloom.
    engine::Ref<engine::SceneObject> _volume;
    engine::Ref<engine::Bloom> _bloom;
};

/// The frame rate the game sleeps to; 0 or less runs unlimited.
class BindSettingToTargetFramerate final : public BindSettingInt {
public:
    static void Describe(engine::Schema<BindSettingToTargetFramerate>& schema) { DescribeBinding(schema); }

protected:
    void Set(std::int32_t value) override;
};

/// The vertical blanks each picture waits for, brought into what the engine can do (0 to 4);
/// the stored setting keeps what it holds.
class BindSettingToVSync final : public BindSettingInt {
public:
    static void Describe(engine::Schema<BindSettingToVSync>& schema) { DescribeBinding(schema); }

protected:
    void Set(std::int32_t value) override;
};

} // namespace game::flow
