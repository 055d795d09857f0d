/*
 * Checks that sprites are found by "atlas/sprite" names in baked atlases, with their measures,
 * pixels and errors. The fixture points an environment variable at the test folder before a test
 * asks for anything and puts it back afterwards. Sprites are reached in three ways: straight
 * through Find, after a list of atlases has been read ahead, and through a content template that
 * names them.
 */
#include <algorithm>
#include <cstdlib>
#include <thread>

#include <support/fixtures.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/render/sprite_atlas.h>
#include <engine/render/sprite_renderer.h>

namespace {

using namespace testing_support;

/// Points the baked folder at the fixtures' for the test's lifetime.
class SpriteAtlasTest : public WorldTest {
protected:
    SpriteAtlasTest() {
        const char* before = std::getenv("SIMMERDEEP_BAKED");
        // Copied into a string at once, because the pointer from getenv may no longer hold the old
        // value after setenv.
        if (before) _before = before;
        setenv("SIMMERDEEP_BAKED", Folder().c_str(), 1);
    }
    ~SpriteAtlasTest() override {
        if (_before) {
            setenv("SIMMERDEEP_BAKED", _before->c_str(), 1);
        } else {
            // A variable that was not set is removed again, since an empty value is not the same
            // as none.
            unsetenv("SIMMERDEEP_BAKED");
        }
    }
    static std::filesystem::path Folder() { return SourceFolder("tests/fixtures/render"); }

private:
    // Holds no value when the variable was not set before the test.
    std::optional<std::string> _before;
};

TEST_F(SpriteAtlasTest, Atlas_ReadsSpritesWithTheirRectPivotBorderAndUnits) {
    const engine::Sprite red = engine::SpriteAtlases::Find("props/red_block");
    EXPECT_EQ(red.Name(), "props/red_block");
    EXPECT_EQ(red.PixelRect(), (engine::Rect{0, 0, 16, 16}));
    EXPECT_EQ(red.Pivot(), engine::Vector2(0.5f, 0.f));
    // 16 pixels come out as one unit.
    EXPECT_EQ(red.Size(), engine::Vector2(1.f, 1.f));
    // The left half of the picture: u from 0 to a half, rows from the top are v.
    EXPECT_EQ(red.Uv(), engine::Vector4(0.f, 1.f, 0.5f, 0.f));

    const engine::Sprite blue = engine::SpriteAtlases::Find("props/blue_block");
    EXPECT_EQ(blue.Border(), (engine::SpriteBorder{4, 4, 4, 4}));
    EXPECT_EQ(blue.GetTexture(), red.GetTexture()) << "one texture per atlas";
    EXPECT_EQ(blue.GetTexture()->Size(), engine::Vector2Int(32, 16));
    // Four bytes a pixel: 16 * 4 = 64 is where the 17th pixel starts, and 2 more is its blue
    // channel.
    EXPECT_EQ(blue.GetTexture()->Pixels()[16 * 4 + 2], 255) << "the 17th pixel of the top row is blue";
}

TEST_F(SpriteAtlasTest, Atlas_MissingOrBrokenOnesSayWhatIsWrong) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // A missing sprite, a missing atlas and a badly formed name each have their own message. In
    // the last case the atlas is what stands before the first slash, so ".." is refused as a name
    // even though props/red_block exists.
    const Case cases[] = {
        {"props/green_block", "The atlas 'props' has no sprite 'green_block'."},
        {"cellar/barrel", "There is no atlas file"},
        {"broken/anything", "broken.yaml:2: 'size' says 64x16 but props.png is 32x16"},
        {"no_slash", "is not a sprite name of the form"},
        {"../props/red_block", "'..' is not an atlas name."},
    };
    for (const Case& c : cases) {
        try {
            engine::SpriteAtlases::Find(c.name);
            ADD_FAILURE() << c.name << " was found";
        } catch (const engine::MissingSpriteError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

TEST_F(SpriteAtlasTest, Atlas_ListedOnesAreReadAheadAndAWrongEntryIsToldWithItsLine) {
    engine::ContentErrors errors;
    engine::SpriteAtlases::ReadAheadListed(Folder() / "read_ahead.yaml", errors);

    // The entry that is no name is told as the list is read, the atlas that is missing after.
    ASSERT_EQ(errors.Count(), 2u);
    // The errors come in the order they are found, not by line: 3 before 2.
    EXPECT_EQ(errors.All()[0].line, 3);
    EXPECT_NE(errors.All()[0].message.find("is a name"), std::string::npos);
    EXPECT_EQ(errors.All()[1].line, 2);
    EXPECT_NE(errors.All()[1].message.find("There is no atlas file"), std::string::npos);
    // Only a read begun ahead is told as finished; the wrong entries kept nothing from starting.
    const auto props = engine::SpriteAtlases::Get("props")->GetTexture();
    // The read runs on another thread, and it has to be over before the finished reads are taken,
    // or this one might not be among them yet.
    while (props->IsBeingRead())
        std::this_thread::yield();
    std::vector<std::shared_ptr<const engine::Texture>> finished;
    engine::Texture::TakeFinishedReads(finished);
    // Compares pointers, so it must be the very texture that the atlas holds.
    EXPECT_NE(std::find(finished.begin(), finished.end(), props), finished.end());
    EXPECT_EQ(props->Pixels()[16 * 4 + 2], 255) << "the read's pixels are the file's";

    engine::ContentErrors none;
    // A list that does not exist is no error, unlike an atlas that a list names.
    engine::SpriteAtlases::ReadAheadListed(Folder() / "no_such_list.yaml", none);
    EXPECT_EQ(none.Count(), 0u);
}

TEST_F(SpriteAtlasTest, Atlas_ContentNamesSpritesAndAMissingOneIsAnErrorWithFileAndLine) {
    engine::ContentRegistry registry;
    engine::RegisterEngineTypes(registry);
    // The engine's types are registered first, because the registry is moved into the library and
    // is not to be used here afterwards.
    engine::ContentLibrary& content = engine::ContentLibrary::Install(world, std::move(registry));
    LogCapture log;
    const engine::ContentErrors errors = content.Load(Folder() / "content");
    // Stops here on any other count, since the next line reads the first error.
    ASSERT_EQ(errors.Count(), 1u) << errors.Text();
    const engine::ContentError& error = errors.All()[0];
    EXPECT_NE(error.file.find("crate.yaml"), std::string::npos);
    EXPECT_EQ(error.line, 6);
    EXPECT_EQ(error.field, "SpriteRenderer.sprite");
    EXPECT_NE(error.message.find("has no sprite 'green_block'"), std::string::npos) << error.message;

    // The load's one error does not keep the crate template from being found and made.
    engine::SceneObject& crate = engine::Instantiate(*content.FindTemplate("crate"));
    const auto* renderer = crate.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetSprite(), engine::SpriteAtlases::Find("props/red_block"));
    EXPECT_EQ(renderer->SortingOrder(), 2);
}

} // namespace
