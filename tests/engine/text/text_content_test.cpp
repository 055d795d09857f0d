/*
 * Loads fonts, strings and styles as content, the way a game would author them, and inspects the
 * resulting assets and components. The fixture installs a content library into the test's world
 * and registers a small component whose fields take a string reference and a text style. The tests
 * load a folder, look at the errors, and then instantiate templates, some of them from files with
 * mistakes in them.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/fixtures.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/core/paths.h>
#include <engine/engine_types.h>
#include <engine/text/font_asset.h>
#include <engine/text/localized_string.h>
#include <engine/text/text_style.h>

namespace {

namespace fs = std::filesystem;

// A minimal carrier for authored text and style. The names given in Describe are the keys used in
// the template files, and they appear in error paths such as "Label.style.horizontal".
class Label final : public engine::Component {
public:
    static void Describe(engine::Schema<Label>& schema) {
        schema.Field("text", &Label::text);
        schema.Field("style", &Label::style);
    }
    engine::LocalizedString text;
    engine::TextStyle style;
};

class TextContent : public testing_support::WorldTest {
protected:
    // Static because it runs while the fixture's members are still being initialised.
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        registry.AddComponent<Label>("Label");
        return registry;
    }
    // Creates a new object from the named template and returns its Label. The template must exist,
    // since the lookup result is dereferenced unchecked.
    const Label& Make(const char* name) const {
        return *engine::Instantiate(*library.FindTemplate(name)).GetComponent<Label>();
    }

    // Uses the world of the base class, which is constructed before this member.
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, Registry());
    testing_support::LogCapture log;
};

TEST_F(TextContent, TheGamesFontsLoadAndTheFallbacksHaveChineseJapaneseAndKorean) {
    // The game's font assets alone: the rest of its content needs the game's own types.
    testing_support::TemporaryDataFolder folder;
    // The parent folders must exist before the link can be created inside them.
    fs::create_directories(folder.Path() / "content" / "data");
    fs::create_directory_symlink(engine::Paths::ContentFolder() / "data" / "Fonts",
                                 folder.Path() / "content" / "data" / "Fonts");
    ASSERT_TRUE(library.Load(folder.Path() / "content").IsEmpty());
    auto* main = library.FindAsset<engine::FontAsset>("Fonts/QuicksandBold");
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->IsLoaded()); // until first used
    const auto font = main->Get();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->FamilyName(), "Quicksand");
    EXPECT_EQ(font->StyleName(), "Bold");

    for (const char* code : {"zh-Hans", "ja", "ko"}) {
        auto* fallback = library.FindAsset<engine::FontAsset>(std::string("Fonts/Fallback/") + code);
        ASSERT_NE(fallback, nullptr) << code;
        const auto cjk = fallback->Get();
        ASSERT_NE(cjk, nullptr) << code;
        // Every fallback must cover all three scripts by itself: a Han ideograph, a hiragana
        // letter and a Hangul syllable.
        EXPECT_TRUE(cjk->HasGlyph(U'中') && cjk->HasGlyph(U'あ') && cjk->HasGlyph(U'한')) << code;
        // The asset counts as unloaded straight after Release, although cjk is still in scope.
        fallback->Release();
        EXPECT_FALSE(fallback->IsLoaded());
    }
    // Neither loading the assets nor opening the fonts may log anything.
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(TextContent, StringReferencesAndStylesAreAuthoredAndAMissingFontFileIsLoggedOnce) {
    const std::string root = testing_support::SourceFolder("tests/fixtures/text/content").generic_string();
    const engine::ContentErrors errors = library.Load(root);
    ASSERT_EQ(errors.Count(), 2u) << errors.Text();
    EXPECT_EQ(errors.All()[0].Text(), root +
                                          "/templates/bad_label.yaml:3: Label.text: expected a table and an "
                                          "entry as \"Table/Entry\", got \"Greetings\"");
    EXPECT_EQ(errors.All()[1].field, "Label.style.horizontal");
    EXPECT_EQ(errors.All()[1].message.rfind("expected one of Left, Center, Right", 0), 0u);

    const Label& label = Make("label");
    EXPECT_EQ(label.text, engine::LocalizedString("Greetings", "Hello"));
    // A mistake in one field doesn't discard the template: the label is still made, its size is
    // readable and the rejected reference stays empty.
    EXPECT_EQ(Make("bad_label").style.size, 24.f);
    EXPECT_TRUE(Make("bad_label").text.IsEmpty());

    // Drops whatever loading has logged, so the count below concerns the font file alone.
    log.Clear();
    auto* missing = library.FindAsset<engine::FontAsset>("fonts/missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Get(), nullptr);
    // The second attempt fails again but is not logged again.
    EXPECT_EQ(missing->Get(), nullptr);
    // Asserted, not just expected, because a message below reads the first log record.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "The font file truetype/nowhere/Missing-Regular.ttf is in none of the font folders ("))
        << log.Records()[0].message;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/usr/share/fonts"));
}

TEST_F(TextContent, AStringReferenceMayGiveItsFirstVariables) {
    testing_support::TemporaryDataFolder folder;
    const fs::path templates = folder.Path() / "content" / "templates";
    fs::create_directories(templates);
    // Writes a template holding one Label. The stream is a temporary, so the file is flushed and
    // closed when the statement ends, before the library reads it.
    auto write = [&](const char* name, const char* text) {
        std::ofstream(templates / name) << "components:\n  Label:\n    text: " << text << "\n";
    };
    write("numbers.yaml",
          "{ ref: Skills/Speed.Description, variables: { value: 0, name: Cook, code: \"7\" } }");
    // Three malformed references: a key that is not recognised, variables given as a list where a
    // map is needed, and no ref at all. Each adds one error.
    write("unknown_key.yaml", "{ ref: Skills/Speed.Description, values: { value: 0 } }");
    write("listed_variables.yaml", "{ ref: Skills/Speed.Description, variables: [value] }");
    write("no_ref.yaml", "{ variables: { value: 0 } }");

    const engine::ContentErrors errors = library.Load(folder.Path() / "content");
    ASSERT_EQ(errors.Count(), 3u) << errors.Text();
    const engine::LocalizedString& text = Make("numbers").text;
    EXPECT_EQ(text.Table(), "Skills");
    // The slash separates table from entry; the dot belongs to the entry's name.
    EXPECT_EQ(text.Entry(), "Speed.Description");
    ASSERT_NE(text.Find("value"), nullptr);
    EXPECT_EQ(*text.Find("value"), engine::TextValue(0.f)); // a float, as formatters take it
    EXPECT_EQ(*text.Find("name"), engine::TextValue(std::string("Cook")));
    EXPECT_EQ(*text.Find("code"), engine::TextValue(std::string("7"))); // quoted: text
    // Templates with a broken reference can still be instantiated, with an empty text.
    for (const char* broken : {"unknown_key", "listed_variables", "no_ref"})
        EXPECT_TRUE(Make(broken).text.IsEmpty()) << broken;
}

} // namespace
