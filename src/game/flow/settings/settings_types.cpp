/*
 * Tells a content registry which names scenes may use for settings and for the components bound to
 * them. RegisterSettingsTypes is the way in: it adds the key enums through RegisterSettingKeys
 * unless they are already there, then adds the binding components. Nothing is kept here; every
 * result goes into the registry passed in.
 */
#include <typeindex>

#include <engine/content/content_registry.h>
#include <game/flow/settings/setting_bindings.h>
#include <game/flow/settings/settings_types.h>

namespace game::flow {

namespace {

// The strings are what content spells, as in _setting: MusicVolume, so a renamed string no longer
// matches content that still uses the old one.
void RegisterSettingKeys(engine::ContentRegistry& registry) {
    using model::SettingBool;
    using model::SettingFloat;
    using model::SettingInt;
    registry.AddEnum<SettingBool>("SettingBool",
                                  {{"DamageNumbers", SettingBool::DamageNumbers},
                                   {"ConfineCursor", SettingBool::ConfineCursor},
                                   {"MoveToCursor", SettingBool::MoveToCursor},
                                   {"EnableManualAimingMode", SettingBool::EnableManualAimingMode},
                                   {"AutomaticActiveAbilities", SettingBool::AutomaticActiveAbilities}});
    registry.AddEnum<SettingInt>("SettingInt", {{"TargetRefreshRate", SettingInt::TargetRefreshRate},
                                                {"VSyncCount", SettingInt::VSyncCount}});
    registry.AddEnum<SettingFloat>("SettingFloat", {{"ScreenShake", SettingFloat::ScreenShake},
                                                    {"MasterVolume", SettingFloat::MasterVolume},
                                                    {"MusicVolume", SettingFloat::MusicVolume},
                                                    {"SFXVolume", SettingFloat::SFXVolume}});
}

} // namespace

// The check for SettingBool stands for all three enums: whoever registers it first must register
// SettingInt and SettingFloat too, since they are skipped along with it. The components have no
// such check and are added on each call.
void RegisterSettingsTypes(engine::ContentRegistry& registry) {
    // The keys are the model's; the screen's controls name them too.
    if (!registry.FindEnum(typeid(model::SettingBool))) RegisterSettingKeys(registry);

    // Each string is the component name a scene writes, as in BindSettingToVSync: { _setting:
    // VSyncCount }.
    registry.AddComponent<BindSettingToActive>("BindSettingToActive");
    registry.AddComponent<BindSettingToAimAtMovement>("BindSettingToAimAtMovement");
    registry.AddComponent<BindSettingToConfineCursor>("BindSettingToConfineCursor");
    registry.AddComponent<BindSettingToMouseMovement>("BindSettingToMouseMovement");
    registry.AddComponent<BindSettingToVolumeActive>("BindSettingToVolumeActive");
    registry.AddComponent<BindFloatSettingToActive>("BindFloatSettingToActive");
    registry.AddComponent<BindSettingToMixerParameter>("BindSettingToMixerParameter");
    registry.AddComponent<BindSettingToScale>("BindSettingToScale");
    registry.AddComponent<BindSettingToVolumeIntensity>("BindSettingToVolumeIntensity");
    registry.AddComponent<BindSettingToTargetFramerate>("BindSettingToTargetFramerate");
    registry.AddComponent<BindSettingToVSync>("BindSettingToVSync");
}

} // namespace game::flow
