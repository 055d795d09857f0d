/*
 * Loads string tables from fixture folders and checks the texts that come out: filled-in
 * variables, named formatters, missing entries, locale changes and number formats. A
 * LocalizedString names a table and an entry, and Resolve looks them up in the locale selected at
 * that moment, so the same string can give another text after SelectLocale. The later tests load a
 * faulty folder and the game's own strings into a world of their own.
 */
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/core/paths.h>
#include <engine/text/localization.h>
#include <engine/text/number_culture.h>

namespace {

using engine::Localization;
using engine::LocalizedString;
using engine::NumberCulture;

/// Writes floats and doubles a hundred times larger with a percent sign; leaves other values alone.
class Percentage final : public engine::TextFormatter {
public:
    // Handles only the float alternative of the value; anything else takes the declining path, and
    // the caller then writes the default text.
    bool TryFormat(const engine::TextValue& value, const NumberCulture& culture,
                   std::string& output) const override {
        if (const float* number = std::get_if<float>(&value)) {
            // The scaled number goes through the culture, so its decimal separator follows the
            // current setting: 0.25f becomes 25 and then "25%".
            engine::AppendDefaultText(*number * 100.f, culture, output);
            output += '%';
            return true;
        }
        output += "partial"; // declining after writing leaves nothing behind
        return false;
    }
};

// Gives each test the fixture's tables. The localization member is initialised before the
// constructor body runs, although it is declared last, so Load can use it.
class Strings : public testing_support::WorldTest {
protected:
    Strings() { localization.Load(testing_support::SourceFolder("tests/fixtures/text/strings")); }

    // Resolves an entry of the "Greetings" table after setting the given variables; those left out
    // keep their braces in the result.
    std::string Greeting(const char* entry, std::initializer_list<engine::TextVariable> variables = {}) {
        LocalizedString string("Greetings", entry);
        for (const auto& variable : variables)
            string.Set(variable.name, variable.value);
        return string.Resolve();
    }

    Localization& localization = Localization::Current();
};

TEST_F(Strings, VariablesAreFilledInAndUnsetOnesStayAsWritten) {
    EXPECT_EQ(Greeting("Hello", {{"name", std::string("Cook")}}), "Hello, Cook!");
    EXPECT_EQ(Greeting("Hello"), "Hello, {name}!");
    EXPECT_EQ(Greeting("Braces", {{"name", std::string("x")}}), "{name} is written x");

    // One variable for each numeric type. The last is the largest 64-bit unsigned value, which
    // would lose digits if it passed through a double.
    const std::vector<engine::TextVariable> numbers{
        {"f", 0.15f}, {"d", 2.5}, {"i", std::int32_t{-1500}}, {"u", std::uint64_t{18446744073709551615u}}};
    // Unknown names, names with a space and a brace that is never closed are copied through
    // unchanged.
    EXPECT_EQ(localization.Format("{f} {d} {i} {u} {missing} {bad name} {", numbers),
              "0.15 2.5 -1500 18446744073709551615 {missing} {bad name} {");

    // A variable changes value and type in place.
    LocalizedString string("Greetings", "Hello");
    string.Set("name", 1.5f);
    string.Set("name", std::string("Chef"));
    // Setting a name again replaces its value, even with another type, and adds no second
    // variable.
    EXPECT_EQ(string.Variables().size(), 1u);
    EXPECT_EQ(string.Resolve(), "Hello, Chef!");
    EXPECT_TRUE(string.Remove("name"));
    EXPECT_EQ(string.Find("name"), nullptr);
}

TEST_F(Strings, FormattersAreChosenByNameAndMayLeaveAValueToItsDefaultText) {
    testing_support::LogCapture log;
    // One formatter object answers to both names.
    localization.AddFormatter({"percentage", "percent"}, std::make_shared<Percentage>());
    EXPECT_EQ(Greeting("Faster", {{"value", 0.25f}}), "25% faster");
    EXPECT_EQ(localization.Format("{value:percent} and {value:percentage}", {{{"value", 0.5f}}}),
              "50% and 50%");
    // The formatter declines a string, so its "partial" is dropped and the value's default text
    // takes its place.
    EXPECT_EQ(Greeting("Faster", {{"value", std::string("much")}}), "much faster");
    // An unknown formatter name costs a warning, but the value still appears in its default form.
    EXPECT_EQ(localization.Format("{value:unknown}!", {{{"value", 3}}}), "3!");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No formatter is named \"unknown\""), 1u);
    // A name that is already taken is refused, even for a different formatter object.
    EXPECT_THROW(localization.AddFormatter({"percent"}, std::make_shared<Percentage>()),
                 engine::ArgumentError);
    EXPECT_THROW(localization.AddFormatter({"other"}, nullptr), engine::ArgumentNullError);
}

