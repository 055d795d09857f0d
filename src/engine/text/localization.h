// Localization: the string tables of every language, the selected language,
// the formatters and the notice that the language changed. Every world has
// one (a system of the world); the game loads it once at start-up:
//
//   engine::Localization& localization = engine::Localization::Current();
//   localization.Load(engine::Paths::ContentFolder() / "strings");  // selects the default locale
//   localization.AddFormatter({"percentage", "percent"}, std::make_shared<PercentageFormatter>());
//   localization.SelectLocale(settings.locale);                      // the player's choice, if any
//
// Resolving is synchronous and never fails: a missing entry (or table, or
// locale) gives a text beginning "No translation found", logged once as a
// warning; unset variables stay as written (text_template.h). Numbers are
// written in the number culture, which the selected language does not change.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include <engine/content/content_errors.h>
#include <engine/core/event.h>
#include <engine/scene/world.h>
#include <engine/text/locale.h>
#include <engine/text/localized_string.h>
#include <engine/text/string_catalog.h>
#include <engine/text/text_formatter.h>

namespace engine {

class Localization final : public WorldSystem {
public:
    /// The current world's; raises InvalidOperationError without a world.
    static Localization& Current();

    /// Reads content/strings (string_catalog.h) and selects its default locale,
    /// raising no notice. Logs every error and returns them. Loads once: a
    /// second call raises InvalidOperationError.
    ContentErrors Load(const std::filesystem::path& folder);

    /// The languages, in the order of the language menu.
    std::span<const Locale> Locales() const noexcept { return _catalog.Locales(); }
    const Locale* FindLocale(std::string_view code) const;
    /// The tables' default locale, the one selected at Load; nullptr before Load.
    const Locale* DefaultLocale() const { return FindLocale(_catalog.DefaultCode()); }
    /// The selected locale; empty before Load.
    const Locale& SelectedLocale() const noexcept { return _selected; }

    /// Selects a listed locale. When that changes the selection, OnLocaleChanged
    /// is raised inside the call. An unlisted code is logged as a warning and
    /// changes nothing; returns whether the code is listed.
    bool SelectLocale(std::string_view code);

    /// Raised with the new locale each time the selection changes.
    Event<const Locale&> OnLocaleChanged;

    /// Registers a formatter under each of its names (text_formatter.h).
    void AddFormatter(std::initializer_list<std::string_view> names,
                      std::shared_ptr<const TextFormatter> formatter) {
        _formatters.Add(names, std::move(formatter));
    }

    /// The entry's text in the selected locale with its variables filled in.
    std::string Resolve(const LocalizedString& string);
    /// Fills a text's placeholders with variables, as Resolve does.
    std::string Format(std::string_view text, std::span<const TextVariable> variables) const;

private:
    StringCatalog _catalog;
    TextFormatters _formatters;
    Locale _selected;
    std::set<std::string, std::less<>> _warned; ///< Missing entries reported already.
    bool _loaded = false;
};

} // namespace engine
