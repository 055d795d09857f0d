// A running world with the game's types and a small bank (fixtures/bank): gold,
// a task currency, five ingredients of the second biome and one of the first,
// the registry that lists them, a save in a fresh data folder, and bank rows
// with slots that count and show spend labels. KitchenTest adds the kitchen
// (fixtures/bank/templates/kitchen.yaml): a pot whose recipe starts as the salad
// (5 beet, kale, leek), its row of ingredient slots, the recipe book and the
// bank row that follows the book.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/graphics/text.h>
#include <game/kitchen/pot/cooker.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/recipe.h>
#include <game/model/items/resource.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/inventory/inventory_slot_viewer.h>
#include <game/ui/inventory/resource_bank_viewer.h>

namespace bank_test {

using Strings = std::vector<std::string>;

class BankTest : public testing_support::WorldTest {
protected:
    BankTest()
        : library(game_testing::LoadGameContent(world, "tests/game/ui/inventory/fixtures/bank")) {
        save = library.FindAsset<game::model::SaveDataHandler>("save");
        save->Init();
    }

    const game::model::Resource& Resource(std::string_view name) const {
        const auto* found = library.FindAsset<game::model::Resource>("resources/" + std::string(name));
        if (!found) throw std::runtime_error("no resource " + std::string(name));
        return *found;
    }
    game::model::ResourceBank& Bank() { return game::model::PlayerInventory::Instance(); }
    void Give(std::string_view name, std::uint64_t count) { Bank().Set(Resource(name), count); }

    game::ui::ResourceBankViewer& Row(const char* name) {
        engine::SceneObject& row = engine::Instantiate(*library.FindTemplate(name));
        return *row.GetComponent<game::ui::ResourceBankViewer>();
    }

    /// What the row's active slots show: the resource's file name and the count label.
    Strings Shown(const game::ui::ResourceBankViewer& row) const {
        Strings shown;
        for (const engine::Ref<game::ui::InventorySlotViewer>& slot : row.Slots()) {
            if (!slot || !slot->Object().ActiveSelf()) continue;
            const auto* count = slot->Object().FindChild("Count")->GetComponent<engine::Text>();
            shown.push_back(NameOf(slot->View().item) + " " + count->ShownText());
        }
        return shown;
    }
    std::string NameOf(const game::model::ItemUnion& item) const {
        for (const char* name : {"gold", "marks", "beet", "kale", "leek", "okra", "yam", "moss"})
            if (item == game::model::ItemUnion(Resource(name))) return name;
        return "?";
    }

    testing_support::TemporaryDataFolder data;
    engine::ContentLibrary& library;
    game::model::SaveDataHandler* save = nullptr;
};

class KitchenTest : public BankTest {
protected:
    void MakeKitchen() {
        kitchen = &engine::Instantiate(*library.FindTemplate("kitchen"));
        pot = kitchen->FindChild("Pot")->GetComponent<game::kitchen::Cooker>();
        Frames(2); // the pot adopts its first recipe
    }
    const game::model::Recipe& Recipe(std::string_view name) const {
        const auto* found = library.FindAsset<game::model::Recipe>("recipes/" + std::string(name));
        if (!found) throw std::runtime_error("no recipe " + std::string(name));
        return *found;
    }
    void InPot(std::string_view name, std::uint64_t count) { pot->Input().Set(Resource(name), count); }

    engine::SceneObject* kitchen = nullptr;
    game::kitchen::Cooker* pot = nullptr;
};

} // namespace bank_test
