/*
 * Fills a View with what the game shows in one frame, read from the scene's objects and the game's
 * singletons. Look empties the caller's View but keeps its buffers, reads the save's numbers, then
 * goes by the scene index to the menu or to the game scene. There the run's data is gathered first
 * and one if-chain then picks the screen, so its order decides which screen wins when several
 * objects are up at once. Some steps read fields that earlier ones wrote, such as the room numbers
 * and the task's biome, so the order of the calls matters. A missing singleton, object or
 * component leaves the View's default for its fields.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include <fmt/format.h>

#include <engine/physics/collider.h>
#include <engine/render/light.h>
#include <engine/render/render_system.h>
#include <engine/render/screen_fade.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/scene/world.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/rect_utility.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/hazards/fire_projectile_hazard.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/hazards/hazard_spawner.h>
#include <game/dungeon/hazards/sewer_light_controller.h>
#include <game/dungeon/hazards/snatcher_plant_behaviour.h>
#include <game/dungeon/loot/recipe_chest_reward.h>
#include <game/dungeon/pickups/pickups_manager.h>
#include <game/dungeon/room/exit_door_manager.h>
#include <game/dungeon/room/level_border.h>
#include <game/effects/cutscene_player.h>
#include <game/effects/towers/item_tower.h>
#include <game/flow/biome_selection.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/kitchen/recipes/recipe_selection_button.h>
#include <game/kitchen/recipes/recipe_selector.h>
#include <game/kitchen/shop/dish_seller.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/recipe.h>
#include <game/model/items/recipe_extensions.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/skill_tree/skill_tree_screen.h>
#include <game/progression/skill_tree/skill_view.h>
#include <game/progression/tasks/task_definition.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/progression/tasks/task_list.h>
#include <game/progression/tasks/task_manager.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/tutorials/popup_manager.h>
#include <game/ui/tutorials/tutorial_window.h>
#include <tools/playtest/autoplay/world_view.h>
#include <tools/playtest/game_numbers.h>
#include <tools/playtest/session.h>

namespace playtest::autoplay {

namespace {

// Look compares the session's scene index with this; any other index is read as the game scene.
constexpr int MENU_SCENE = 0;

// Drops the depth, so positions in the View are world x and y, and two objects that differ only in
// z land on the same point.
engine::Vector2 Flat(const engine::Transform& transform) {
    const engine::Vector3 position = transform.Position();
    return {position.x, position.y};
}

// A path that finds nothing counts as inactive, so callers may ask about objects that the loaded
// scene does not have.
bool IsActive(const Session& session, const char* path) {
    const engine::SceneObject* object = session.Find(path);
    return object && object->ActiveInHierarchy();
}

// Follows the same rule as IsActive, but answers with nothing instead of false: an object that is
// found but hidden must not hand the bot a place to walk to.
std::optional<engine::Vector2> PositionOf(const Session& session, const char* path) {
    const engine::SceneObject* object = session.Find(path);
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    return Flat(object->Transform());
}

// When none of the three branches fits, the screen stays Other, which tells the bot to wait.
void LookAtMenuScene(const Session& session, View& view) {
    // Being found is enough for the intro, while the other two branches also need their object
    // active. It is tested first, so menu objects that are active behind it do not count.
    if (session.Find(objects::INTRO)) {
        view.screen = Screen::Intro;
        view.canAdvance = IsActive(session, objects::INTRO_HINT);
    } else if (IsActive(session, objects::CONFIRM_BOX)) {
        // Tested before the menu's buttons, so the box wins while both are active and the bot does
        // not press a button behind it.
        view.screen = Screen::Confirm;
    } else if (IsActive(session, objects::NEW_GAME)) {
        view.screen = Screen::MainMenu;
        view.canContinue = IsActive(session, objects::CONTINUE);
    }
}

// Called whenever a RunManager exists, even with no run going on, so the numbers mean something
// for a run only together with runInProgress. It must come before the chests, hazards and door,
// which depend on the fields set here.
void LookAtRun(const game::flow::RunManager& run, View& view) {
    view.runInProgress = run.RoundInProgress();
    view.changingRoom = run.IsTransitioningRoom();
    view.roomIndex = run.CurrentLevelIndex();
    view.roomsInBiome = game::flow::RunManager::LevelsInCurrentBiome();
    view.biomeIndex = run.SelectedBiomeIndexAtRunStart();
    view.bossKilled = run.wasFinalBossKilled();
    // Without a border the View's default rectangle stays, and without the stats below so does its
    // default reach, so both fields can be used in any frame.
    if (const game::dungeon::LevelBorder* border = game::dungeon::LevelBorder::Instance())
        view.room = border->Border();
    if (const game::flow::PlayerStatsManager* stats = game::flow::PlayerStatsManager::Instance())
        view.reach = stats->Stats().weapon.meleeRange;
    if (const game::combat::PlayerManager* player = game::combat::PlayerManager::Instance()) {
        // This is the run's character. The kitchen branches of LookAtGameScene overwrite it with
        // the kitchen's cook.
        view.cook = Flat(player->Transform());
        if (const engine::SceneObject* aim = player->Object().FindChild(objects::COOK_AIM)) {
            // The aim object is turned so that its right axis points where the cook aims. Only the
            // x and y parts count, so they are scaled to unit length again: a right axis of (0.6,
            // 0, 0.8) has a flat length of 0.6 and gives a facing of (1, 0).
            const engine::Vector3 right = aim->Transform().Right();
            const float length = std::hypot(right.x, right.y);
            // An axis that points almost straight along z has no usable flat direction, and
            // dividing by its length would blow up; facing then stays empty.
            if (length > 1e-4f) view.facing = engine::Vector2(right.x, right.y) / length;
        }
    }
    if (const game::combat::EnemyManager* enemies = game::combat::EnemyManager::Instance()) {
        // The manager's list decides who counts as an enemy here. A ref that no longer resolves is
        // skipped, so the View's list can be shorter than the manager's.
        for (const engine::Ref<game::combat::BasicEnemy>& ref : enemies->ActiveEnemies()) {
            if (const game::combat::BasicEnemy* enemy = ref.TryGet())
                view.enemies.push_back({Flat(enemy->Transform()), enemy->CurrentHP()});
        }
    }
}

/// Whether a placed hazard sweeps its row: a rooted plant and a wall launcher (with or without its
/// plate) stay where they are, and only the gob a launcher spits flies.
bool SweepsItsRow(const game::dungeon::Hazard& hazard) {
    const engine::SceneObject& object = hazard.Object();
    // The plant is looked for on the hazard's own object, the projectile anywhere below it.
    // Inactive children are included, so a launcher is recognised even while its gob is switched
    // off.
    return !object.GetComponent<game::dungeon::SnatcherPlantBehaviour>() &&
           !object.GetComponentInChildren<game::dungeon::FireProjectileHazard>(engine::Include::Inactive);
}

/// The rows the room's hazards sweep: lit sewer openings (warning or burst) and the placed hazards
/// that sweep theirs, under every scheduler of the room (one may stand beside another).
void LookAtHazards(View& view) {
    const game::dungeon::HazardSpawner* spawner = game::dungeon::HazardSpawner::Instance();
    // An inactive spawner ends the whole look, so the sewer openings are left out as well.
    if (!spawner || !spawner->Object().ActiveInHierarchy()) return;
    const engine::SceneObject* room = spawner->Object().Parent();
    std::vector<game::dungeon::HazardSpawner*> spawners;
    // The spawner's parent stands for the room: searching from there finds the other schedulers
    // beside this one, which Instance alone would not reach.
    if (room) room->GetComponentsInChildren<game::dungeon::HazardSpawner>(spawners);
    std::vector<game::dungeon::Hazard*> hazards;
    // Fallback for a spawner without a parent, or a parent whose search gives no spawner: only
    // this spawner's own hazards are taken.
    if (spawners.empty()) spawner->Object().GetComponentsInChildren<game::dungeon::Hazard>(hazards);
    for (const game::dungeon::HazardSpawner* each : spawners)
        each->Object().GetComponentsInChildren<game::dungeon::Hazard>(hazards);
    for (const game::dungeon::Hazard* hazard : hazards) {
        // Only the height is kept, because a sweeping hazard threatens its entire row whatever its
        // x is now. Rows are not made unique, so readers must cope with the same height appearing
        // twice.
        if (SweepsItsRow(*hazard)) view.hazardRows.push_back(Flat(hazard->Transform()).y);
    }
    // The openings are searched for under the room, not under a spawner, so without a parent there
    // is nowhere to look.
    if (!room) return;
    std::vector<game::dungeon::SewerLightController*> openings;
    room->GetComponentsInChildren<game::dungeon::SewerLightController>(openings);
    for (const game::dungeon::SewerLightController* opening : openings) {
        // An opening's light is its sign of danger: while the light is enabled the row counts, and
        // an opening that is dark or has no light is left out.
        const engine::Light* light = opening->Object().GetComponentInChildren<engine::Light>();
        if (light && light->Enabled()) view.hazardRows.push_back(Flat(opening->Transform()).y);
    }
}

/// Pickups lying in the room: registered, their trigger on, and not being collected.
void LookAtPickups(View& view) {
    const game::dungeon::PickupsManager* pickups = game::dungeon::PickupsManager::Instance();
    if (!pickups) return;
    // Each entry holds two separate refs, and either may stop resolving before the entry is
    // removed, so both are tested before they are used.
    for (const game::dungeon::PickupsManager::Entry& entry : pickups->Entries()) {
        const engine::Collider* collider = entry.collider.TryGet();
        const game::dungeon::IPickupAbleWorld* pickup = entry.owner.TryGet();
        if (!collider || !pickup || !collider->IsActiveAndEnabled() || pickup->Grabbed()) continue;
        // The collider's place is used rather than the owner's, since touching the trigger is what
        // picks the thing up.
        view.pickups.push_back(Flat(collider->Transform()));
    }
}

/// The room's chests that still stand, as a player sees them glint; the recipe's own apart.
void LookAtChests(const Session& session, View& view) {
    const engine::SceneObject* chests = session.Find(objects::CHESTS);
    if (!chests || !chests->ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < chests->ChildCount(); ++i) {
        const engine::SceneObject& chest = chests->Child(i);
        const game::combat::DamageableMono* body = chest.GetComponent<game::combat::DamageableMono>();
        // A chest can still be an active child after it was broken, so its damageable part must
        // also be enabled and have health left.
        if (!chest.ActiveInHierarchy() || !body || !body->Enabled() || body->CurrentHP() <= 0.f) continue;
        const game::dungeon::RecipeChestReward* recipe =
            chest.GetComponent<game::dungeon::RecipeChestReward>();
        // A recipe chest whose reward was already claimed is listed with the ordinary ones. There
        // is one slot for the recipe chest, so if several were unclaimed the last child would win.
        if (recipe && !recipe->Claimed())
            view.recipeChest = Flat(chest.Transform());
        else
            view.chests.push_back(Flat(chest.Transform()));
    }
}

/// The exit door opens when the room's kill score is reached, in every room but the last.
void LookAtDoor(const game::flow::RunManager& run, View& view) {
    // Room indices start at 0, so with 5 rooms index 4 is the last: 4 >= 5 - 1 returns here. This
    // reads what LookAtRun wrote for the same frame.
    if (!view.runInProgress || view.changingRoom || view.roomIndex >= view.roomsInBiome - 1) return;
    // The score is widened to a signed 64-bit value before it is compared. Reaching the
    // requirement exactly is enough: 30 of 30 goes on to the door.
    if (static_cast<std::int64_t>(run.currentKillScore()) < run.killScoreRequirementAfterPlayerBonus())
        return;
    // Only a call that returns true makes this value count; otherwise openDoor stays empty and the
    // zero point is never shown to the bot.
    engine::Vector2 door{0.f};
    if (game::dungeon::ExitDoorManager::TryGetActiveDoorPosition(door)) view.openDoor = door;
}

// Gives null for a missing object, an inactive one and one without the component alike, so callers
// need a single test.
template <class T>
const T* ComponentAt(const Session& session, const char* path) {
    const engine::SceneObject* object = session.Find(path);
    return object && object->ActiveInHierarchy() ? object->GetComponent<T>() : nullptr;
}

// Nothing is returned when the station is missing, inactive or has no interaction module. An empty
// zone therefore differs from a zone that is there but disabled.
std::optional<Zone> ZoneAt(const Session& session, const char* path) {
    const engine::SceneObject* object = session.Find(path);
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    const game::kitchen::InteractionModule* module = object->GetComponent<game::kitchen::InteractionModule>();
    if (!module) return std::nullopt;
    Zone zone;
    if (const engine::Collider* area = object->GetComponent<engine::Collider>()) {
        // The middle of the collider is preferred, because the area a cook must stand in can lie
        // away from the object's own origin.
        const engine::Vector3 centre = area->GetBounds().center;
        zone.position = {centre.x, centre.y};
    } else {
        zone.position = Flat(object->Transform());
    }
    zone.offered = module->IsPaired();
    zone.enabled = module->InteractionEnabled();
    zone.interacting = module->IsInteracting();
    return zone;
}

int Units(const game::model::Inventory<game::model::ItemUnion>& inventory) {
    // Summed in 64 bits and capped at 2^30 (1,073,741,824) before the cast, so even a huge store
    // gives a positive int.
    std::uint64_t units = 0;
    for (const auto& stack : inventory.Stacks())
        units += stack.stacks;
    return static_cast<int>(std::min<std::uint64_t>(units, 1u << 30));
}

using Stacks = std::span<const game::model::StackedObject<game::model::ItemUnion>>;

/// What the bank and the pot hold together. On a change of recipe the pot keeps what the new one
/// uses and gives the rest back, so for any recipe this is what there is to cook it from.
game::model::Inventory<game::model::ItemUnion> BankAndPot(const game::kitchen::Cooker* pot) {
    game::model::Inventory<game::model::ItemUnion> held;
    // PlayerInventory::Instance() yields a reference, which cannot be tested for null, so the
    // presence of the save handler is what decides whether the bank is read.
    if (game::model::SaveDataHandler::Instance()) {
        // The stacks are added to a separate inventory; the bank and the pot are only read.
        for (const auto& stack : game::model::PlayerInventory::Instance().Stacks())
            game::model::InventoryManagement::TryAdd(held, stack);
    }
    if (pot) {
        for (const auto& stack : pot->Input().Stacks())
            game::model::InventoryManagement::TryAdd(held, stack);
    }
    return held;
}

/// How many whole dishes of the recipe the stacks hold.
std::uint64_t WholeDishes(const game::model::Recipe& recipe, Stacks stacks) {
    // Starts at the largest value so that the first ingredient always lowers it, and the scarcest
    // ingredient then decides. For a recipe of 2 and 3 units with 7 and 5 held: 7 / 2 = 3, 5 / 3 =
    // 1, so one whole dish. A recipe with no countable ingredient returns this largest value, not
    // 0.
    std::uint64_t dishes = std::numeric_limits<std::uint64_t>::max();
    for (const game::model::Recipe::Entry& entry : recipe.Entries()) {
        const game::model::Resource* ingredient = entry.obj.TryGet();
        if (!ingredient) continue;
        const std::uint64_t needed =
            game::model::RecipeExtensions::GetRequiredStacks(recipe.Entries(), *ingredient);
        // Keeps the division below from dividing by zero; such an ingredient sets no limit.
        if (needed == 0) continue;
        const game::model::ItemUnion item(*ingredient);
        const std::uint64_t held = game::model::InventoryManagement::Sum(
            stacks, [&](const auto& stack) { return stack.obj == item ? stack.stacks : 0; });
        dishes = std::min(dishes, held / needed);
    }
    return dishes;
}

/// The recipe whose dishes the task line asks for, as the line reads; none for another task.
const game::model::Recipe* AskedRecipe() {
    const game::progression::TaskFlowController* tasks = game::progression::TaskFlowController::Instance();
    const game::progression::TaskDefinition* task = tasks ? tasks->ActiveTask().Task() : nullptr;
    if (!task || task->Stat() != game::model::StatKind::DishCookedById) return nullptr;
    // An identifier that is not a recipe, or is null, gives null here. LookAtBook compares only
    // recipes that are not null, so a null answer marks none of them as asked.
    return dynamic_cast<const game::model::Recipe*>(task->Identifier());
}

/// The recipe book: its zone, whether it is open, and each recipe as its button, the bank and the
/// pot show it.
void LookAtBook(const Session& session, Stacks held, KitchenView& kitchen) {
    // The zone is read before the selector is tested, so it is reported even when there is no
    // selector.
    kitchen.book = ZoneAt(session, objects::BOOK_ZONE);
    const game::kitchen::RecipeSelector* book = game::kitchen::RecipeSelector::Instance();
    if (!book) return;
    kitchen.bookOpen = book->IsOpen();
    const game::model::Recipe* cooking = book->CurrentRecipe();
    const game::model::Recipe* asked = AskedRecipe();
    const std::vector<engine::Ref<game::kitchen::RecipeSelectionButton>>& buttons = book->Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const game::kitchen::RecipeSelectionButton* button = buttons[i].TryGet();
        const game::model::Recipe* recipe = button ? button->Recipe() : nullptr;
        // A button that is gone or shows no recipe is skipped, but it still uses up its index,
        // which keeps the tab numbers of the later buttons right.
        if (!recipe) continue;
        // Whole division gives the group from 0, while the tabs' names count from 1. If a group
        // held 4 recipes, the button at index 5 would be in group 5 / 4 = 1, under Tab2.
        const std::size_t group =
            i / static_cast<std::size_t>(game::kitchen::RecipeSelector::RecipesPerGroup);
        // The paths are built from the button's current object name, so the bot can look the
        // button up again and press it.
        kitchen.recipes.push_back(
            {.button = std::string(objects::BOOK_GRID) + "/" + button->Object().Name(),
             .tab = fmt::format("{}/Tab{}/Tab", objects::BOOK_TABS, group + 1),
             .open = !button->IsLocked(),
             .makesADish = game::model::RecipeExtensions::CanMakeRecipe(recipe->Entries(), held),
             .value = recipe->Value(),
             .cooking = recipe == cooking,
             .asked = recipe == asked});
    }
}

/// Whether a level of a skill left on the board is priced in gold, as the board's prices read.
bool GoldStillBuys(const Session& session) {
    const engine::SceneObject* kitchen = session.Find(objects::KITCHEN);
    // Inactive children are included because this is asked while the cook walks the kitchen, when
    // the upgrade screen is normally closed.
    const game::progression::SkillTree* screen =
        kitchen ? kitchen->GetComponentInChildren<game::progression::SkillTree>(engine::Include::Inactive)
                : nullptr;
    const game::model::SkillTree* tree = screen ? screen->View() : nullptr;
    const game::model::SaveDataHandler* save = game::model::SaveDataHandler::Instance();
    // While the board or the save cannot be read the answer is yes, so the bot does not give up
    // cooking for lack of data.
    if (!tree || !save) return true;
    const std::vector<std::uint8_t>& levels = save->data.skillLevels;
    for (std::int32_t i = 0; i < tree->Count(); ++i) {
        const game::model::Skill* skill = (*tree)[i].Value();
        if (!skill) continue;
        // The save's list may be shorter than the tree; a skill past its end counts as having no
        // level bought. The list and the tree share their indices, so their orders must match.
        const std::size_t bought =
            static_cast<std::size_t>(i) < levels.size() ? levels[static_cast<std::size_t>(i)] : 0;
        // Goes through every level still to buy, not just the next one. With 3 levels and 1 bought
        // it checks the prices at 1 and 2, so gold asked only by the last level still counts.
        for (std::size_t level = bought; level < skill->costPerLevel.size(); ++level) {
            const game::model::Resource* price = skill->costPerLevel[level].obj.TryGet();
            if (price && price->Type() == game::model::ResourceType::Gold) return true;
        }
    }
    return false;
}

/// Whether the task line counts dishes or money, which only cooking and selling bring.
bool TaskAsksForCooking() {
    using game::model::StatKind;
    const game::progression::TaskFlowController* tasks = game::progression::TaskFlowController::Instance();
    const game::progression::TaskDefinition* task = tasks ? tasks->ActiveTask().Task() : nullptr;
    // With no active task the answer is left to GoldStillBuys.
    if (!task) return false;
    switch (task->Stat()) {
    case StatKind::TotalDishesCooked:
    case StatKind::TotalMoneyEarned:
    case StatKind::DishCookedById:
    case StatKind::DishesCookedInBiome:
        return true;
    default:
        return false;
    }
}

void LookAtKitchen(const Session& session, KitchenView& kitchen) {
    // The task is asked first because it is the cheaper test; the walk over the skill board is
    // skipped when it says yes.
    kitchen.cookingPays = TaskAsksForCooking() || GoldStillBuys(session);
    kitchen.deposit = ZoneAt(session, objects::POT_DEPOSIT);
    kitchen.takeOut = ZoneAt(session, objects::POT_TAKE_OUT);
    kitchen.shop = ZoneAt(session, objects::SHOP);
    kitchen.skillStation = ZoneAt(session, objects::SKILL_STATION);
    const game::kitchen::Cooker* pot = ComponentAt<game::kitchen::Cooker>(session, objects::POT);
    // Built once and used twice, for bankFeedsPot and for the book. If the pot is missing or
    // inactive this is the bank alone, and the pot's fields keep their defaults.
    const game::model::Inventory<game::model::ItemUnion> held = BankAndPot(pot);
    if (pot) {
        kitchen.potStore = Units(pot->Input());
        // The zone takes any ingredient of the recipe; a cook throws in only what makes another dish.
        const game::model::Recipe* recipe = pot->CurrentRecipe();
        // Compares whole dishes with and without the bank. Say a dish takes 2 of A and 1 of B, the
        // pot holds exactly that and the bank has 3 more A: together they still make 1 dish, so
        // this stays false although the pot would accept the A.
        if (game::model::SaveDataHandler::Instance() && recipe)
            kitchen.bankFeedsPot =
                pot->CanDepositInventoryToPot(game::model::PlayerInventory::Instance()) &&
                WholeDishes(*recipe, held.Stacks()) > WholeDishes(*recipe, pot->Input().Stacks());
        kitchen.potCooking = pot->IsCooking();
        // The recipe is tested first because CanCook is given a dereferenced pointer; a pot
        // without a recipe cannot cook.
        kitchen.potCanCook = pot->CurrentRecipe() && pot->CanCook(*pot->CurrentRecipe());
        kitchen.dishesWaiting = static_cast<int>(pot->Output().size());
    }
    if (const game::effects::ItemTower* table =
            ComponentAt<game::effects::ItemTower>(session, objects::POT_TOWER))
        kitchen.dishesOnTable = static_cast<int>(table->RawEntries().size());
    if (game::combat::PlayerKitchenController* cook = game::combat::PlayerKitchenController::Instance()) {
        kitchen.dishesInArms = static_cast<int>(cook->CarriedInventory().size());
        kitchen.armsLoaded = cook->IsCarrying();
        kitchen.armsHaveRoom = cook->CanHold();
    }
    if (const game::kitchen::DishSeller* shop =
            ComponentAt<game::kitchen::DishSeller>(session, objects::SHOP))
        kitchen.shopQueue = static_cast<int>(shop->FoodQueue().size()) + shop->PendingArrivals();
    // The span points into the storage of `held`, so that inventory must stay alive and unchanged
    // until this call returns.
    LookAtBook(session, held.Stacks(), kitchen);
}

// Locked leaves the switch and shares the final return with any value not listed, so an unknown
// state is shown as not pressable.
SkillLook LookOf(game::progression::ConnectionVisualState state) {
    switch (state) {
    case game::progression::ConnectionVisualState::Affordable:
        return SkillLook::Affordable;
    case game::progression::ConnectionVisualState::NotAffordable:
        return SkillLook::NotAffordable;
    case game::progression::ConnectionVisualState::FullyBought:
        return SkillLook::FullyBought;
    case game::progression::ConnectionVisualState::Locked:
        break;
    }
    return SkillLook::Locked;
}

bool IsUpgradeScreenOpen() {
    const game::ui::KitchenUIManager* kitchen = game::ui::KitchenUIManager::Instance();
    return kitchen && kitchen->IsUpgradeScreenActive();
}

/// The skills the open screen shows as pressable, how each looks, and where the selection is.
void LookAtUpgrades(const Session& session, UpgradesView& upgrades) {
    const engine::SceneObject* kitchen = session.Find(objects::KITCHEN);
    // Unlike GoldStillBuys, this searches active children only, since it is called once the screen
    // is known to be open.
    const game::progression::SkillTree* tree =
        kitchen ? kitchen->GetComponentInChildren<game::progression::SkillTree>() : nullptr;
    if (!tree) return;
    upgrades.purchaseLocked = tree->PurchaseInputLocked();
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::SceneObject* selected = events ? events->SelectedObject() : nullptr;
    // The selected object may be a part inside a skill, so the search goes up through its parents
    // to find the skill it belongs to.
    const game::progression::SkillView* selectedSkill =
        selected ? selected->GetComponentInParent<game::progression::SkillView>() : nullptr;
    // Set for whatever is selected, even when it is no skill; in that case no entry in the list is
    // marked as selected.
    if (selected) upgrades.selectedPoint = session.ScreenPointOf(*selected);
    if (const engine::SceneObject* buy = session.Find(objects::UPGRADES_BUY);
        buy && buy->ActiveInHierarchy()) {
        upgrades.buyButton = session.ScreenPointOf(*buy);
        upgrades.buyButtonArea = engine::RectUtility::ScreenRectOf(*buy);
    }
    if (const engine::SceneObject* board = session.Find(objects::UPGRADES_BOARD);
        board && board->ActiveInHierarchy())
        upgrades.board = engine::RectUtility::ScreenRectOf(*board);
    for (const engine::Ref<game::progression::SkillView>& ref : tree->SkillViews()) {
        const game::progression::SkillView* skill = ref.TryGet();
        if (!skill || !skill->IsVisible()) continue;
        const std::optional<engine::Vector2> point = session.ScreenPointOf(skill->Object());
        // A skill that has no point on the screen cannot be pointed at, so it is left out.
        if (!point) continue;
        upgrades.skills.push_back({.point = *point,
                                   .look = LookOf(skill->GetConnectionState(true)),
                                   .selected = skill == selectedSkill});
    }
}

/// A tutorial window shows over whatever screen is up, and waits for its button.
void LookAtTutorial(View& view) {
    // Leaves view.screen alone: the window is reported beside whichever screen is chosen, and the
    // bot has to look at both.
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
    // The cutscene has no fixed path here, so each root of the active scene is searched.
    // LookAtGameScene asks last, which spares the search while a known screen is up.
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
        LookAtRun(*run, view);
        LookAtPickups(view);
        // LookAtRun has just set this flag; outside a run the chests and hazards stay empty.
        if (view.runInProgress) LookAtChests(session, view);
        if (view.runInProgress) LookAtHazards(view);
        LookAtDoor(*run, view);
    }
    // Pause comes first because the menu can open over the screens below, which may still be
    // active behind it.
    if (game::ui::PauseMenu::IsOpenNow()) {
        view.screen = Screen::Paused;
    } else if (IsUpgradeScreenOpen()) {
        // The upgrade screen and the biome choice both lie under the kitchen's object, so they
        // must be tested before the kitchen, which would otherwise hide them.
        view.screen = Screen::Upgrades;
        LookAtUpgrades(session, view.upgrades);
    } else if (IsActive(session, objects::DEATH_SCREEN)) {
        // Tested before the run, so the end screen wins even while the round still counts as in
        // progress.
        view.screen = Screen::RunOver;
    } else if (view.runInProgress) {
        view.screen = Screen::Run;
    } else if (IsActive(session, objects::LEVEL_SELECT)) {
        view.screen = Screen::LevelSelect;
        const game::flow::GameManager* game = game::flow::GameManager::Instance();
        if (const game::flow::BiomeSelection* biomes = game ? game->BiomeSelection() : nullptr) {
            view.chosenBiome = biomes->SelectedBiome();
            view.newestBiome = biomes->GetHighestUnlockedBiomeIndex();
        }
        // Every biome's boss beaten, the last biome stays the newest.
        if (const engine::SceneObject* cards = session.Find(objects::BIOME_CARDS);
            cards && cards->ChildCount() > 0) {
            // With 3 cards and a highest unlocked index of 3, this gives 2. The test for at least
            // one card is needed because clamp requires its upper bound not to lie below its lower
            // one. The task's card below must come after this, as it compares with the clamped
            // value.
            view.newestBiome = std::clamp(view.newestBiome, 0, static_cast<int>(cards->ChildCount()) - 1);
            view.newestBiomeCard = std::string(objects::BIOME_CARDS) + "/" +
                                   cards->Child(static_cast<std::size_t>(view.newestBiome)).Name();
            // A task of an earlier biome takes the cook back there, as its line asks.
            if (view.taskBiome && *view.taskBiome < view.newestBiome)
                view.taskBiomeCard = std::string(objects::BIOME_CARDS) + "/" +
                                     cards->Child(static_cast<std::size_t>(*view.taskBiome)).Name();
        }
        // The kitchen stays behind the choice, and with it its work.
        view.cook = PositionOf(session, objects::KITCHEN_COOK);
        LookAtKitchen(session, view.kitchen);
    } else if (IsActive(session, objects::KITCHEN)) {
        view.screen = Screen::Kitchen;
        // Replaces the place LookAtRun may have written for the run's character, and clears it
        // when the kitchen's cook is not shown.
        view.cook = PositionOf(session, objects::KITCHEN_COOK);
        view.stairs = PositionOf(session, objects::STAIRS);
        view.stairsOffered = IsActive(session, objects::STAIRS_PROMPT);
        LookAtKitchen(session, view.kitchen);
    } else if (CutscenePlays()) {
        // Between the run and the kitchen: the ending's slides, in front of the fade.
        view.screen = Screen::Intro;
        view.canAdvance = true;
    }
}

/// Whether the recipe is open in the book: the save's latest unlocked place reaches it.
bool Unlocked(const game::model::Recipe& recipe, std::int32_t latest) {
    // The place in the manager's recipe list is the order of unlocking, and the latest index is
    // included: with 2, the recipes at 0, 1 and 2 are open, and a negative index opens none.
    // Recipes are matched by address, so the argument must be the same object as the one in the
    // list.
    const game::kitchen::KitchenManager* kitchen = game::kitchen::KitchenManager::Instance();
    if (!kitchen) return false;
    const auto recipes = kitchen->Recipes();
    for (std::size_t i = 0; i < recipes.size() && static_cast<std::int32_t>(i) <= latest; ++i) {
        if (recipes[i].TryGet() == &recipe) return true;
    }
    return false;
}

/// Where the task line's kills or ingredients come from, as its sentence says: the biome it names,
/// or the one of the monster or ingredient it names; for a dish the book has open but the bank and
/// the pot cannot make, the biome of its recipe.
std::optional<int> TaskBiome(const Session& session, std::int32_t latestRecipe) {
    using game::model::StatKind;
    const game::progression::TaskFlowController* tasks = game::progression::TaskFlowController::Instance();
    const game::progression::TaskManager* manager = tasks ? tasks->TaskManager() : nullptr;
    // A finished task sends the cook nowhere, even while it is still the active one.
    if (!manager || manager->IsActiveTaskComplete()) return std::nullopt;
    const game::progression::TaskDefinition* task = manager->ActiveTask().Task();
    if (!task) return std::nullopt;
    // Stays None for every kind of task not handled below and for a missing identifier or recipe,
    // and the check after the switch turns that into no biome.
    game::model::BiomeId biome = game::model::BiomeId::None;
    switch (task->Stat()) {
    case StatKind::EnemyKilledById:
    case StatKind::ResourceGatheredById:
        if (const game::model::ContentDefinition* named = task->Identifier()) biome = named->Biome();
        break;
    case StatKind::EnemiesKilledInBiome:
    case StatKind::ResourcesGatheredInBiome:
        biome = task->Biome();
        break;
    case StatKind::DishCookedById:
        // All three conditions must hold: the identifier is a recipe, the book has it open, and
        // the goods for it are lacking. Away from an active pot only the bank is counted. The
        // temporary inventory lives until the condition is evaluated, so the span from Stacks()
        // stays valid for the call.
        if (const auto* recipe = dynamic_cast<const game::model::Recipe*>(task->Identifier());
            recipe && Unlocked(*recipe, latestRecipe) &&
            !game::model::RecipeExtensions::CanMakeRecipe(
                recipe->Entries(),
                BankAndPot(ComponentAt<game::kitchen::Cooker>(session, objects::POT)).Stacks()))
            biome = recipe->Biome();
        break;
    default:
        break;
    }
    // Must come before the cast below, so that None or another id that is no gameplay biome never
    // becomes an index.
    if (!game::model::BiomeIdExtensions::IsGameplayBiome(biome)) return std::nullopt;
    // Gameplay ids count from 1 and the View's biomes from 0, so id 3 becomes index 2.
    return static_cast<int>(biome) - 1;
}

} // namespace

// The views point to string literals, so they stay valid for the whole program. The last return
// covers a value outside the enum.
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
    // The buffers are moved out before the View is reset and moved back after it; clear() drops
    // the entries but in practice keeps the capacity. A list added to View without this treatment
    // still works, but allocates anew each frame.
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
    // Resets every field, so anything not filled in below shows its default and not the previous
    // frame's value.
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
    // Without a save the optional fields stay empty, which lets the bot tell "not loaded" from a
    // real zero, and taskIndex stays at -1.
    if (const game::model::SaveDataHandler* save = game::model::SaveDataHandler::Instance()) {
        view.moneyEarned = save->data.gameplayStatistics.TotalMoneyEarned();
        view.dishesSold = ShopSales();
        // The save keeps each skill's level in a byte; adding them up in an int avoids wrapping at
        // 255.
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
        // Must follow the line that sets latestRecipe, which it passes on, and come before
        // LookAtGameScene, which uses the result to pick the task's biome card.
        view.taskBiome = TaskBiome(session, view.latestRecipe);
    }
    // Sets the screen, so the correction of `covered` for the intro has to come after it.
    if (session.SceneIndex() == MENU_SCENE) {
        LookAtMenuScene(session, view);
    } else {
        LookAtGameScene(session, view);
    }
    // The intro plays in front of the fade that hides the menu behind it.
    if (view.screen == Screen::Intro) view.covered = false;
}

} // namespace playtest::autoplay
