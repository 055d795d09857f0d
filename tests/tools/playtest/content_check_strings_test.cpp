#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <support/fixtures.h>

#include <engine/text/font.h>
#include <engine/text/font_files.h>
#include <tools/playtest/content_check_strings.h>

namespace {

using namespace playtest;

std::shared_ptr<const engine::Font> SystemFont(const char* file) {
    return engine::Font::Load(engine::FontFiles::Find(file));
}

const std::filesystem::path& Fixture() {
    static const std::filesystem::path folder =
        testing_support::SourceFolder("tests/tools/playtest/fixtures/strings");
    return folder;
}

/// The game's font for every text, and the CJK font as the fallback of "ja" only when asked.
StringTableFonts Fonts(bool japaneseFallback) {
    static const auto latin = SystemFont("truetype/quicksand/Quicksand-Bold.ttf");
    static const auto cjk = SystemFont("truetype/wqy/wqy-microhei.ttc");
    return {.textFonts = [](std::string_view, std::string_view) { return std::vector{latin}; },
            .fallback = [japaneseFallback](std::string_view code) -> std::shared_ptr<const engine::Font> {
                return japaneseFallback && code == "ja" ? cjk : nullptr;
            }};
}

/// The one problem that contains every part, or an empty text when none or several do.
std::string ProblemWith(const std::vector<std::string>& problems,
                        const std::vector<std::string_view>& parts) {
    std::vector<std::string> matches;
    for (const std::string& problem : problems) {
        if (std::ranges::all_of(
                parts, [&](std::string_view part) { return problem.find(part) != std::string::npos; }))
            matches.push_back(problem);
    }
    return matches.size() == 1 ? matches.front() : std::string();
}

TEST(ContentCheckStrings, FindsWhatATranslationLacksAddsOrChangesAndTheGlyphsNoFontHas) {
    const std::vector<std::string> problems = CheckStringTables(Fixture(), Fonts(true));
    std::string all;
    for (const std::string& problem : problems)
        all += problem + "\n";

    const std::vector<std::vector<std::string_view>> expected = {
        // Japanese: one entry left out, one English lacks, a variable that gained a formatter.
        {"ja/Menu.yaml: Menu/Quit: no entry in 'ja'", "en/Menu.yaml:2 has one"},
        {"ja/Menu.yaml:3: Menu/Extra: 'en' has no such entry"},
        {"ja/Tasks.yaml:1: Tasks/Kill: variables and tags {enemyName} {value:percentage} differ from 'en''s "
         "{enemyName} {value}"},
        // French: a whole table left out, a colour tag dropped, a star the game's font lacks.
        {"fr/Tasks.yaml: Tasks/Kill: no entry in 'fr'"},
        {"fr/Menu.yaml:3: Menu/Score:", "{value} differ", "</color> <color=#ffce47> {value}"},
        {"fr/Menu.yaml:2: Menu/Quit: neither the text's font nor the fallback font of 'fr' has '★' "
         "(U+2605)"},
    };
    for (const std::vector<std::string_view>& parts : expected)
        EXPECT_FALSE(ProblemWith(problems, parts).empty()) << parts.front() << "\n in:\n" << all;
    EXPECT_EQ(problems.size(), expected.size()) << all;
}

TEST(ContentCheckStrings, ALanguageWithoutItsFallbackFontMissesEveryGlyphTheGameFontLacks) {
    const std::vector<std::string> problems = CheckStringTables(Fixture(), Fonts(false));
    const std::string play = ProblemWith(problems, {"ja/Menu.yaml:1: Menu/Play: neither"});
    EXPECT_NE(play.find("'遊' (U+904A), 'ぶ' (U+3076)"), std::string::npos) << play;
    // The fallback font of another language does not count, and what the game's font has is fine.
    EXPECT_FALSE(ProblemWith(problems, {"ja/Tasks.yaml:1: Tasks/Kill: neither", "'を'"}).empty());
    EXPECT_TRUE(ProblemWith(problems, {"en/", "neither"}).empty());
}

TEST(ContentCheckStrings, MarkupIsEveryPlaceholderAndColourTagButNotEscapedBraces) {
    struct Case {
        const char* text;
        std::vector<std::string> markup;
        std::u32string shown;
    };
    const std::vector<Case> cases = {
        {"Kill {value} {enemyName}", {"{value}", "{enemyName}"}, U"Kill  "},
        {"{value:percentage} faster", {"{value:percentage}"}, U" faster"},
        {"<color=#ff4040>15%</color> more", {"<color=#ff4040>", "</color>"}, U"15% more"},
        {"{{value}} and { x } and <b>", {}, U"{value} and { x } and <b>"},
        {"<color=#ff40>odd</color>", {"</color>"}, U"<color=#ff40>odd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkupOf(c.text), c.markup) << c.text;
        EXPECT_EQ(ShownCharacters(c.text), c.shown) << c.text;
    }
}

} // namespace
