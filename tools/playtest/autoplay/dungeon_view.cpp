/*
 * Reads the running game through its managers and scene objects and writes what the bot may know
 * of the run into the View it is handed. LookAtRun comes before LookAtDoor, which decides from the
 * run and room fields that LookAtRun fills. Enemies, hazard rows, pickups and chests are appended
 * and not cleared here, so a look needs a View whose lists start empty. Where a manager or object
 * is absent, its part of the View keeps the value it came with, and PlanFight works with what is
 * there.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include <engine/physics/collider.h>
#include <engine/render/light.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/enemies/enemy_manager.h>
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
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <tools/playtest/autoplay/world_view_internal.h>

namespace playtest::autoplay::detail {

namespace {

/// Whether a placed hazard sweeps its row: a rooted plant and a wall launcher (with or without its
/// plate) stay where they are, and only the gob a launcher spits flies.
bool SweepsItsRow(const game::dungeon::Hazard& hazard) {
    const engine::SceneObject& object = hazard.Object();
    // The plant is looked for on the hazard itself, the launcher's gob among its children.
    // Inactive children count too, so a launcher is recognised while no gob of its is active.
    return !object.GetComponent<game::dungeon::SnatcherPlantBehaviour>() &&
           !object.GetComponentInChildren<game::dungeon::FireProjectileHazard>(engine::Include::Inactive);
}

} // namespace

void LookAtRun(const game::flow::RunManager& run, View& view) {
    view.runInProgress = run.RoundInProgress();
    view.changingRoom = run.IsTransitioningRoom();
    view.roomIndex = run.CurrentLevelIndex();
    view.roomsInBiome = game::flow::RunManager::LevelsInCurrentBiome();
    view.biomeIndex = run.SelectedBiomeIndexAtRunStart();
    view.bossKilled = run.wasFinalBossKilled();
    if (const game::dungeon::LevelBorder* border = game::dungeon::LevelBorder::Instance())
        view.room = border->Border();
    // PlanFight scales this by closeIn to get the closing distance: a reach of 4 with 0.85 has the
    // cook stop at 3.4.
    if (const game::flow::PlayerStatsManager* stats = game::flow::PlayerStatsManager::Instance())
        view.reach = stats->Stats().weapon.meleeRange;
    if (const game::combat::PlayerManager* player = game::combat::PlayerManager::Instance()) {
        view.cook = Flat(player->Transform());
        if (const engine::SceneObject* aim = player->Object().FindChild(objects::COOK_AIM)) {
            // The aim object's right axis is the way the cone points. Dropping z can shorten it,
            // hence the division: (0.6, 0, 0.8) has length 0.6 and gives the facing (1, 0).
            const engine::Vector3 right = aim->Transform().Right();
            const float length = std::hypot(right.x, right.y);
            // An axis that points almost straight along z gives no direction in the plane. The
            // facing is then not set, and PlanFight takes an unknown facing as pointing at the
            // target.
            if (length > 1e-4f) view.facing = engine::Vector2(right.x, right.y) / length;
        }
    }
    if (const game::combat::EnemyManager* enemies = game::combat::EnemyManager::Instance()) {
        for (const engine::Ref<game::combat::BasicEnemy>& ref : enemies->ActiveEnemies()) {
            if (const game::combat::BasicEnemy* enemy = ref.TryGet())
                view.enemies.push_back({Flat(enemy->Transform()), enemy->CurrentHP()});
        }
    }
}

/// The rows the room's hazards sweep: lit sewer openings (warning or burst) and the placed hazards
/// that sweep theirs, under every scheduler of the room (one may stand beside another).
void LookAtHazards(View& view) {
    const game::dungeon::HazardSpawner* spawner = game::dungeon::HazardSpawner::Instance();
    // An inactive scheduler ends the whole look, so lit sewer openings are not reported either.
    if (!spawner || !spawner->Object().ActiveInHierarchy()) return;
    const engine::SceneObject* room = spawner->Object().Parent();
    std::vector<game::dungeon::HazardSpawner*> spawners;
    if (room) room->GetComponentsInChildren<game::dungeon::HazardSpawner>(spawners);
    std::vector<game::dungeon::Hazard*> hazards;
    // Without a parent room, or when the search under it finds no scheduler, the instance's own
    // children still get looked at.
    if (spawners.empty()) spawner->Object().GetComponentsInChildren<game::dungeon::Hazard>(hazards);
    for (const game::dungeon::HazardSpawner* each : spawners)
        each->Object().GetComponentsInChildren<game::dungeon::Hazard>(hazards);
    for (const game::dungeon::Hazard* hazard : hazards) {
        // Only the height is kept, since a row spans the room. With a hazard at y 3 and the cook
        // at y 2, the distance 1 lies within the hazardBand of 1.6 and PlanFight steps down. A row
        // listed twice changes nothing there, as only the nearest one counts.
        if (SweepsItsRow(*hazard)) view.hazardRows.push_back(Flat(hazard->Transform()).y);
    }
    if (!room) return;
    std::vector<game::dungeon::SewerLightController*> openings;
    room->GetComponentsInChildren<game::dungeon::SewerLightController>(openings);
    for (const game::dungeon::SewerLightController* opening : openings) {
        const engine::Light* light = opening->Object().GetComponentInChildren<engine::Light>();
        if (light && light->Enabled()) view.hazardRows.push_back(Flat(opening->Transform()).y);
    }
}

/// Pickups lying in the room: registered, their trigger on, and not being collected.
void LookAtPickups(View& view) {
    const game::dungeon::PickupsManager* pickups = game::dungeon::PickupsManager::Instance();
    if (!pickups) return;
    for (const game::dungeon::PickupsManager::Entry& entry : pickups->Entries()) {
        const engine::Collider* collider = entry.collider.TryGet();
        const game::dungeon::IPickupAbleWorld* pickup = entry.owner.TryGet();
        // Both references may have lost their object, so they are tested before anything is asked
        // of them.
        if (!collider || !pickup || !collider->IsActiveAndEnabled() || pickup->Grabbed()) continue;
        // The place is that of the trigger, which the cook has to touch, not that of the pickup's
        // owner.
        view.pickups.push_back(Flat(collider->Transform()));
    }
}

/// The room's chests that still stand, as a player sees them glint; the recipe's own apart.
void LookAtChests(const Session& session, View& view) {
    const engine::SceneObject* chests = session.Find(objects::CHESTS);
    if (!chests || !chests->ActiveInHierarchy()) return;
    // Only direct children of the chests' object are looked at; a chest nested deeper would not be
    // seen.
    for (std::size_t i = 0; i < chests->ChildCount(); ++i) {
        const engine::SceneObject& chest = chests->Child(i);
        const game::combat::DamageableMono* body = chest.GetComponent<game::combat::DamageableMono>();
        if (!chest.ActiveInHierarchy() || !body || !body->Enabled() || body->CurrentHP() <= 0.f) continue;
        const game::dungeon::RecipeChestReward* recipe =
            chest.GetComponent<game::dungeon::RecipeChestReward>();
        // An unclaimed recipe makes the chest PlanFight's first target, ahead of monsters. Once
        // claimed, a chest still standing joins the ordinary ones, which wait until the door is
        // open or no enemy is left. Should two unclaimed ones stand, the later child wins.
        if (recipe && !recipe->Claimed())
            view.recipeChest = Flat(chest.Transform());
        else
            view.chests.push_back(Flat(chest.Transform()));
    }
}

/// The exit door opens when the room's kill score is reached, in every room but the last.
void LookAtDoor(const game::flow::RunManager& run, View& view) {
    // Room indices start at 0: with 5 rooms the last is index 4, and 4 >= 5 - 1 returns.
    if (!view.runInProgress || view.changingRoom || view.roomIndex >= view.roomsInBiome - 1) return;
    // Reaching the requirement exactly is enough: 100 of 100 goes on to look for the door. The
    // score is widened to 64 bits so that the comparison is signed on both sides.
    if (static_cast<std::int64_t>(run.currentKillScore()) < run.killScoreRequirementAfterPlayerBonus())
        return;
    engine::Vector2 door{0.f};
    // An open door also turns PlanFight from monsters to leftover chests, so it is set only when
    // an active door really gives a position.
    if (game::dungeon::ExitDoorManager::TryGetActiveDoorPosition(door)) view.openDoor = door;
}

} // namespace playtest::autoplay::detail
