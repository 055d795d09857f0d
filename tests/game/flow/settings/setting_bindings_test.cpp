/*
 * Checks that settings reach the engine: templates holding bindings are instantiated, settings are
 * changed, and the outcome is read from the mixer, cursor, frame pacing, bloom, lights, objects
 * and player movement. Make() runs one frame so that the bindings start. After that no frame runs
 * between a change and its check, so a binding has to apply the change at once. Resets replace the
 * settings as a whole, and the bindings have to follow those as well. The conversion from volume
 * to decibels is tested on its own, and the mixer levels expected elsewhere follow from it.
 */
#include <cmath>
#include <tuple>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/audio/audio_mixer.h>
#include <engine/content/instantiate.h>
#include <engine/platform/cursor.h>
#include <engine/platform/frame_pacing.h>
#include <engine/render/bloom.h>
#include <engine/render/light.h>
#include <game/combat/player/player_movement.h>
#include <game/flow/settings/setting_bindings.h>
#include <game/model/settings/settings_data_handler.h>

namespace {

using game::model::SettingBool;
using game::model::SettingFloat;
using game::model::SettingInt;
using game::model::SettingsData;

/// Notes whether its object was still active when it was switched off.
class SwitchProbe final : public engine::Component {
public:
    bool objectActiveWhenDisabled = false;

protected:
    // The state is taken at the moment of the call: true if the component was switched off alone
    // while its object was active, false if the object had gone inactive first.
    void OnDisable() override { objectActiveWhenDisabled = Object().ActiveInHierarchy(); }
};

class SettingBindingsTest : public testing_support::WorldTest {
protected:
    SettingBindingsTest() {
        // Fixed display facts replace those of the machine; the tests expect a target frame rate
        // of 60 wherever none was set.
        game::model::SettingsDataHandler::SetDisplayFacts({false, 60, 1});
        engine::ContentRegistry registry = game_testing::GameRegistry();
        // The probe has to be registered before the registry is moved into the library and the
        // fixtures are loaded, since a template there uses it.
        registry.AddComponent<SwitchProbe>("SwitchProbe");
        library = &engine::ContentLibrary::Install(world, std::move(registry));
        const engine::ContentErrors errors =
            library->Load(testing_support::SourceFolder("tests/game/flow/settings/fixtures"));
        // A fatal assertion cannot be used in a constructor, so a failed load is reported here and
        // the set-up goes on.
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
        mixer = library->FindAsset<engine::AudioMixer>("audio/mixer");
    }

    // The name must be that of a template in the fixtures folder, because the lookup is
    // dereferenced directly.
    engine::SceneObject& Make(const char* name) {
        engine::SceneObject& made = engine::Instantiate(*library->FindTemplate(name));
        Frame(); // the bindings start
        return made;
    }
    // The instance is looked up on each call, so a test that has reset the settings goes on with
    // the current ones and not with a reference it kept.
    static SettingsData& Settings() { return *SettingsData::Instance(); }
    // A parameter the mixer does not know gives NaN, which fails both exact and near comparisons,
    // so a misspelt name cannot pass.
    float Level(const char* parameter) const { return mixer->Parameter(parameter).value_or(NAN); }

