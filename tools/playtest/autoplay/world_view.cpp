#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <engine/render/render_system.h>
#include <engine/render/screen_fade.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>
#include <game/effects/cutscene_player.h>
#include <game/flow/biome_selection.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/progression/tasks/task_list.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/tutorials/popup_manager.h>
#include <game/ui/tutorials/tutorial_window.h>
#include <tools/playtest/autoplay/world_view.h>
#include <tools/playtest/autoplay/world_view_internal.h>
#include <tools/playtest/game_numbers.h>
#include <tools/playtest/session.h>

namespace playtest::autoplay {

namespace {

constexpr int MENU_SCENE = 0;

void LookAtMenuScene(const Session& session, View& view) {
    if (session.Find(objects::INTRO)) {
        view.screen = Screen::Intro;
        view.canAdvance = detail::IsActive(session, objects::INTRO_HINT);
    } else if (detail::IsActive(session, objects::CONFIRM_BOX)) {
        view.screen = Screen::Confirm;
    } else if (detail::IsActive(session, objects::NEW_GAME)) {
        view.screen = Screen::MainMenu;
        view.canContinue = detail::IsActive(session, objects::CONTINUE);
    }
}

/// A tutorial window shows over whatever screen is up, and waits for its button.
void LookAtTutorial(View& view) {
    const game::ui::PopupManager* tutorials = game::ui::PopupManager::Instance();
    const game::ui::TutorialWindow* window = tutorials ? tutorials->Active() : nullptr;
    if (!window || !window->Object().ActiveInHierarchy() || window->Dismissed() ||
        game::progression::TaskFlowController::IsTaskPanelOpenNow())
        return;
    // The window is named after its lesson's template, under the queue's object.
    view.tutorialClose = std::string(objects::TUTORIALS) + "/" + window->Object().Name() + "/Close";
}

/// A cutscene that plays in the game scene: the ending's slides, which wait for the advance input.
bool CutscenePlays() {
    engine::Scene& scene = engine::World::Current().Scenes().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        const game::effects::CutscenePlayer* cutscene =
            scene.Root(i).GetComponentInChildren<game::effects::CutscenePlayer>();
        if (cutscene && cutscene->Object().ActiveInHierarchy()) return true;
    }
    return false;
}

void LookAtGameScene(const Session& session, View& view) {
    LookAtTutorial(view);
    const game::flow::RunManager* run = game::flow::RunManager::Instance();
    if (run) {
        detail::LookAtRun(*run, view);
        detail::LookAtPickups(view);
        if (view.runInProgress) detail::LookAtChests(session, view);
        if (view.runInProgress) detail::LookAtHazards(view);
        detail::LookAtDoor(*run, view);
    }
    if (game::ui::PauseMenu::IsOpenNow()) {
        view.screen = Screen::Paused;
    } else if (detail::IsUpgradeScreenOpen()) {
        view.screen = Screen::Upgrades;
        detail::LookAtUpgrades(session, view.upgrades);
    } else if (detail::IsActive(session, objects::DEATH_SCREEN)) {
        view.screen = Screen::RunOver;
    } else if (view.runInProgress) {
        view.screen = Screen::Run;
    } else if (detail::IsActive(session, objects::LEVEL_SELECT)) {
        view.screen = Screen::LevelSelect;
        const game::flow::GameManager* game = game::flow::GameManager::Instance();
        if (const game::flow::BiomeSelection* biomes = game ? game->BiomeSelection() : nullptr) {
            view.chosenBiome = biomes->SelectedBiome();
            view.newestBiome = biomes->GetHighestUnlockedBiomeIndex();
        }
        // Every biome's boss beaten, the last biome stays the newest.
        if (const engine::SceneObject* cards = session.Find(objects::BIOME_CARDS);
            cards && cards->ChildCount() > 0) {
            view.newestBiome = std::clamp(view.newestBiome, 0, static_cast<int>(cards->ChildCount()) - 1);
            view.newestBiomeCard = std::string(objects::BIOME_CARDS) + "/" +
                                   cards->Child(static_cast<std::size_t>(view.newestBiome)).Name();
            // A task of an earlier biome takes the cook back there, as its line asks.
            if (view.taskBiome && *view.taskBiome < view.newestBiome)
                view.taskBiomeCard = std::string(objects::BIOME_CARDS) + "/" +
                                     cards->Child(static_cast<std::size_t>(*view.taskBiome)).Name();
        }
        // The kitchen stays behind the choice, and with it its work.
        view.cook = detail::PositionOf(session, objects::KITCHEN_COOK);
        detail::LookAtKitchen(session, view.kitchen);
    } else if (detail::IsActive(session, objects::KITCHEN)) {
        view.screen = Screen::Kitchen;
        view.cook = detail::PositionOf(session, objects::KITCHEN_COOK);
        view.stairs = detail::PositionOf(session, objects::STAIRS);
        view.stairsOffered = detail::IsActive(session, objects::STAIRS_PROMPT);
        detail::LookAtKitchen(session, view.kitchen);
    } else if (CutscenePlays()) {
        // Between the run and the kitchen: the ending's slides, in front of the fade.
        view.screen = Screen::Intro;
        view.canAdvance = true;
    }
}

} // namespace

