// A running world with the skill tree fixtures: a fresh save, gold, the tree of
// data/skills.yaml (a root with three children, two grandchildren under the
// child at 300 degrees, and one node below those), and the kitchen's panels
// manager with its closed upgrade screen (template kitchen). The manager starts
// at the first frame, and with it the screen's preparation.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <support/data_folder.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/ui/events/event_system.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/resource.h>
#include <game/model/progression/purchase_skill.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/skill_tree/parent_arrow.h>
#include <game/progression/skill_tree/skill_tree_animations.h>
#include <game/progression/skill_tree/skill_tree_screen.h>
#include <game/progression/skill_tree/skill_view.h>

namespace skill_tree_test {

class SkillTreeTest : public testing_support::WorldTest {
protected:
    SkillTreeTest()
        : library(game_testing::LoadGameContent(world, "tests/game/progression/skill_tree/screen_fixtures")) {
        Object("Events").AddComponent<engine::EventSystem>();
        Handler().Init();
        root = &engine::Instantiate(*library.FindTemplate("kitchen"));
        Frame(); // the manager starts
    }

    static game::model::SaveDataHandler& Handler() { return *game::model::SaveDataHandler::Instance(); }
    static game::model::SaveData& Save() { return Handler().data; }

    template <class T>
    const T& Asset(std::string_view name) const {
        const T* asset = library.FindAsset<T>(name);
        if (!asset) throw std::runtime_error("No asset " + std::string(name));
        return *asset;
    }
    const game::model::SkillTree& Skills() const { return Asset<game::model::SkillTree>("skills"); }
    game::model::SkillNode Node(std::int32_t index) const { return Skills()[index]; }

    engine::SceneObject& Panel() const { return *root->FindChild("Upgrade"); }
    game::progression::SkillTree& Screen() const {
        return *Panel().GetComponent<game::progression::SkillTree>();
    }
    game::progression::SkillTreeAnimations& Animations() const {
        return *Panel().GetComponent<game::progression::SkillTreeAnimations>();
    }
    void Open() { Panel().SetActive(true); }
    void Close() { Panel().SetActive(false); }

    game::progression::SkillView* View(std::int32_t index) const {
        const auto views = Screen().SkillViews();
        return static_cast<std::size_t>(index) < views.size()
                   ? views[static_cast<std::size_t>(index)].TryGet()
                   : nullptr;
    }
    game::progression::ParentArrow* Arrow(std::int32_t index) const {
        const auto arrows = Screen().ArrowViews();
        return static_cast<std::size_t>(index) < arrows.size()
                   ? arrows[static_cast<std::size_t>(index)].TryGet()
                   : nullptr;
    }
    bool Shown(std::int32_t index) const {
        const game::progression::SkillView* view = View(index);
        return view && view->Object().ActiveInHierarchy();
    }
    bool ArrowShown(std::int32_t index) const {
        const game::progression::ParentArrow* arrow = Arrow(index);
        return arrow && arrow->Object().ActiveInHierarchy();
    }

    void GiveGold(std::uint64_t amount) {
        game::model::PlayerInventory::Instance().Set(Asset<game::model::Resource>("resources/gold"), amount);
    }
    /// Buys one level as the node's button does, against the save.
    bool Buy(std::int32_t index) {
        return game::model::PurchaseSkill::TryPurchaseSkill(Node(index), Save().skillLevels);
    }

    testing_support::TemporaryDataFolder folder;
    engine::ContentLibrary& library;
    engine::SceneObject* root = nullptr;
};

} // namespace skill_tree_test
