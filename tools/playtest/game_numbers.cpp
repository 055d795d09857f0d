/*
 * Builds a flat list of named values from the running game, read afresh on each call from the
 * game's singletons and from scene objects found by path. GameNumbers passes one vector through
 * the Add helpers, which append in a fixed order; where a source is absent its names are mostly
 * left out, so a reader must be ready for a name that is not there. Flags and counts are turned
 * into doubles on the way. The one piece of state kept here is the sales counter, which stays at 0
 * until CountSales has hooked it to the shop's event.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>

#include <engine/core/static_state.h>
#include <engine/platform/cursor.h>
#include <engine/platform/frame_pacing.h>
#include <engine/render/render_system.h>
#include <engine/render/screen_fade.h>
#include <engine/scene/scene_object.h>
#include <foundation/persistence/json_view.h>
#include <game/combat/buffs/golden_slime_boosts_manager.h>
#include <game/combat/damage/weapon_damage_tracker.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_movement.h>
#include <game/combat/weapons/projectile_spawner.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/hazards/hazard_spawner.h>
#include <game/dungeon/loot/gem_chest_spawner.h>
#include <game/dungeon/loot/resource_bag_spawner.h>
#include <game/dungeon/pickups/pickups_manager.h>
#include <game/dungeon/pickups/resource_bag.h>
#include <game/effects/towers/item_tower.h>
#include <game/effects/vfx.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/shop/dish_seller.h>
#include <game/model/save/save_data.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/settings/settings_data_handler.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/progression/tasks/task_manager.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/numbers/damage_number.h>
#include <tools/playtest/game_numbers.h>

namespace playtest {

namespace {

/// The shop's sales since the game started; the world's end clears it with the event's listener.
engine::Static<std::uint64_t> s_sales{0};

// Counts calls of the event, one for each, and not the money a sale brings. It is a plain function
// with one address, which CountSales hands to both Remove and Add.
void CountSale() {
    s_sales.Get() += 1;
}

// Scripts compare numbers only, so a yes or no is read as `== 1` or `== 0`.
double Flag(bool value) {
    return value ? 1.0 : 0.0;
}

/// Keeps the report's JSON valid: an endless timer has no number there.
double Finite(float value) {
    // Minus infinity and NaN fail this test too, so they also read as 1e9.
    return std::isfinite(value) ? static_cast<double>(value) : 1e9;
}

/// Every item of a bank, counted together.
double Total(const game::model::ResourceBank& bank) {
    // Adds amounts, not stacks: two stacks of 3 and 5 give 8. An empty bank gives 0.
    double total = 0.0;
    for (const auto& stack : bank.Stacks())
        total += static_cast<double>(stack.stacks);
    return total;
}

/// The units of gold in a bank.
double Gold(const game::model::ResourceBank& bank) {
    double gold = 0.0;
    for (const auto& stack : bank.Stacks()) {
        // A stack may hold something that is no resource. The pointer is null then and must be
        // tested before Type() is asked.
        const game::model::Resource* resource = stack.obj.AsResource();
        if (resource && resource->Type() == game::model::ResourceType::Gold)
            gold += static_cast<double>(stack.stacks);
    }
    return gold;
}

/// Enemies whose death has begun and not yet completed: drawn from the pool and not given back,
/// switched off by the lethal hit, their health gone. Every enemy lives under the manager's object.
double Dying(const game::combat::EnemyManager& manager) {
    std::vector<game::combat::BasicEnemy*> enemies;
    // The search takes in everything under the manager, enemies at rest included; the test in the
    // loop below sorts them.
    manager.Object().GetComponentsInChildren(enemies, engine::Include::Inactive);
    double dying = 0.0;
    for (const game::combat::BasicEnemy* enemy : enemies) {
        // All three tests are needed: IsActive drops those back in the pool, !Enabled drops those
        // still fighting, and the health test drops an enemy that is switched off while it has
        // health left.
        if (enemy->IsActive() && !enemy->Enabled() && enemy->CurrentHP() <= 0.f) dying += 1.0;
    }
    return dying;
}

/// A pool's elements in use and those waiting in it: every element lives under the pool's object.
template <class T>
void AddPoolNumbers(const engine::Component& pool, std::string_view name, std::vector<Number>& numbers) {
    // Resting is whatever is not active, so the two numbers add up to the pool's size: 40 elements
    // with 12 active give 12 and 28. The search has to include inactive objects, or the resting
    // ones could be missed.
    std::vector<T*> all;
    pool.Object().GetComponentsInChildren<T>(all, engine::Include::Inactive);
    double active = 0.0;
    for (const T* element : all)
        active += element->IsActive() ? 1.0 : 0.0;
    numbers.push_back({std::string(name) + ".active", active});
    numbers.push_back({std::string(name) + ".resting", static_cast<double>(all.size()) - active});
}

/// The gem chests and the recipe reward standing in the room: the chest spawner's children, until
/// they are destroyed.
double StandingChests(const engine::SceneObject& spawner) {
    double standing = 0.0;
    for (std::size_t i = 0; i < spawner.ChildCount(); ++i) {
        const engine::SceneObject& chest = spawner.Child(i);
        // A chest whose destruction has been requested can still be a child of the spawner, so
        // being listed is not enough to count as standing. No component is looked at: any active
        // child counts.
        if (chest.ActiveSelf() && !chest.IsDestroyRequested()) standing += 1.0;
    }
    return standing;
}

// The caller has already tested that there is a run manager, so these names appear all together or
// not at all.
void AddRunNumbers(const game::flow::RunManager& run, std::vector<Number>& numbers) {
    numbers.push_back({"run.inProgress", Flag(run.RoundInProgress())});
    numbers.push_back({"run.exiting", Flag(run.IsExitingDungeon())});
    numbers.push_back({"run.changingRoom", Flag(run.IsTransitioningRoom())});
    numbers.push_back({"run.roomIndex", static_cast<double>(run.CurrentLevelIndex())});
    // Of the run's values only the remaining time goes through Finite, as an endless timer is not
    // a finite number.
    numbers.push_back({"run.remainingTime", Finite(run.remainingTime)});
    numbers.push_back({"run.baseTime", static_cast<double>(run.baseTimerSeconds())});
    numbers.push_back({"run.killScore", static_cast<double>(run.currentKillScore())});
    numbers.push_back({"run.gathered", Total(run.ResourcesCollectedInRound())});
    numbers.push_back({"run.bossKilled", Flag(run.wasFinalBossKilled())});
}

// Each block asks for its own singleton, so a missing manager leaves out its own names and the
// others are still reported.
void AddFightNumbers(std::vector<Number>& numbers) {
    if (const game::combat::EnemyManager* enemies = game::combat::EnemyManager::Instance()) {
        numbers.push_back({"enemies.alive", static_cast<double>(enemies->ActiveEnemies().size())});
        numbers.push_back({"enemies.dying", Dying(*enemies)});
    }
    if (const game::dungeon::PickupsManager* pickups = game::dungeon::PickupsManager::Instance()) {
        double lying = 0.0, flying = 0.0;
        for (const game::dungeon::PickupsManager::Entry& entry : pickups->Entries()) {
            // An entry can outlast its pickup. TryGet gives null then, and the entry counts
            // neither as lying nor as flying.
            const game::dungeon::IPickupAbleWorld* pickup = entry.owner.TryGet();
            if (!pickup) continue;
            (pickup->Grabbed() ? flying : lying) += 1.0;
        }
        numbers.push_back({"pickups.lying", lying});
        numbers.push_back({"pickups.flying", flying});
    }
    if (const game::dungeon::HazardSpawner* hazards = game::dungeon::HazardSpawner::Instance()) {
        // Every scheduler of the room: one may stand beside another.
        std::vector<game::dungeon::HazardSpawner*> spawners;
        // Instance() gives one scheduler only. Searching from its parent finds that one and those
        // beside it.
        if (const engine::SceneObject* room = hazards->Object().Parent())
            room->GetComponentsInChildren<game::dungeon::HazardSpawner>(spawners, engine::Include::Inactive);
        std::vector<game::dungeon::Hazard*> all;
        // Without a parent, or when the search found nothing, the instance's own children are
        // used. The loop below has nothing to go through in that case, so the fallback's hazards
        // are not gathered a second time.
        if (spawners.empty())
            hazards->Object().GetComponentsInChildren<game::dungeon::Hazard>(all, engine::Include::Inactive);
        for (const game::dungeon::HazardSpawner* spawner : spawners)
            spawner->Object().GetComponentsInChildren<game::dungeon::Hazard>(all, engine::Include::Inactive);
        double active = 0.0;
        for (const game::dungeon::Hazard* hazard : all)
            active += hazard->IsActive() ? 1.0 : 0.0;
        numbers.push_back({"hazards.active", active});
        numbers.push_back({"hazards.resting", static_cast<double>(all.size()) - active});
    }
    // The element type has to be written out at each call, because no parameter of AddPoolNumbers
    // mentions it and the compiler cannot deduce it.
    if (const game::combat::ProjectileSpawner* projectiles = game::combat::ProjectileSpawner::Instance())
        AddPoolNumbers<game::combat::Projectile>(*projectiles, "projectiles", numbers);
    if (const game::dungeon::ResourceBagSpawner* bags = game::dungeon::ResourceBagSpawner::Instance())
        AddPoolNumbers<game::dungeon::ResourceBag>(*bags, "bags", numbers);
    // This number comes from the boosts manager and not from the bag spawner, so it can be present
    // while bags.active is missing, and the other way round.
    if (const game::combat::GoldenSlimeBoostsManager* slime =
            game::combat::GoldenSlimeBoostsManager::Instance())
        numbers.push_back({"bags.collected", static_cast<double>(slime->ResourceBagsCollected())});
    if (const game::effects::VFXPool* effects = game::effects::VFXPool::Instance())
        AddPoolNumbers<game::effects::VFX>(*effects, "effects", numbers);
    // The same split as AddPoolNumbers makes, but here the object's own switch decides
    // (ActiveSelf) and not the element's IsActive. With 20 numbers made and 3 showing, active is 3
    // and resting is 17.
    if (const game::ui::DamageNumberSpawner* spawner = game::ui::DamageNumberSpawner::Instance()) {
        // Every damage number the spawner made lives under it; those showing are active.
        std::vector<game::ui::DamageNumber*> made;
        spawner->Object().GetComponentsInChildren<game::ui::DamageNumber>(made, engine::Include::Inactive);
        const auto showing = std::ranges::count_if(
            made, [](const game::ui::DamageNumber* number) { return number->Object().ActiveSelf(); });
        numbers.push_back({"damageNumbers.active", static_cast<double>(showing)});
        // Both counts become doubles before the subtraction, which keeps signed and unsigned
        // integers from being mixed in it.
        numbers.push_back(
            {"damageNumbers.resting", static_cast<double>(made.size()) - static_cast<double>(showing)});
    }
    if (const game::combat::WeaponDamageTracker* damage = game::combat::WeaponDamageTracker::Instance())
        numbers.push_back({"damage.run", static_cast<double>(damage->CurrentRunBreakdown().TotalDamage())});
}

// Null means either that nothing stands at the path or that the object there has no such
// component. Callers treat both alike.
template <class T>
const T* ComponentAt(const Session& session, std::string_view path) {
    const engine::SceneObject* object = session.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

/// A zone as the cook meets it: 0 away from it, 1 in it but refused (the blocked prompt, held or
/// not), 2 in it and it takes a press, 3 a press held on it that it takes.
double ZoneState(const Session& session, std::string_view path) {
    const game::kitchen::InteractionModule* zone =
        ComponentAt<game::kitchen::InteractionModule>(session, path);
    // The order of the tests decides the answer. A press held on a zone that refuses it reads 1,
    // because InteractionEnabled is asked before IsInteracting; so `>= 2` means that the zone
    // would take a press. A path without a zone reads 0, the same as a cook who is elsewhere.
    if (!zone || !zone->IsPaired()) return 0.0;
    if (!zone->InteractionEnabled()) return 1.0;
    return zone->IsInteracting() ? 3.0 : 2.0;
}

/// The room's gem chests where the game scene has them.
void AddChestNumbers(const Session& session, std::vector<Number>& numbers) {
    const engine::SceneObject* chests = session.Find("Dungeon/Loot/Chests");
    // Without the spawner the name is left out, so chests.standing == 0 means a room with a
    // spawner and no chest standing.
    if (!chests || !chests->GetComponent<game::dungeon::GemChestSpawner>()) return;
    numbers.push_back({"chests.standing", StandingChests(*chests)});
}

/// The kitchen's stations where the game scene has them; they keep working while the kitchen is hidden.
void AddKitchenNumbers(const Session& session, std::vector<Number>& numbers) {
    // The zone numbers further down are added without a test of their own. This return is what
    // keeps a scene without a kitchen from reporting them all as 0.
    if (!session.Find("Kitchen/Pot")) return;
    if (const game::kitchen::Cooker* pot = ComponentAt<game::kitchen::Cooker>(session, "Kitchen/Pot")) {
        numbers.push_back({"pot.store", Total(pot->Input())});
        numbers.push_back({"pot.cooking", Flag(pot->IsCooking())});
        // Counts entries, as pot.table does below, whereas pot.store adds up the units in the
        // stacks: two stacks of 5 read 10 there.
        numbers.push_back({"pot.output", static_cast<double>(pot->Output().size())});
    }
    if (const game::effects::ItemTower* table =
            ComponentAt<game::effects::ItemTower>(session, "Kitchen/Pot/Tower"))
        numbers.push_back({"pot.table", static_cast<double>(table->RawEntries().size())});
    if (game::combat::PlayerKitchenController* cook = game::combat::PlayerKitchenController::Instance()) {
        numbers.push_back({"hands.carried", static_cast<double>(cook->CarriedInventory().size())});
        numbers.push_back({"hands.loaded", Flag(cook->IsCarrying())});
    }
    numbers.push_back({"zone.deposit", ZoneState(session, "Kitchen/Pot/Deposit")});
    numbers.push_back({"zone.takeOut", ZoneState(session, "Kitchen/Pot/TakeOut")});
    numbers.push_back({"zone.shop", ZoneState(session, "Kitchen/Shop")});
    numbers.push_back({"zone.skillTree", ZoneState(session, "Kitchen/SkillTree")});
    if (const game::kitchen::DishSeller* shop =
            ComponentAt<game::kitchen::DishSeller>(session, "Kitchen/Shop")) {
        numbers.push_back({"shop.queue", static_cast<double>(shop->FoodQueue().size())});
        numbers.push_back({"shop.flying", static_cast<double>(shop->PendingArrivals())});
        // The value of this file's counter and not of the shop found above, though it is only
        // reported where that shop exists.
        numbers.push_back({"shop.sold", static_cast<double>(s_sales.Get())});
    }
}

} // namespace

// Remove comes before Add so that a listener left by an earlier call does not stay beside the new
// one. Each call also starts the count again from 0.
void CountSales() {
    s_sales.Get() = 0;
    game::kitchen::DishSeller::FoodSoldStatic.Remove(&CountSale);
    game::kitchen::DishSeller::FoodSoldStatic.Add(&CountSale);
}

std::uint64_t ShopSales() {
    return s_sales.Get();
}

/// The bought levels of every skill, in the record in memory.
double SkillLevels(const std::vector<std::uint8_t>& levels) {
    // The type of the start value is the type of the sum, so 0.0 makes it run in double; begun
    // with a std::uint8_t it would wrap after 255. Levels 3, 0 and 2 give 5, and no levels give 0.
    return std::accumulate(levels.begin(), levels.end(), 0.0);
}

/// The bought levels as the save file on disk holds them: -1 without a readable file.
double SavedSkillLevels(const game::model::SaveDataHandler& save) {
    // The file is opened, read whole and parsed on every call, so every GameNumbers call with a
    // save handler pays for that. Levels are unsigned and their sum cannot be negative, which
    // leaves -1 free to mean that nothing could be read.
    std::ifstream file(save.FullPath(), std::ios::binary);
    if (!file) return -1.0;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    game::model::SaveData record;
    // A record can be refused in two ways, by a false result or by a JsonError. Both end as -1, so
    // malformed text in the file does not stop the other numbers from being reported. Other
    // exceptions pass through.
    try {
        if (!game::model::ReadJson(text, record, foundation::JsonSettings{})) return -1.0;
    } catch (const foundation::JsonError&) {
        return -1.0;
    }
    return SkillLevels(record.skillLevels);
}

/// The task position, the active task's progress, whether its popup shows, and the medals banked.
void AddTaskNumbers(const game::model::SaveData& save, std::vector<Number>& numbers) {
    numbers.push_back({"task.index", static_cast<double>(save.currentTaskIndex)});
    double medals = 0.0;
    for (const auto& stack : save.resources.Stacks()) {
        const game::model::Resource* resource = stack.obj.AsResource();
        if (resource && resource->Type() == game::model::ResourceType::TaskCurrency)
            medals += static_cast<double>(stack.stacks);
    }
    // Added before the controller is asked for, so the medals and the task index are there even
    // when the progress and the popup are not.
    numbers.push_back({"bank.medals", medals});
    const auto* tasks = game::progression::TaskFlowController::Instance();
    // The controller may exist without a task manager, and GetProgress needs the manager, so both
    // are tested.
    if (!tasks || !tasks->TaskManager()) return;
    numbers.push_back({"task.progress", static_cast<double>(tasks->TaskManager()->GetProgress())});
    numbers.push_back({"task.popup", Flag(tasks->IsTaskPanelOpen())});
}

namespace {

/// The cook the player moves now: the dungeon's during a run, else the kitchen's.
const game::combat::PlayerMovement* PlayingCook() {
    // The dungeon's cook is chosen only while active and enabled. The kitchen's is returned
    // without that test, so it is also the answer when neither is moving. Null means that there is
    // no cook to ask.
    if (const game::combat::PlayerManager* player = game::combat::PlayerManager::Instance()) {
        const game::combat::PlayerMovement* movement = player->PlayerMovement();
        if (movement && movement->IsActiveAndEnabled()) return movement;
    }
    if (const game::combat::PlayerKitchenController* cook = game::combat::PlayerKitchenController::Instance())
        return &cook->PlayerMovement();
    return nullptr;
}

/// The player's preferences as the settings hold them, and what the game took of them.
void AddSettingsNumbers(std::vector<Number>& numbers) {
    // The numbers up to cook.x are what the engine and the game use now; those named settings are
    // what the record holds. Comparing a pair, such as frames.vSync with settings.vSyncCount,
    // tells whether a preference took effect.
    numbers.push_back(
        {"cursor.confined", Flag(engine::Cursor::LockMode() == engine::CursorLockMode::Confined)});
    numbers.push_back({"frames.targetRate", static_cast<double>(engine::FramePacing::TargetFrameRate())});
    numbers.push_back({"frames.vSync", static_cast<double>(engine::FramePacing::VSyncCount())});
    numbers.push_back(
        {"aim.towardsMovement", Flag(game::combat::PlayerMovement::EnableAimTowardsMovementMode.Get())});
    if (const game::combat::PlayerMovement* cook = PlayingCook()) {
        numbers.push_back({"cook.walksToCursor", Flag(cook->MouseMovementEnabled())});
        numbers.push_back({"cook.x", static_cast<double>(cook->Transform().Position().x)});
    }
    const game::model::SettingsDataHandler* handler = game::model::SettingsDataHandler::Instance();
    // A missing record drops only the settings names; the values in use have already been added.
    if (!handler || !handler->data) return;
    const game::model::SettingsData& settings = *handler->data;
    numbers.push_back({"settings.vSyncCount", static_cast<double>(settings.vSyncCount)});
    numbers.push_back({"settings.targetFrameRate", static_cast<double>(settings.targetFrameRate)});
    numbers.push_back({"settings.screenShake", static_cast<double>(settings.screenShake)});
    numbers.push_back({"settings.masterVolume", static_cast<double>(settings.masterVolume)});
    numbers.push_back({"settings.musicVolume", static_cast<double>(settings.musicVolume)});
    numbers.push_back({"settings.sfxVolume", static_cast<double>(settings.sfxVolume)});
    numbers.push_back({"settings.damageNumbers", Flag(settings.damageNumbers)});
    numbers.push_back({"settings.confineCursor", Flag(settings.confineCursor)});
    numbers.push_back({"settings.moveToCursor", Flag(settings.moveToCursor)});
    numbers.push_back({"settings.manualAiming", Flag(settings.enableManualAimingMode)});
    numbers.push_back({"settings.automaticAbilities", Flag(settings.automaticActiveAbilities)});
}

} // namespace

// The fixed order of the calls below is the order of the list. Nothing here looks for a name that
// is already in it, so a new number needs a name of its own.
std::vector<Number> GameNumbers(const Session& session) {
    std::vector<Number> numbers;
    if (const engine::RenderSystem* render = engine::RenderSystem::TryCurrent())
        numbers.push_back({"fade.opacity", static_cast<double>(render->Fade().Opacity())});
    if (const game::flow::RunManager* run = game::flow::RunManager::Instance()) AddRunNumbers(*run, numbers);
    AddFightNumbers(numbers);
    AddChestNumbers(session, numbers);
    AddKitchenNumbers(session, numbers);
    AddSettingsNumbers(numbers);
    if (const game::flow::InputListener* input = game::flow::InputListener::Instance())
        numbers.push_back({"input.enabled", Flag(input->IsActiveAndEnabled())});
    if (const game::flow::PlayerStatsManager* stats = game::flow::PlayerStatsManager::Instance()) {
        numbers.push_back(
            {"stats.potCookingRate", static_cast<double>(stats->Stats().cooking.potCookingRateMultiplier)});
        numbers.push_back({"stats.movementSpeed", static_cast<double>(stats->Stats().player.movementSpeed)});
    }
    if (const game::ui::PauseMenu* pause = game::ui::PauseMenu::Instance())
        numbers.push_back({"pause.open", Flag(pause->IsOpen())});
    // Apart from skills.savedLevels, the values in this block come from the record in memory,
    // written to disk or not.
    if (const game::model::SaveDataHandler* save = game::model::SaveDataHandler::Instance()) {
        numbers.push_back({"save.attempts", static_cast<double>(save->data.amountOfAttempts)});
        numbers.push_back({"save.biomesCompleted", static_cast<double>(save->data.biomesCompleted)});
        numbers.push_back({"save.latestRecipe", static_cast<double>(save->data.latestUnlockedRecipeIndex)});
        numbers.push_back({"bank.total", Total(save->data.resources)});
        numbers.push_back({"bank.gold", Gold(save->data.resources)});
        numbers.push_back(
            {"save.moneyEarned", static_cast<double>(save->data.gameplayStatistics.TotalMoneyEarned())});
        numbers.push_back({"skills.levels", SkillLevels(save->data.skillLevels)});
        // Differs from skills.levels while a purchase is not in the file yet: 4 levels in memory
        // and 3 on disk read 4 and 3.
        numbers.push_back({"skills.savedLevels", SavedSkillLevels(*save)});
        AddTaskNumbers(save->data, numbers);
    }
    return numbers;
}

} // namespace playtest