    testing_support::TemporaryDataFolder folder;
    engine::ContentLibrary* library = nullptr;
    engine::AudioMixer* mixer = nullptr;
};

TEST(VolumeToDecibels, FollowsTheSquareOfTheVolumeBetweenItsLimits) {
    using game::flow::VolumeToDecibels;
    // The level is 20·log10(volume²), held between the two limits. For 0.5 that is 20·log10(0.25)
    // = -12.0412. For 0.005 it would be about -92, so the floor of -80 applies, and 1.2 gives
    // 3.1672 only where the maximum leaves room for it. Squaring drops the sign, so -0.5 equals
    // 0.5, and a volume of 0 ends at the floor.
    const std::tuple<float, float, float, float> cases[] = {
        // volume, minDb, maxDb, level
        {1.f, -80.f, 0.f, 0.f},         {0.5f, -80.f, 0.f, -12.0412f}, {0.1f, -80.f, 0.f, -40.f},
        {0.01f, -80.f, 0.f, -80.f},     {0.005f, -80.f, 0.f, -80.f},   {0.f, -80.f, 0.f, -80.f},
        {1.2f, -80.f, 0.f, 0.f},        {1.2f, -80.f, 6.f, 3.1672f},   {0.05f, -30.f, 0.f, -30.f},
        {-0.5f, -80.f, 0.f, -12.0412f},
    };
    for (const auto& [volume, minDb, maxDb, level] : cases)
        EXPECT_NEAR(VolumeToDecibels(volume, minDb, maxDb), level, 1e-3f)
            << volume << " in " << minDb << ".." << maxDb;
}

TEST_F(SettingBindingsTest, ActiveBindingsFollowTheirSettingEachWayRound) {
    engine::SceneObject& switches = Make("switches");
    engine::SceneObject& shown = *switches.FindChild("Shown/Banner");
    engine::SceneObject& hidden = *switches.FindChild("Hidden/Banner");
    // The lamp stands for bindings that switch a component: the light goes on and off while its
    // object is left alone. It follows the setting the opposite way round, like the hidden banner.
    const engine::Light& lamp = *switches.FindChild("Lamp")->GetComponent<engine::Light>();
    const engine::SceneObject& wobble = *switches.FindChild("Shake/Wobble");
    // Damage numbers are on by default.
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_FALSE(lamp.Enabled());
    EXPECT_TRUE(wobble.ActiveSelf());

    Settings().Set(SettingBool::DamageNumbers, false);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_TRUE(hidden.ActiveSelf());
    EXPECT_TRUE(lamp.Enabled());

    // Another setting of the same kind leaves them alone.
    shown.SetActive(true);
    // The banner was just shown by hand against its setting, which is still off. A binding that
    // reacted to this unrelated change would hide it again.
    Settings().Set(SettingBool::ConfineCursor, true);
    EXPECT_TRUE(shown.ActiveSelf());

    // The float threshold is exclusive: 0 hides, anything above shows.
    Settings().Set(SettingFloat::ScreenShake, 0.f);
    EXPECT_FALSE(wobble.ActiveSelf());
    Settings().Set(SettingFloat::ScreenShake, 0.001f);
    EXPECT_TRUE(wobble.ActiveSelf());
    // A second setting acts on the same object: the music volume becomes its scale.
    Settings().Set(SettingFloat::MusicVolume, 0.25f);
    EXPECT_EQ(wobble.Transform().LocalScale(), engine::Vector3(0.25f));
}

// The listed objects switch before the listed components: a component on a listed object goes
// out with its object, not while the object still shows.
TEST_F(SettingBindingsTest, ActiveBindingsSwitchTheirObjectsBeforeTheirComponents) {
    engine::SceneObject& switches = Make("switches");
    const SwitchProbe& probe = *switches.FindChild("Both/Probe")->GetComponent<SwitchProbe>();
    Settings().Set(SettingBool::DamageNumbers, false);
    EXPECT_FALSE(probe.Enabled());
    EXPECT_FALSE(probe.Object().ActiveSelf());
    // The two checks above hold whichever is switched first; only this flag tells the order.
    EXPECT_FALSE(probe.objectActiveWhenDisabled);
}

TEST_F(SettingBindingsTest, EngineBindingsApplyAtStartOnChangeAndAfterAReset) {
    // These are set before the bindings exist, so the levels below can only come from what the
    // bindings apply when they start.
    Settings().Set(SettingFloat::MusicVolume, 0.1f);
    Settings().Set(SettingBool::ConfineCursor, true);
    Make("engine");
    EXPECT_NEAR(Level("masterVolume"), -12.04f, 0.01f); // the default 0.5
    EXPECT_NEAR(Level("musicVolume"), -40.f, 0.01f);
    EXPECT_EQ(engine::Cursor::LockMode(), engine::CursorLockMode::Confined);
    EXPECT_EQ(engine::FramePacing::TargetFrameRate(), 60);

    Settings().Set(SettingFloat::MasterVolume, 1.f);
    // The formula gives 40·log10(0.001) = -120 dB, which the music binding raises to its minimum
    // of -60.
    Settings().Set(SettingFloat::MusicVolume, 0.001f);
    Settings().Set(SettingBool::EnableManualAimingMode, true);
    EXPECT_EQ(Level("masterVolume"), 0.f);
    EXPECT_EQ(Level("musicVolume"), -60.f); // its own floor
    // This binding is inverted: manual aiming on means aiming towards the movement off.
    EXPECT_FALSE(game::combat::PlayerMovement::EnableAimTowardsMovementMode.Get());

    // The engine takes at most four blanks and any rate; the settings keep what they were given.
    Settings().Set(SettingInt::VSyncCount, 9);
    Settings().Set(SettingInt::TargetRefreshRate, -1);
    EXPECT_EQ(engine::FramePacing::VSyncCount(), 4);
    EXPECT_EQ(engine::FramePacing::TargetFrameRate(), -1); // no limit
    EXPECT_EQ(Settings()[SettingInt::VSyncCount], 9);

    // Set() is not called here, so the bindings have to hear of the reset itself. The master level
    // returns from 0 dB to -12.04, the blanks from 4 to 0 and the frame rate from -1 to 60.
    SettingsData::ResetToDefault(game::model::SettingsDataHandler::Instance()->data);
    EXPECT_NEAR(Level("masterVolume"), -12.04f, 0.01f);
    EXPECT_EQ(Level("musicVolume"), 0.f);
    EXPECT_EQ(engine::Cursor::LockMode(), engine::CursorLockMode::None);
    EXPECT_TRUE(game::combat::PlayerMovement::EnableAimTowardsMovementMode.Get());
    EXPECT_EQ(engine::FramePacing::VSyncCount(), 0);
    EXPECT_EQ(engine::FramePacing::TargetFrameRate(), 60);

    // After a reset the bindings still follow the (new) settings.
    Settings().Set(SettingFloat::MusicVolume, 0.5f);
    // A binding still tied to the settings from before the reset would leave the level at 0 dB.
    EXPECT_NEAR(Level("musicVolume"), -12.04f, 0.01f);
}

TEST_F(SettingBindingsTest, OnlyABoolBindingAppliesAgainWhenReEnabled) {
    engine::SceneObject& bindings = Make("engine");
    // While the object is inactive its bindings miss the two changes that follow. On activation
    // the cursor binding reads its setting again, but the volume binding waits for the next
    // change; had it applied the stored 1, the level would be 0 dB.
    bindings.SetActive(false);
    Settings().Set(SettingFloat::MasterVolume, 1.f);
    Settings().Set(SettingBool::ConfineCursor, true);
    bindings.SetActive(true);
    EXPECT_NEAR(Level("masterVolume"), -12.04f, 0.01f); // kept what it applied last
    EXPECT_EQ(engine::Cursor::LockMode(), engine::CursorLockMode::Confined);
    Settings().Set(SettingFloat::MasterVolume, 0.1f);
    EXPECT_NEAR(Level("masterVolume"), -40.f, 0.01f);
}

TEST_F(SettingBindingsTest, TheWalkTowardTheCursorFollowsItsSettingAndEveryEnable) {
    engine::SceneObject& walker = Make("walker");
    const auto& movement = *walker.GetComponent<game::combat::PlayerMovement>();
    auto& binding = *walker.GetComponent<game::flow::BindSettingToMouseMovement>();
    EXPECT_FALSE(movement.MouseMovementEnabled()); // the setting's default over the authored on

    Settings().Set(SettingBool::MoveToCursor, true);
    EXPECT_TRUE(movement.MouseMovementEnabled());
    Settings().Set(SettingBool::DamageNumbers, false); // another setting's change is not its own
    EXPECT_TRUE(movement.MouseMovementEnabled());

    // Switched off, it misses the change; switched on again, it applies the setting as it stands.
    binding.SetEnabled(false);
    Settings().Set(SettingBool::MoveToCursor, false);
    EXPECT_TRUE(movement.MouseMovementEnabled());
    binding.SetEnabled(true);
    EXPECT_FALSE(movement.MouseMovementEnabled());

    // The setting is turned on first so that the reset has something to undo; movement was already
    // off before this.
    Settings().Set(SettingBool::MoveToCursor, true);
    SettingsData::ResetToDefault(game::model::SettingsDataHandler::Instance()->data);
    EXPECT_FALSE(movement.MouseMovementEnabled());
}

TEST_F(SettingBindingsTest, BloomBindingsDriveTheCamerasBloomOrLeaveWithoutOne) {
    engine::SceneObject& scene = Make("bloom");
    // This object has no bloom to drive, so its binding has removed itself by the end of the frame
    // Make() runs.
    EXPECT_EQ(scene.FindChild("Plain")->GetComponent<game::flow::BindSettingToVolumeIntensity>(), nullptr);
    engine::Bloom& bloom = *scene.FindChild("Camera")->GetComponent<engine::Bloom>();
    EXPECT_FLOAT_EQ(bloom.Intensity(), 0.5f); // the default screen shake
    Settings().Set(SettingFloat::ScreenShake, 0.f);
    // An intensity of 0 switches the effect off as a whole, and a later value above 0 switches it
    // on again.
    EXPECT_FALSE(bloom.Enabled());
    Settings().Set(SettingFloat::ScreenShake, 0.8f);
    EXPECT_TRUE(bloom.Enabled());
    EXPECT_FLOAT_EQ(bloom.Intensity(), 0.8f);
    Settings().Set(SettingBool::DamageNumbers, false);
    // A second setting governs the same bloom and turns it off even though the intensity is still
    // 0.8.
    EXPECT_FALSE(bloom.Enabled());
}

} // namespace
