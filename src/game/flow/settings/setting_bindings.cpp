/*
 * Turns settings values into effects on scene objects, the player's movement, the mixer, bloom,
 * the cursor and frame pacing. Each Describe registers the binding's authored fields, with
 * DescribeBinding adding the setting key of the base class; Set then runs with the value the base
 * class delivers and writes it to the target. Targets held by reference are looked up at each Set
 * and skipped when gone, so a binding may outlive what it drives.
 */
#include <cmath>

#include <engine/platform/cursor.h>
#include <engine/platform/frame_pacing.h>
#include <engine/scene/scene_object.h>
#include <foundation/containers/collections_scene_extensions.h>
#include <game/combat/player/player_movement.h>
#include <game/flow/settings/setting_bindings.h>

namespace game::flow {

namespace {

// An entry whose reference is empty is passed over, so the rest of both lists still switch.
void Switch(std::span<const engine::Ref<engine::SceneObject>> objects,
            std::span<const foundation::ComponentRef> behaviours, bool on) {
    for (const engine::Ref<engine::SceneObject>& object : objects) {
        if (engine::SceneObject* target = object.TryGet()) target->SetActive(on);
    }
    for (const foundation::ComponentRef& entry : behaviours) {
        if (engine::Component* component = entry.TryGet()) component->SetEnabled(on);
    }
}

} // namespace

void BindSettingToActive::Describe(engine::Schema<BindSettingToActive>& schema) {
    DescribeBinding(schema);
    schema.Field("_sceneObjects", &BindSettingToActive::_sceneObjects);
    schema.Field("_behaviours", &BindSettingToActive::_behaviours);
    schema.Field("_disableWhenTrue", &BindSettingToActive::_disableWhenTrue);
}

void BindSettingToActive::Set(bool value) {
    // Unequal means on: with _disableWhenTrue set, true switches the targets off and false
    // switches them on; without it the value passes straight through.
    Switch(_sceneObjects, _behaviours, value != _disableWhenTrue);
}

void BindSettingToAimAtMovement::OnEnable() {
    BindSettingBool::OnEnable();
    ApplyCurrent();
}

// The flag is static, shared by the whole class, and takes the inverse: a setting of true turns
// the mode off.
void BindSettingToAimAtMovement::Set(bool value) {
    combat::PlayerMovement::EnableAimTowardsMovementMode = !value;
}

void BindSettingToConfineCursor::Set(bool value) {
    engine::Cursor::SetLockMode(value ? engine::CursorLockMode::Confined : engine::CursorLockMode::None);
}

void BindSettingToMouseMovement::Describe(engine::Schema<BindSettingToMouseMovement>& schema) {
    DescribeBinding(schema);
    schema.Field("_playerMovement", &BindSettingToMouseMovement::_playerMovement);
}

void BindSettingToMouseMovement::OnEnable() {
    BindSettingBool::OnEnable();
    ApplyCurrent();
}

void BindSettingToMouseMovement::Set(bool value) {
    if (combat::PlayerMovement* movement = _playerMovement.TryGet()) movement->SetEnableMouseMovement(value);
}

void BindSettingToVolumeActive::Describe(engine::Schema<BindSettingToVolumeActive>& schema) {
    DescribeBinding(schema);
    schema.Field("_components", &BindSettingToVolumeActive::_components);
}

void BindSettingToVolumeActive::Set(bool value) {
    for (const engine::Ref<engine::Bloom>& bloom : _components) {
        if (engine::Bloom* target = bloom.TryGet()) target->SetEnabled(value);
    }
}

void BindFloatSettingToActive::Describe(engine::Schema<BindFloatSettingToActive>& schema) {
    DescribeBinding(schema);
    schema.Field("_sceneObjects", &BindFloatSettingToActive::_sceneObjects);
    schema.Field("_behaviours", &BindFloatSettingToActive::_behaviours);
    schema.Field("_threshold", &BindFloatSettingToActive::_threshold);
}

void BindFloatSettingToActive::Set(float value) {
    // Strictly above: a value equal to the threshold switches the targets off.
    Switch(_sceneObjects, _behaviours, value > _threshold);
}

// Squares the volume before the decibel conversion, so low volumes fall off faster: 0.5 becomes
// 0.25, about -12 dB instead of -6, while 1 gives 0 dB. The result is then held between minDb and
// maxDb.
float VolumeToDecibels(float volume, float minDb, float maxDb) {
    const float power = volume * volume;
    // The logarithm of 0 is minus infinity, so powers up to 0.0001, a volume of about 0.01, go
    // straight to the floor; just above that the formula starts near -80 dB.
    if (power <= 0.0001f) return minDb;
    const float level = 20.f * std::log10(power);
    if (level < minDb) return minDb;
    if (level > maxDb) return maxDb;
    return level;
}

void BindSettingToMixerParameter::Describe(engine::Schema<BindSettingToMixerParameter>& schema) {
    DescribeBinding(schema);
    schema.Field("mixer", &BindSettingToMixerParameter::_mixer);
    schema.Field("parameterName", &BindSettingToMixerParameter::_parameterName);
    schema.Field("minDb", &BindSettingToMixerParameter::_minDb);
    schema.Field("maxDb", &BindSettingToMixerParameter::_maxDb);
}

void BindSettingToMixerParameter::Set(float value) {
    if (engine::AudioMixer* mixer = _mixer.TryGet())
        mixer->SetParameter(_parameterName, VolumeToDecibels(value, _minDb, _maxDb));
}

void BindSettingToScale::Describe(engine::Schema<BindSettingToScale>& schema) {
    DescribeBinding(schema);
    schema.Field("_toChange", &BindSettingToScale::_toChange);
}

void BindSettingToScale::Set(float value) {
    if (engine::SceneObject* target = _toChange.TryGet())
        target->Transform().SetLocalScale({value, value, value});
}

void BindSettingToVolumeIntensity::Describe(engine::Schema<BindSettingToVolumeIntensity>& schema) {
    DescribeBinding(schema);
    schema.Field("_volume", &BindSettingToVolumeIntensity::_volume);
}

// Finds the bloom once, so that Set needs no component lookup. Without a volume object, or a bloom
// on it, the component removes itself, having nothing to drive.
void BindSettingToVolumeIntensity::OnCreate() {
    engine::SceneObject* volume = _volume.TryGet();
    engine::Bloom* bloom = volume ? volume->GetComponent<engine::Bloom>() : nullptr;
    if (!bloom) {
        engine::Destroy(*this);
        return;
    }
    _bloom = bloom;
}

void BindSettingToVolumeIntensity::Set(float value) {
    if (engine::Bloom* bloom = _bloom.TryGet()) {
        // Zero or less switches the effect off, though the intensity is written in either case.
        bloom->SetEnabled(value > 0.f);
        bloom->SetIntensity(value);
    }
}

void BindSettingToTargetFramerate::Set(std::int32_t value) {
    engine::FramePacing::SetTargetFrameRate(value);
}

void BindSettingToVSync::Set(std::int32_t value) {
    engine::FramePacing::SetVSyncCount(value);
}

} // namespace game::flow
