// A running world with a small skill tree (fixtures/data/skills.yaml), gold and
// gems in the bank of a save in a fresh data folder, an overlay canvas with an
// event system, and node views cloned from fixtures/templates/node.yaml.
//
// The tree: 0 the root (two levels of gold, 10 then 20); 1 below it, big and
// rare, 5 gems; 2 below 1 and 3 below 2, 10 gold each; 4 below the root, no
// icon, 5 gold then 5 gems.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../model/support/baked_art.h"
#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/render/render_system.h>
#include <engine/render/sprite_atlas.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/canvas.h>
#include <engine/ui/events/event_system.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/resource.h>
#include <game/model/progression/skill.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/skill_tree/skill_view.h>

namespace skill_tree_test {

class SkillViewTest : public testing_support::WorldTest {
protected:
    SkillViewTest()
        : library(game_testing::LoadGameContent(world, "tests/game/progression/skill_tree/fixtures")) {
        save = library.FindAsset<game::model::SaveDataHandler>("save");
        save->Init();
        save->data.skillLevels.assign(5, 0);
        engine::RenderSystem::Current().SetScreenSize({256, 256});
        canvasObject.AddComponent<engine::Canvas>();
        events = &Object("Events").AddComponent<engine::EventSystem>();
    }

    const game::model::SkillTree& Tree() const {
        return *library.FindAsset<game::model::SkillTree>("skills");
    }
    game::model::SkillNode Node(std::int32_t index) const { return Tree()[index]; }
    std::vector<std::uint8_t>& Levels() { return save->data.skillLevels; }
    const game::model::Resource& Gold() const {
        return *library.FindAsset<game::model::Resource>("resources/gold");
    }
    const game::model::Resource& Gems() const {
        return *library.FindAsset<game::model::Resource>("resources/gems");
    }
    void Give(const game::model::Resource& resource, std::uint64_t count) {
        game::model::PlayerInventory::Instance().Set(game::model::ItemUnion(&resource), count);
    }
    std::uint64_t Held(const game::model::Resource& resource) {
        return game::model::PlayerInventory::Instance()[game::model::ItemUnion(&resource)];
    }
    static engine::Sprite Sprite(const char* name) { return engine::SpriteAtlases::Find(name); }

    game::progression::SkillViewData Data(std::int32_t index) { return {Node(index), Levels()}; }

    /// A node view under the canvas, bound to the node.
    game::progression::SkillView& MakeView(std::int32_t index) {
        engine::SceneObject& object = engine::Instantiate(*library.FindTemplate("node"),
                                                          engine::Placement::Under(canvasObject.Transform()));
        auto& view = *object.GetComponent<game::progression::SkillView>();
        view.SetView(Data(index));
        return view;
    }

    /// A part of a view by its path below the view ("Motion/Scale/Hidden").
    static engine::SceneObject& Part(const game::progression::SkillView& view, const std::string& path) {
        engine::SceneObject* at = view.Object().FindChild(path);
        if (!at) throw std::runtime_error("no part " + path);
        return *at;
    }
    template <class T>
    static T& PartComponent(const game::progression::SkillView& view, const std::string& path) {
        return *Part(view, path).GetComponent<T>();
    }

    model_test::TestAtlases atlases;
    testing_support::TemporaryDataFolder data;
    engine::ContentLibrary& library;
    game::model::SaveDataHandler* save = nullptr;
    engine::SceneObject& canvasObject = Object("Canvas");
    engine::EventSystem* events = nullptr;
};

} // namespace skill_tree_test