TEST_F(Strings, AMissingEntryResolvesToATextThatSaysSoAndWarnsOnce) {
    testing_support::LogCapture log;
    const std::string missing = Greeting("Goodbye");
    EXPECT_EQ(missing, "No translation found for Greetings/Goodbye in locale en");
    EXPECT_EQ(Greeting("Goodbye"), missing);
    // A missing table and a string that names nothing end in the same kind of text as a missing
    // entry.
    EXPECT_EQ(LocalizedString("Menus", "Play").Resolve().rfind("No translation found", 0), 0u);
    EXPECT_EQ(LocalizedString().Resolve().rfind("No translation found", 0), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No translation found for Greetings/Goodbye"), 1u);
    // Three different references failed: Greetings/Goodbye, Menus/Play and the empty one. The
    // second Goodbye added no warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
}

// Keeps the code of each notice in order, so a missed notice and a repeated one both show up in
// the list.
class LocaleListener final : public engine::Component {
public:
    void OnLocaleChanged(const engine::Locale& locale) { seen.push_back(locale.code); }
    std::vector<std::string> seen;
};

TEST_F(Strings, SelectingAnotherLocaleNotifiesOnceAndChangesTheTexts) {
    testing_support::LogCapture log;
    ASSERT_EQ(localization.Locales().size(), 3u);
    EXPECT_EQ(localization.Locales()[2].name, "日本語");
    EXPECT_EQ(localization.SelectedLocale().code, "en"); // the default, chosen at load without a notice
    auto& listener = Object().AddComponent<LocaleListener>();
    localization.OnLocaleChanged.Add(&listener, &LocaleListener::OnLocaleChanged);

    EXPECT_TRUE(localization.SelectLocale("de"));
    // Selecting the current locale succeeds without a second notice, while an unlisted one returns
    // false and changes nothing. The listener therefore sees "de" once.
    EXPECT_TRUE(localization.SelectLocale("de"));
    EXPECT_FALSE(localization.SelectLocale("fr"));
    EXPECT_EQ(listener.seen, std::vector<std::string>{"de"});
    EXPECT_EQ(localization.SelectedLocale().code, "de");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "No locale \"fr\" is listed; the language stays de."));

    EXPECT_EQ(Greeting("Hello", {{"name", std::string("Koch")}}), "Hallo, Koch!");
    // An entry absent from the German table is reported as missing; the English text does not step
    // in.
    EXPECT_EQ(Greeting("OnlyEnglish").rfind("No translation found for Greetings/OnlyEnglish in locale de", 0),
              0u);
    EXPECT_EQ(Greeting("ja").rfind("No translation found", 0), 0u);
}

TEST_F(Strings, NumbersFollowTheNumberCultureWhateverTheLocale) {
    EXPECT_EQ(NumberCulture::FromSystemLocale("C"), NumberCulture::Invariant());
    EXPECT_EQ(NumberCulture::FromSystemLocale("xx_NOWHERE.UTF-8"), NumberCulture::Invariant());
    // Read before the locale changes, to show that SelectLocale leaves the number culture alone.
    const NumberCulture device = NumberCulture::Current();
    localization.SelectLocale("de");
    EXPECT_EQ(NumberCulture::Current(), device);

    // The first of the two strings is the decimal separator, which turns 0.5 into "0,5" under
    // either locale.
    NumberCulture::SetCurrent({",", "."});
    EXPECT_EQ(localization.Format("{value}", {{{"value", 0.5f}}}), "0,5");
    localization.SelectLocale("en");
    EXPECT_EQ(localization.Format("{value}", {{{"value", 0.5f}}}), "0,5");
}

TEST(StringTables, EveryErrorOfEveryFileIsReportedWithItsLine) {
    testing_support::LogCapture log;
    // The world is created before Localization::Current() is first used.
    engine::World world;
    const std::string root =
        testing_support::SourceFolder("tests/fixtures/text/bad_strings").generic_string();
    const engine::ContentErrors errors = Localization::Current().Load(root);
    std::vector<std::string> texts;
    for (const engine::ContentError& error : errors.All())
        texts.push_back(error.Text());
    // The whole list is compared, so the order counts as well: by path, and by line within a file.
    const std::vector<std::string> expected{
        root + "/en/Menu.yaml:3: Options: expected a text, got a map",
        root + "/en/Menu.yaml:4: Quit: expected a text, got nothing",
        root + "/locales.yaml:1: default: expected a listed locale, got \"fr\"",
        root + "/locales.yaml:4: locales.code: the locale \"en\" is listed twice",
        root + "/locales.yaml:5: locales: a locale needs a name",
        root + "/xx: \"xx\" is not a listed locale",
    };
    EXPECT_EQ(texts, expected);
    // Each returned error is also logged, one record apiece.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), expected.size());
    // What loaded still serves.
    EXPECT_EQ(Localization::Current().SelectedLocale().code, "en");
    EXPECT_EQ(LocalizedString("Menu", "Play").Resolve(), "Play");
    // A second Load into the same localization is refused.
    EXPECT_THROW(Localization::Current().Load(root), engine::InvalidOperationError);
}

// Guards the shipped strings: they must load without errors, and "en" must be both first in the
// list and selected.
TEST(StringTables, TheGamesLocaleListLoadsWithEnglishFirst) {
    engine::World world;
    Localization& localization = Localization::Current();
    EXPECT_TRUE(localization.Load(engine::Paths::ContentFolder() / "strings").IsEmpty());
    ASSERT_FALSE(localization.Locales().empty());
    EXPECT_EQ(localization.Locales()[0], (engine::Locale{"en", "English"}));
    EXPECT_EQ(localization.SelectedLocale().code, "en");
}

} // namespace
