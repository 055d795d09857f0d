/*
 * Turns a settings record into JSON text and back, using the same field names in both directions.
 * Reading works on a private copy: the current values go in first, the values from the text land
 * on top, and the caller's pointer is replaced only after the last field. An exception on the way
 * therefore leaves the caller's record in place.
 */
#include <engine/core/errors.h>
#include <game/model/settings/settings_json.h>

namespace game::model {
namespace {

constexpr std::string_view LOCALE_CODE = "code";

// Assigns field by field, so whatever else the record holds stays with the source. A new stored
// field has to be added here as well as in both JSON functions, or reading would reset it whenever
// the text omits it.
void CopyValues(const SettingsData& from, SettingsData& to) {
    to.vSyncCount = from.vSyncCount;
    to.targetFrameRate = from.targetFrameRate;
    to.screenShake = from.screenShake;
    to.masterVolume = from.masterVolume;
    to.musicVolume = from.musicVolume;
    to.sfxVolume = from.sfxVolume;
    to.damageNumbers = from.damageNumbers;
    to.confineCursor = from.confineCursor;
    to.moveToCursor = from.moveToCursor;
    to.enableManualAimingMode = from.enableManualAimingMode;
    to.automaticActiveAbilities = from.automaticActiveAbilities;
    to.locale = from.locale;
}

} // namespace

std::string WriteJson(const std::shared_ptr<SettingsData>& settings, const foundation::JsonSettings&) {
    if (!settings) throw engine::InvalidOperationError("There are no settings to write.");
    const SettingsData& s = *settings;
    foundation::JsonValue locale = foundation::JsonValue::Object();
    locale.Set(LOCALE_CODE, s.locale);
    foundation::JsonValue root = foundation::JsonValue::Object();
    root.Set("vSyncCount", s.vSyncCount)
        .Set("targetFrameRate", s.targetFrameRate)
        .Set("screenShake", s.screenShake)
        .Set("masterVolume", s.masterVolume)
        .Set("musicVolume", s.musicVolume)
        .Set("sfxVolume", s.sfxVolume)
        .Set("damageNumbers", s.damageNumbers)
        .Set("confineCursor", s.confineCursor)
        .Set("moveToCursor", s.moveToCursor)
        .Set("enableManualAimingMode", s.enableManualAimingMode)
        .Set("automaticActiveAbilities", s.automaticActiveAbilities)
        .Set("locale", std::move(locale));
    // One line, whatever the caller's format: the file is a single text.
    return root.Dump(foundation::JsonSettings{-1});
}

bool ReadJson(std::string_view text, std::shared_ptr<SettingsData>& settings,
              const foundation::JsonSettings&) {
    if (!settings) return false;
    const foundation::JsonValue root = foundation::JsonValue::Parse(text);
    const foundation::JsonView view = root.View();
    // The default frame rate goes through the constructor because CopyValues carries only the
    // current targetFrameRate.
    auto read = std::make_shared<SettingsData>(settings->DefaultTargetFrameRate());
    CopyValues(*settings, *read);
    SettingsData& s = *read;
    // The results are not checked, since an absent key is no error: with musicVolume 1 and the
    // text {"sfxVolume": 0}, music stays 1 and effects become 0.
    view.Read("vSyncCount", s.vSyncCount);
    view.Read("targetFrameRate", s.targetFrameRate);
    view.Read("screenShake", s.screenShake);
    view.Read("masterVolume", s.masterVolume);
    view.Read("musicVolume", s.musicVolume);
    view.Read("sfxVolume", s.sfxVolume);
    view.Read("damageNumbers", s.damageNumbers);
    view.Read("confineCursor", s.confineCursor);
    view.Read("moveToCursor", s.moveToCursor);
    view.Read("enableManualAimingMode", s.enableManualAimingMode);
    view.Read("automaticActiveAbilities", s.automaticActiveAbilities);
    if (const std::optional<foundation::JsonView> locale = view.Find("locale")) {
        try {
            locale->Read(LOCALE_CODE, s.locale);
        } catch (const foundation::JsonError& error) {
            // Adds the enclosing key, so the error tells where in the text the bad code sits.
            throw error.Within("locale");
        }
    }
    // Swaps the pointer, not the object's contents: other holders of the old pointer keep the old
    // values.
    settings = std::move(read);
    return true;
}

} // namespace game::model
