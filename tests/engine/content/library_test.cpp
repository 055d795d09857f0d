/*
 * Checks loading a whole content folder into a library installed in a world. The kitchen tests
 * look at content that loads without errors: its assets, their links and the order in which they
 * are enabled. The broken tests load a folder full of mistakes and compare the full list of
 * errors, then check that the rest of the content can still be used. Each of them installs a
 * library of its own, as the kitchen fixture expects a load without errors.
 */
#include "kitchen_fixture.h"
#include <support/log_capture.h>
#include <support/world_fixture.h>

namespace {

using content_test::Recipe;

using LibraryTest = content_test::KitchenTest;

TEST_F(LibraryTest, DataAssetsGetTheirFieldsAndCrossReferencesBeforeTheyAreEnabled) {
    Recipe& soup = Soup();
    Recipe& stew = *library.FindAsset<Recipe>("recipes/stew");
    EXPECT_EQ(world.DataAssetCount(), 2u);
    EXPECT_TRUE(soup.IsEnabled());
    EXPECT_EQ(soup.Name(), "recipes/soup");
    EXPECT_EQ(soup.titleWhenEnabled, "Soup");
    EXPECT_EQ(stew.titleWhenEnabled, "Stew");
    EXPECT_EQ(soup.next.TryGet(), &stew);
    EXPECT_EQ(stew.next.TryGet(), &soup);
    // Every asset can be found from any enable; they are enabled in the order of their names.
    EXPECT_TRUE(soup.nextFoundWhenEnabled);
    // The two recipes point at each other, so whichever is enabled first has a next that is not
    // enabled yet. "recipes/soup" sorts before "recipes/stew", so soup finds stew by name but not
    // yet enabled, while stew finds soup already enabled.
    EXPECT_TRUE(stew.nextFoundWhenEnabled);
    EXPECT_FALSE(soup.nextEnabledFirst);
    EXPECT_TRUE(stew.nextEnabledFirst);
    EXPECT_EQ(soup.torch.TryGet(), library.FindTemplate("props/blue_torch"));
    EXPECT_EQ(soup.garnish.TryGet(), library.FindTemplate("props/crate"));
    EXPECT_EQ(library.FindTemplate("props/nothing"), nullptr);
    EXPECT_TRUE(library.HasScene("main"));
    // The library is loaded once by the fixture; a second load throws instead of merging or
    // replacing content.
    EXPECT_THROW(library.Load(content_test::Fixture("kitchen")), engine::InvalidOperationError);
}

class BrokenContentTest : public testing_support::WorldTest {};

/// What the broken fixture's files have wrong, sorted, without the folder.
std::vector<std::string> BrokenContentErrors() {
    return {
        "data/banana.yaml:1: type: unknown data asset type \"Banana\"",
        "data/recipes/bad.yaml:3: Recipe.price: expected a whole number from 0 to 18446744073709551615, got "
        "\"-5\"",
        "data/recipes/bad.yaml:3: Recipe.title: missing required field",
        "data/recipes/bad.yaml:4: Recipe.next: no data asset is named \"recipes/none\"",
        "data/recipes/bad.yaml:5: Recipe.torch: the template \"props/plain\" has no Torch on its root",
        "data/recipes/bad.yaml:6: Recipe.colour: unknown field",
        "scenes/hall.yaml:4: Torch.light: no object \"Kitchen/Lamp\" in this scene",
        "templates/props/broken.yaml:2: broken.extends: no template is named \"props/nowhere\"",
        "templates/props/broken.yaml:3: broken.colour: unknown key",
        "templates/props/broken.yaml:5: broken.components.Torhc: unknown component type \"Torhc\"",
        "templates/props/broken.yaml:7: Torch.recoverTime: expected a number, got \"soon\"",
        "templates/props/broken.yaml:8: Torch.flavour: expected one of Sweet, Sour, Bitter, got \"Salty\"",
        "templates/props/broken.yaml:9: Torch.light: no object \"Flam\" in this template",
        "templates/props/broken.yaml:11: Light.radius: expected at least 0, got \"-1\"",
        "templates/props/broken.yaml:12: components.Light.radius: duplicate key (first given at line 11)",
        "templates/props/broken.yaml:15: Button.onClick[0]: Torch has no operation \"Blow\"",
        "templates/props/broken.yaml:16: Everything.byte: expected a whole number from 0 to 255, got \"300\"",
        "templates/props/broken.yaml:20: Torch.light: missing required field",
        "templates/props/broken.yaml:21: Light.radius: expected at least 0, got \".nan\"",
        "templates/props/loop.yaml:5: loop/Again.extends: \"props/loop\" contains or extends itself",
        "templates/props/unreadable.yaml:3: end of map flow not found",
    };
}

TEST_F(BrokenContentTest, ABrokenContentFileGivesEveryErrorWithFileLineAndField) {
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, content_test::MakeRegistry());
    testing_support::LogCapture log;
    // The generic form has forward slashes on every platform, matching the paths in the expected
    // texts. The length of this string is also what gets cut from each error, plus one for the
    // slash after it.
    const std::string root = content_test::Fixture("broken").generic_string();
    const engine::ContentErrors errors = library.Load(root);

