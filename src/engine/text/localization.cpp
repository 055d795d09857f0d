/*
 * Looks up texts in the selected language and fills in their variables. Load fills the catalog and
 * picks the default locale; SelectLocale then changes _selected and tells the listeners. Resolve
 * reads _selected at each call, so a string returned earlier keeps its old language until it is
 * resolved again.
 */
#include <engine/core/log.h>
#include <engine/text/localization.h>
#include <engine/text/number_culture.h>
#include <engine/text/text_template.h>

namespace engine {

Localization& Localization::Current() {
    return World::Current().System<Localization>();
}

ContentErrors Localization::Load(const std::filesystem::path& folder) {
    if (_loaded) throw InvalidOperationError("The string tables load once, at start-up.");
    // Set before reading, so a load that reports errors or throws still uses up the one permitted
    // call.
    _loaded = true;
    ContentErrors errors;
    _catalog = StringCatalog::Load(folder, errors);
    // When the default code is not listed, _selected stays empty and Resolve's missing text says
    // "no locale".
    if (const Locale* locale = FindLocale(_catalog.DefaultCode())) _selected = *locale;
    errors.Sort();
    errors.Log();
    return errors;
}

const Locale* Localization::FindLocale(std::string_view code) const {
    for (const Locale& locale : _catalog.Locales()) {
        if (locale.code == code) return &locale;
    }
    return nullptr;
}

bool Localization::SelectLocale(std::string_view code) {
    const Locale* locale = FindLocale(code);
    if (!locale) {
        Log::Warning("No locale \"" + std::string(code) + "\" is listed; the language stays " +
                         (_selected.IsEmpty() ? std::string("unset") : _selected.code) + ".",
                     "text");
        return false;
    }
    if (*locale == _selected) return true;
    _selected = *locale;
    // A copy: a listener may select again, and the notice tells each of them the locale it was raised for.
    const Locale selected = _selected;
    OnLocaleChanged.Raise(selected);
    return true;
}

std::string Localization::Resolve(const LocalizedString& string) {
    const std::string name = string.Table() + "/" + string.Entry();
    const std::string* text =
        string.IsEmpty() ? nullptr : _catalog.Find(_selected.code, string.Table(), string.Entry());
    if (!text) {
        std::string missing = "No translation found for " + (string.IsEmpty() ? "an empty reference" : name) +
                              " in " + (_selected.IsEmpty() ? "no locale" : "locale " + _selected.code);
        // The message names both the entry and the locale, so the set lets a missing entry warn
        // once per locale; every call still returns the text.
        if (_warned.insert(missing).second) Log::Warning(missing + ".", "text");
        return missing;
    }
    return FillPlaceholders(*text, string.Variables(), _formatters, NumberCulture::Current(), name);
}

std::string Localization::Format(std::string_view text, std::span<const TextVariable> variables) const {
    return FillPlaceholders(text, variables, _formatters, NumberCulture::Current(), "a text");
}

} // namespace engine
