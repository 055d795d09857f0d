// A running world with the game's types and action asset, a save with a small
// bank, a tree of four skills (fixtures/data/skills.yaml) with their strings,
// and the screen template: a 400x300 overlay canvas with the stat manager, the
// tooltip controller and its panel (scaled 1.25), and two node rectangles to
// show it for. The node template is a skill node with its tooltip trigger.
// The price is drawn on the buy button, unless a test moves it off.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/input/input_system.h>
#include <engine/render/render_system.h>
#include <engine/scene/scene_object.h>
#include <engine/text/localization.h>
#include <engine/ui/graphics/graphic.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <game/flow/input/input_types.h>
#include <game/model/format/percentage_formatter.h>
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
        : library(LoadContent(world)) {
        engine::RenderSystem::Current().SetScreenSize({400, 300});
        save = library.FindAsset<game::model::SaveDataHandler>("save");
        save->Init();
        save->data.skillLevels.assign(4, 0);
        tree = library.FindAsset<game::model::SkillTree>("skills");
        screen = &engine::Instantiate(*library.FindTemplate("screen"));
        controller = screen->GetComponent<game::ui::TooltipController>();
        view = screen->FindChild("Tooltip")->GetComponent<game::ui::TooltipView>();
        Frame();
    }

    /// The game's action asset (data/input) needs the game's composites first.
    static engine::ContentLibrary& LoadContent(engine::World& world) {
        game::flow::RegisterInputComposites(engine::InputSystem::Current());
        engine::ContentLibrary& loaded =
            game_testing::LoadGameContent(world, "tests/game/ui/tooltip/fixtures");
        game::model::PercentageFormatter::Register(engine::Localization::Current()); // as the game starts
        engine::Localization::Current().Load(
            testing_support::SourceFolder("tests/game/ui/tooltip/fixtures/strings"));
        return loaded;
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
    /// The game's layout: the price beside the buy button, which has a label of its own.
    void MovePriceOffTheBuyButton() {
        engine::SceneObject& panel = *screen->FindChild("Tooltip/Panel");
        for (const char* name : {"Tooltip/Panel/Buy/Cost", "Tooltip/Panel/Buy/Icon"}) {
            engine::SceneObject& moved = *screen->FindChild(name);
            moved.SetParent(&panel, false);
            moved.GetComponent<engine::Graphic>()->SetRaycastTarget(false); // presses reach the button
        }
        engine::SceneObject& label = Object("Label", screen->FindChild("Tooltip/Panel/Buy"));
        label.AddComponent<engine::RectTransform>();
        label.AddComponent<engine::Text>().SetText("Buy");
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