    const std::vector<std::string> expected = BrokenContentErrors();
    std::vector<std::string> reported;
    for (const engine::ContentError& error : errors.All())
        reported.push_back(error.Text().substr(root.size() + 1));
    // Comparing the lists at once catches missing, extra and reordered errors alike.
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), expected.size()); // all logged, in one go

    // What is wrong keeps its default; the rest of the content is there.
    const engine::SceneObject& broken = engine::Instantiate(*library.FindTemplate("props/broken"));
    const content_test::Torch& torch = *broken.GetComponent<content_test::Torch>();
    // The file gives "soon" here, "Flam" for the light, -1 for the radius, and bad.yaml gives -5
    // for the price. Each is refused, so the members keep 1.5, unset, 1 and 1.
    EXPECT_EQ(torch.recoverTime, 1.5f);
    EXPECT_TRUE(torch.light.IsUnset());
    EXPECT_EQ(broken.GetComponent<content_test::Light>()->radius, 1.f);
    EXPECT_EQ(library.FindAsset<Recipe>("recipes/bad")->price, 1u);
}

TEST_F(BrokenContentTest, AFolderParsedAheadLoadsWithTheSameErrorsAndContent) {
    const std::string root = content_test::Fixture("broken").generic_string();
    // Takes only the folder and runs before a library exists, so parsing needs neither world nor
    // registry. Load is then given the same root.
    engine::ContentLibrary::ReadFilesAhead(root);
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, content_test::MakeRegistry());
    testing_support::LogCapture log;
    const engine::ContentErrors errors = library.Load(root);

    std::vector<std::string> reported;
    for (const engine::ContentError& error : errors.All())
        reported.push_back(error.Text().substr(root.size() + 1));
    // The same list as for a plain load, so both ways must agree on the errors, their order and
    // their line numbers.
    EXPECT_EQ(reported, BrokenContentErrors());
    EXPECT_NE(library.FindTemplate("props/broken"), nullptr);
    EXPECT_NE(library.FindAsset<Recipe>("recipes/bad"), nullptr);
    EXPECT_TRUE(library.HasScene("hall"));
}

TEST_F(BrokenContentTest, AMissingContentFolderIsOneError) {
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, content_test::MakeRegistry());
    testing_support::LogCapture log;
    const engine::ContentErrors errors = library.Load(content_test::Fixture("kitchen") / "nowhere");
    // Stops the test here if the count is wrong, because the next line reads the first error.
    ASSERT_EQ(errors.Count(), 1u);
    // Only the end of the text is looked for, as the path in front of it depends on where the
    // sources lie.
    EXPECT_NE(errors.All()[0].Text().find("nowhere: no content folder is here"), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

} // namespace