std::string_view NameOf(Screen screen) {
    switch (screen) {
    case Screen::Other:
        return "other";
    case Screen::MainMenu:
        return "main menu";
    case Screen::Confirm:
        return "confirmation";
    case Screen::Intro:
        return "intro";
    case Screen::Kitchen:
        return "kitchen";
    case Screen::LevelSelect:
        return "biome choice";
    case Screen::Run:
        return "run";
    case Screen::RunOver:
        return "end of run";
    case Screen::Paused:
        return "pause";
    case Screen::Upgrades:
        return "upgrades";
    }
    return "other";
}

void Look(const Session& session, View& view) {
    // A fresh view that keeps the lists' storage from frame to frame.
    std::vector<Foe> enemies = std::move(view.enemies);
    std::vector<engine::Vector2> pickups = std::move(view.pickups);
    std::vector<engine::Vector2> chests = std::move(view.chests);
    chests.clear();
    std::vector<float> hazardRows = std::move(view.hazardRows);
    std::vector<SkillNodeView> skills = std::move(view.upgrades.skills);
    std::vector<RecipeOption> recipes = std::move(view.kitchen.recipes);
    recipes.clear();
    std::string tutorialClose = std::move(view.tutorialClose);
    std::string newestBiomeCard = std::move(view.newestBiomeCard);
    std::string taskBiomeCard = std::move(view.taskBiomeCard);
    tutorialClose.clear();
    newestBiomeCard.clear();
    taskBiomeCard.clear();
    enemies.clear();
    pickups.clear();
    hazardRows.clear();
    skills.clear();
    view = View{};
    view.enemies = std::move(enemies);
    view.pickups = std::move(pickups);
    view.chests = std::move(chests);
    view.hazardRows = std::move(hazardRows);
    view.upgrades.skills = std::move(skills);
    view.kitchen.recipes = std::move(recipes);
    view.tutorialClose = std::move(tutorialClose);
    view.newestBiomeCard = std::move(newestBiomeCard);
    view.taskBiomeCard = std::move(taskBiomeCard);

    view.time = session.GameSeconds();
    if (const engine::RenderSystem* render = engine::RenderSystem::TryCurrent())
        view.covered = render->Fade().Opacity() > 0.01f;
    if (const game::model::SaveDataHandler* save = game::model::SaveDataHandler::Instance()) {
        view.moneyEarned = save->data.gameplayStatistics.TotalMoneyEarned();
        view.dishesSold = ShopSales();
        int levels = 0;
        for (const std::uint8_t level : save->data.skillLevels)
            levels += level;
        view.skillLevels = levels;
        view.biomesCompleted = save->data.biomesCompleted;
        view.latestRecipe = save->data.latestUnlockedRecipeIndex;
        view.endingSeen = game::model::SaveDataExtensions::GetSeenTutorial(
            save->data, game::flow::RunManager::OUTRO_CUTSCENE);
        view.taskIndex = save->data.currentTaskIndex;
        if (const game::progression::TaskFlowController* tasks =
                game::progression::TaskFlowController::Instance();
            tasks && tasks->OrderedTaskList())
            view.taskCount = tasks->OrderedTaskList()->Count();
        view.taskBiome = detail::TaskBiome(session, view.latestRecipe);
    }
    if (session.SceneIndex() == MENU_SCENE) {
        LookAtMenuScene(session, view);
    } else {
        LookAtGameScene(session, view);
    }
    // The intro plays in front of the fade that hides the menu behind it.
    if (view.screen == Screen::Intro) view.covered = false;
}

} // namespace playtest::autoplay
