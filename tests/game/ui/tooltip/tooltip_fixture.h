// A running world with the game's types, a save with a small bank, a tree of
// two skills (fixtures/data/skills.yaml) and the screen template: a 400x300
// overlay canvas with the stat manager, the tooltip controller and its panel,
// and two node rectangles to show it for.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/render/render_system.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/resource.h>
#include <game/model/progression/skill.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/tooltip/tooltip_controller.h>
#include <game/ui/tooltip/tooltip_view.h>

namespace tooltip_test {

class TooltipTest : public testing_support::WorldTest {
protected:
    TooltipTest()
        : library(game_testing::LoadGameContent(world, "tests/game/ui/tooltip/fixtures")) {
        engine::RenderSystem::Current().SetScreenSize({400, 300});
        save = library.FindAsset<game::model::SaveDataHandler>("save");
        save->Init();
        save->data.skillLevels.assign(2, 0);
        tree = library.FindAsset<game::model::SkillTree>("skills");
        screen = &engine::Instantiate(*library.FindTemplate("screen"));
        controller = screen->GetComponent<game::ui::TooltipController>();
        view = screen->FindChild("Tooltip")->GetComponent<game::ui::TooltipView>();
        Frame();
    }

    game::model::SkillNode Node(int index) const { return (*tree)[index]; }
    engine::RectTransform& Rect(const char* name) const {
        return *screen->FindChild(name)->GetComponent<engine::RectTransform>();
    }
    std::string Shown(const char* path) const {
        return screen->FindChild(std::string("Tooltip/Panel/") + path)
            ->GetComponent<engine::Text>()
            ->ShownText();
    }
    engine::Color CostColor() const {
        return screen->FindChild("Tooltip/Panel/Buy/Cost")->GetComponent<engine::Text>()->GetColor();
    }
    void Give(const char* resource, std::uint64_t count) {
        const auto* found = library.FindAsset<game::model::Resource>(std::string("resources/") + resource);
        game::model::PlayerInventory::Instance().Set(*found, count);
    }

    testing_support::TemporaryDataFolder data;
    engine::ContentLibrary& library;
    game::model::SaveDataHandler* save = nullptr;
    game::model::SkillTree* tree = nullptr;
    engine::SceneObject* screen = nullptr;
    game::ui::TooltipController* controller = nullptr;
    game::ui::TooltipView* view = nullptr;
};

} // namespace tooltip_test
