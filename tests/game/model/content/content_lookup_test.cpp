/*
 * Checks how content definitions are found by identifier through the active ContentLookup. The
 * cases go from no active registry, through the kitchen content with its listed and unlisted
 * definitions, to a fixture whose identifiers are mistyped, shared or all zero. TryResolve and
 * Instance work on shared global state, so the results depend on which content the running test
 * has loaded.
 */
#include "../kitchen_fixture.h"
#include <gtest/gtest.h>
#include <support/log_capture.h>

#include <game/model/items/item_union.h>

namespace {

using game::model::ContentDefinition;
using game::model::ContentId;
using game::model::ContentLookup;
using game::model::Resource;

// Leaves the high word zero, so Id(1) has the text of thirty-one zeros and a 1.
ContentId Id(std::uint64_t low) {
    return {0, low};
}

// A plain TEST loads no content. It needs every earlier test in the process to have left no
// registry active.
TEST(ContentLookupWithoutRegistry, NothingResolvesBeforeARegistryIsActive) {
    const ContentDefinition* definition = nullptr;
    EXPECT_EQ(ContentLookup::Instance(), nullptr);
    EXPECT_FALSE(ContentLookup::TryResolve(Id(1), definition));
    EXPECT_EQ(definition, nullptr);
}

using ContentLookupTest = model_test::KitchenTest;

TEST_F(ContentLookupTest, TheEnabledRegistryResolvesItsDefinitions) {
    const ContentLookup& lookup = Asset<ContentLookup>("lookup");
    EXPECT_EQ(ContentLookup::Instance(), &lookup);
    EXPECT_EQ(Goo().Id(), Id(1));
    EXPECT_EQ(Goo().Biome(), game::model::BiomeId::Biome1);
    EXPECT_EQ(Goo().DisplayName(), engine::LocalizedString("Resources", "Goo"));
    EXPECT_EQ(Stew().RecipeName(), engine::LocalizedString("Recipes", "Stew"));
    EXPECT_EQ(Stew().RecipeLevel(), 2);
    EXPECT_EQ(Stew().Id(), ContentId::Parse("3f2a9c0d41b7e6583c1d0f9a2b4e7c61"));

    const ContentDefinition* definition = nullptr;
    EXPECT_TRUE(ContentLookup::TryResolve(Id(2), definition));
    EXPECT_EQ(definition, &Bone());
    EXPECT_FALSE(ContentLookup::TryResolve(Pepper().Id(), definition)); // not listed
    // The call before this one left the bone in definition, so null here shows that a failed
    // lookup clears its output.
    EXPECT_EQ(definition, nullptr);
    EXPECT_EQ(lookup.At(Stew().Id()), &Stew());
    // For an identifier that is not listed At throws, where TryResolve only returns false.
    EXPECT_THROW(lookup.At(Pepper().Id()), game::model::KeyNotFoundError);
    EXPECT_EQ(lookup.Count(), 7u);
    EXPECT_EQ(*lookup.Keys().begin(), Id(1)); // in authored order
    EXPECT_EQ(*std::next(lookup.Values().begin(), 4), &Stew());
}

class TwinsTest : public testing_support::WorldTest {
protected:
    testing_support::LogCapture log; // before the content, which logs while it loads
    // The base class is constructed before these members, so its world is ready when the library
    // is installed into it.
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, model_test::MakeRegistry());
};

TEST_F(TwinsTest, SharedAndZeroIdentifiersAreLoggedAndLeftOutOfTheRegistry) {
    const engine::ContentErrors errors =
        library.Load(testing_support::SourceFolder("tests/game/model/fixtures/twins"));
    // The shared and the all-zero identifier do not add to this count; they are reported through
    // the log.
    ASSERT_EQ(errors.Count(), 2u); // the id as written, and so a required field missing
    EXPECT_NE(errors.All()[0].Text().find(
                  "typo.yaml:2: Resource.id: expected an identifier of 32 hexadecimal digits"),
              std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "'goo_again' has the identifier 00000000000000000000000000000001 of 'goo'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'nothing' has the all-zero identifier"));

    const Resource& goo = *library.FindAsset<Resource>("goo");
    // The twin is still loaded as an asset and can be found by name; it is only missing from the
    // lookup by identifier.
    const Resource& twin = *library.FindAsset<Resource>("goo_again");
    const ContentDefinition* resolved = nullptr;
    EXPECT_TRUE(ContentLookup::TryResolve(Id(1), resolved));
    EXPECT_EQ(resolved, &goo); // the first one listed
    EXPECT_FALSE(ContentLookup::TryResolve(ContentId(), resolved));
    EXPECT_TRUE(goo.Equals(twin)); // the same content by identifier, two objects all the same
    EXPECT_NE(game::model::ItemUnion(goo), game::model::ItemUnion(twin)) << "items compare objects";
    EXPECT_EQ(ContentLookup::Instance()->Count(), 1u);
}

} // namespace
