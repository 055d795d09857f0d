/*
 * Keeps the engine's fallback fonts in step with the selected locale. Register applies the current
 * locale and subscribes to changes; each change runs Apply, which calls Unload before it loads
 * anything new. They share one Loaded record: its code tells which locale was tried, its font
 * whether that succeeded.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include <engine/content/content_library.h>
#include <engine/core/log.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/platform/application.h>
#include <engine/text/fallback_fonts.h>
#include <engine/text/font_asset.h>
#include <engine/text/localization.h>
#include <game/ui/settings/locale_fallback_fonts.h>

namespace game::ui::LocaleFallbackFonts {
namespace {

constexpr std::array<std::string_view, 3> LOCALES_WITH_FALLBACK = {"zh-Hans", "ja", "ko"};

struct Loaded {
    engine::Ref<engine::FontAsset> asset;
    std::shared_ptr<const engine::Font> font; ///< Empty when nothing is loaded.
    std::string code;                         ///< The code whose font is loaded (or failed to load).
};

engine::Static<Loaded>& State() {
    static engine::Static<Loaded> state;
    return state;
}

void ApplySelected(const engine::Locale& locale) {
    Apply(locale);
}

void UnloadAtQuit() {
    Unload();
}

} // namespace

// The match is exact: "ja" needs a fallback font, "ja-JP" would not.
bool NeedsFallback(std::string_view code) noexcept {
    return std::ranges::find(LOCALES_WITH_FALLBACK, code) != LOCALES_WITH_FALLBACK.end();
}

void Register() {
    State() = Loaded{};
    engine::Localization& localization = engine::Localization::Current();
    localization.OnLocaleChanged.Remove(&ApplySelected);
    localization.OnLocaleChanged.Add(&ApplySelected);
    Apply(localization.SelectedLocale());
    engine::Application::Quitting.Remove(&UnloadAtQuit);
    engine::Application::Quitting.Add(&UnloadAtQuit);
}

void Apply(const engine::Locale& locale) {
    Loaded& loaded = State().Get();
    const std::string& code = locale.code;
    const bool needed = NeedsFallback(code);
    // Selecting "ja" again stops here, even if its first load found no font, since the code is
    // recorded before the lookup.
    if (needed && code == loaded.code) return;
    // Going from "ja" to "ko" drops the first font before the second is looked up; going to a
    // locale that needs none ends after this step.
    Unload();
    if (!needed) return;
    loaded.code = code;
    // For "ja" this gives "Fonts/Fallback/ja".
    const std::string address = std::string(ADDRESS_PREFIX) + code;
    engine::FontAsset* asset = engine::ContentLibrary::Current().FindAsset<engine::FontAsset>(address);
    std::shared_ptr<const engine::Font> font = asset ? asset->Get() : nullptr;
    if (!font) {
        engine::Log::Error("Couldn't load fallback font for locale " + code + ".");
        return;
    }
    loaded.asset = engine::Ref<engine::FontAsset>(asset);
    loaded.font = font;
    engine::FallbackFonts::Add(std::move(font));
}

// A load that found no font still counts as made: leaving its language forgets the code, so
// coming back tries again.
void Unload() {
    Loaded& loaded = State().Get();
    // An empty code means no load was tried, so repeated calls do nothing.
    if (loaded.code.empty()) return;
    // Remove needs the font itself, so the record is cleared last.
    if (loaded.font) engine::FallbackFonts::Remove(*loaded.font);
    if (engine::FontAsset* asset = loaded.asset.TryGet()) asset->Release();
    loaded = Loaded{};
}

} // namespace game::ui::LocaleFallbackFonts
