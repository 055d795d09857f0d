// LocaleFallbackFonts: the font that Chinese, Japanese and Korean need beside
// the game's own, added to the global fallback fonts while such a language is
// selected. The fonts are the data assets Fonts/Fallback/<code>; at most one is
// loaded at a time, from the first selection of its language until another
// language is selected or the game quits. Texts rebuild themselves when the
// fallback fonts change.
#pragma once

#include <string_view>

namespace engine {
struct Locale;
}

namespace game::ui::LocaleFallbackFonts {

inline constexpr std::string_view ADDRESS_PREFIX = "Fonts/Fallback/";

/// The codes of the languages that need a fallback font.
bool NeedsFallback(std::string_view code) noexcept;

/// Once when the game starts, after the string tables and the player's language: follows
/// every change of language from now on, applies the selected one, and unloads at quit.
/// Registering again never follows twice.
void Register();
/// Loads the font that the locale needs, in place of the one loaded (none for a locale
/// that needs none); a font that cannot be loaded is logged as an error and not retried.
void Apply(const engine::Locale& locale);
/// Drops the loaded font from the fallback fonts.
void Unload();

} // namespace game::ui::LocaleFallbackFonts
