/*
 * Finds the number separators of the player's system through the POSIX locale functions. Current()
 * fills a shared optional on first use, from the environment, and returns a reference into it.
 * SetCurrent() writes the same optional, so after it the environment is not consulted while that
 * value is held.
 */
#include <clocale>
#include <cstdlib>
#include <optional>

#include <langinfo.h>
#include <locale.h>

#include <engine/core/static_state.h>
#include <engine/text/number_culture.h>
#include <engine/text/utf8.h>

namespace engine {
namespace {

Static<std::optional<NumberCulture>>& CurrentState() {
    static Static<std::optional<NumberCulture>> current;
    return current;
}

std::string_view SystemLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        // A variable set to an empty text counts as unset: LC_ALL="" with LANG="de_DE.UTF-8" goes
        // on to LANG.
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

} // namespace

NumberCulture NumberCulture::FromSystemLocale(std::string_view name) {
    if (name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.")) return Invariant();
    const std::string text(name);
    locale_t locale = newlocale(LC_NUMERIC_MASK, text.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return Invariant();
    NumberCulture culture;
    const char* decimal = nl_langinfo_l(RADIXCHAR, locale);
    const char* group = nl_langinfo_l(THOUSEP, locale);
    // A locale in a legacy encoding may give bytes that are not UTF-8; those keep the invariant form.
    if (decimal && *decimal && Utf8::IsValid(decimal)) culture.decimalSeparator = decimal;
    // An empty group separator is accepted, since a locale may not group digits; an empty decimal
    // one would show 1.5 as 15.
    if (group && Utf8::IsValid(group)) culture.groupSeparator = group;
    // The strings belong to the locale, so they are copied into `culture` before it is freed.
    freelocale(locale);
    return culture;
}

const NumberCulture& NumberCulture::Current() {
    std::optional<NumberCulture>& current = CurrentState().Get();
    if (!current) current = FromSystemLocale(SystemLocaleName());
    return *current;
}

void NumberCulture::SetCurrent(NumberCulture culture) {
    CurrentState().Set(std::move(culture));
}

} // namespace engine
