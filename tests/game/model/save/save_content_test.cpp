// The save handler as content gives it.
#include "../support/data_folder.h"
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <game/model/content/content_lookup.h>
#include <game/model/items/resource.h>
#include <game/model/model_types.h>
#include <game/model/save/save_data_handler.h>

namespace model_test {
namespace {

using game::model::ItemUnion;

// The constructor registers the model types, installs the library in the world with them and loads
// the pantry folder, so a test starts from loaded content. Load's errors are kept in a member
// because a fatal gtest assertion cannot be used in a constructor; the test checks them first.
class SaveContent : public testing_support::WorldTest {
protected:
    SaveContent() {
        engine::ContentRegistry registry;
        game::model::RegisterModelTypes(registry);
        library = &engine::ContentLibrary::Install(world, std::move(registry));
        errors = library->Load(testing_support::SourceFolder("tests/game/model/save/fixtures/pantry"));
    }

    // Built before the constructor body runs, so the data folder is already in place when Load
    // creates the handler.
    TemporaryDataFolder folder;
    engine::ContentLibrary* library = nullptr;
    engine::ContentErrors errors;
};

TEST_F(SaveContent, TheHandlerReadsThroughItsOwnRegistryFromItsOwnFile) {
    ASSERT_TRUE(errors.IsEmpty()) << errors.Text();
    auto* handler = library->FindAsset<game::model::SaveDataHandler>("save");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(game::model::SaveDataHandler::Instance(), handler);
    EXPECT_EQ(game::model::ContentLookup::Instance(),
              library->FindAsset<game::model::ContentLookup>("a_lookup"));
    EXPECT_EQ(handler->FullPath(), folder.Path() / "save" / "0" / "progress.sav");

    // The Id is bare, without quotes. It must resolve to the library's own "goo" asset, or its 5
    // stacks are not found under that key.
    WriteText(handler->FullPath(),
              R"({"resources": {"_items": [{"obj": {"Id": 00000000000000000000000000000001},
                                      "stacks": 5}]}})");
    ASSERT_TRUE(handler->TryLoad());
    EXPECT_EQ(handler->data.resources[ItemUnion(*library->FindAsset<game::model::Resource>("goo"))], 5u);
}

} // namespace
} // namespace model_test
