/*
 * Boots the game offscreen on a throwaway data folder, prepares a save and plays the run door by
 * door to the crowded room, all inside the constructor. After that, Frame tops up the monsters and
 * renews the cook's protection before it runs the engine, so both are in place when the frame
 * begins. The helpers reach the game through its singletons and test them for null, since frames
 * also run before a round exists. Census reads the draw lists as DrawLists last left them, so
 * DrawLists has to run first for a current count of draw items.
 */
#include "support/crowded_room.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include <engine/core/paths.h>
#include <engine/core/random.h>
#include <engine/physics/rigid_body.h>
#include <engine/platform/application.h>
#include <engine/platform/platform_description.h>
#include <engine/render/camera.h>
#include <engine/render/frame_renderer.h>
#include <engine/render/render_system.h>
#include <engine/render/renderer.h>
#include <engine/scene/scene.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/player/player_health_manager.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/weapons/projectile.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/pickups/resource_drop.h>
#include <game/dungeon/room/exit_door_manager.h>
#include <game/flow/game_boot.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/progression/purchase_skill.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/settings/settings_data.h>
#include <game/ui/numbers/damage_number.h>
#include <game/ui/tutorials/tutorial_data.h>

namespace bench_support {

namespace {

// Given to both the offscreen display and the platform description, so that the two agree on the
// size.
constexpr engine::Vector2Int SCREEN{1280, 720};
/// The fungus deep, the last of the four biomes.
constexpr std::int32_t LAST_BIOME = 3;
/// Its fourth room, the last before the boss's: both of its hazards at their most.
constexpr int CROWDED_ROOM = 3;
/// Enough of every resource for every level of every skill.
constexpr std::uint64_t PLENTY = std::uint64_t{1} << 40;
/// The health of the crowd: more than the run can take, yet small enough that every hit lowers it
/// (a float's step is 8 here), so that every hit shows and none kills.
constexpr float IMMORTAL = 1e8f;

// mkdtemp overwrites the six X's in place, which is why the pattern is a writable string and is
// itself the result. The folder is new on each call, so no save is carried over from an earlier
// bench.
std::filesystem::path FreshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "simmerdeep-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary data folder could be made");
    return pattern;
}

/// A new save with the first three biomes beaten, every lesson seen and every skill bought
/// through the game's own purchase rule, paid for from a bank that holds plenty.
void PrepareSave(engine::World& world) {
    // Needs the booted content, because the tutorials and the skill tree are looked up among the
    // world's data assets.
    game::model::SaveDataHandler* handler = game::model::SaveDataHandler::Instance();
    if (!handler) throw std::runtime_error("the game has no save handler");
    handler->Init();
    game::model::SaveData& save = handler->data;
    save.biomesCompleted = LAST_BIOME;
    save.amountOfAttempts = 1;
    for (std::size_t i = 0; i < world.DataAssetCount(); ++i) {
        if (const auto* tutorial = dynamic_cast<const game::ui::TutorialData*>(&world.DataAssetAt(i)))
            game::model::SaveDataExtensions::SetSeenTutorial(save, tutorial->Name());
    }
    const game::model::SkillTree* tree = nullptr;
    for (std::size_t i = 0; i < world.DataAssetCount() && !tree; ++i)
        tree = dynamic_cast<const game::model::SkillTree*>(&world.DataAssetAt(i));
    if (!tree) throw std::runtime_error("the game has no skill tree");
    // A resource is added once for every cost that names it, so one shared by three costs is given
    // PLENTY three times.
    for (const game::model::SkillNode node : *tree) {
        for (const game::model::ResourceStack& cost : node.Value()->costPerLevel) {
            if (const game::model::Resource* resource = cost.obj.TryGet())
                game::model::InventoryManagement::TryAdd(save.resources, game::model::ItemUnion(resource),
                                                         PLENTY);
        }
    }
    // One entry for each skill of the tree, made before the purchases below are handed the list.
    save.skillLevels.resize(static_cast<std::size_t>(tree->Count()));
    // Parents first: a pass buys what its parents' levels allow, until a pass buys nothing.
    for (bool bought = true; bought;) {
        bought = false;
        for (const game::model::SkillNode node : *tree) {
            // Buys levels of one skill until the rule refuses. If a child is listed before its
            // parent, the first pass buys the parent, the second the child, and a third that buys
            // nothing ends the loop.
            while (game::model::PurchaseSkill::TryPurchaseSkill(node, save.skillLevels))
                bought = true;
        }
    }
}

// Reaching the requirement exactly is enough: a score of 50 against 50 counts as open. Only the
// scores are compared; the door itself is not asked.
bool DoorOpen(const game::flow::RunManager& run) {
    return static_cast<std::int64_t>(run.currentKillScore()) >= run.killScoreRequirementAfterPlayerBonus();
}

} // namespace

CrowdedRoom::CrowdedRoom(int enemies, bool drawing)
    : _dataFolder(FreshDataFolder())
    , _enemies(enemies) {
    // Set before the application is made and before the save handler's Init, so that what they
    // look up in the persistent folder is found in the temporary one.
    engine::Paths::SetPersistentDataFolder(_dataFolder);
    _application = std::make_unique<engine::Application>(engine::ApplicationOptions{
        .display = {.title = "bench", .size = SCREEN, .visible = false, .offscreen = true}});
    engine::PlatformDescription description;
    description.screenSize = SCREEN;
    engine::Platform::Describe(description);
    // A fixed seed starts the engine's random sequence at the same point in each bench run.
    engine::Random::Seed(1);
    engine::RenderSystem::Current().SetDrawingEnabled(drawing);
    engine::World& world = _application->World();
    if (game::flow::Boot(world).Count() != 0) throw std::runtime_error("the game's content has errors");

    // The active weapons fire by themselves, as the settings let a player choose.
    game::model::SettingsData::Instance()->Set(game::model::SettingBool::AutomaticActiveAbilities, true);
    // Done before the scene is loaded, so that the scene starts on the finished save.
    PrepareSave(world);
    world.Scenes().LoadScene(1);
    RunUntil([] { return game::flow::GameManager::Instance() && game::flow::RunManager::Instance(); }, 5.0,
             "the game scene");
    // Half a second of game time for the scene to settle before the biome is chosen.
    for (int i = 0; i < 30; ++i)
        Frame();

    game::flow::GameManager& game = *game::flow::GameManager::Instance();
    // Without a selection this step is skipped; the check on the run's biome further down then
    // stops a run that began in another one.
    if (game::flow::BiomeSelection* selection = game.BiomeSelection())
        selection->SelectBiomeToggle(LAST_BIOME);
    game.StartRound();
    const game::flow::RunManager& run = *game::flow::RunManager::Instance();
    // The player manager is part of the condition because its rigid body is read straight
    // afterwards.
    RunUntil(
        [&] {
            return run.RoundInProgress() && !run.IsTransitioningRoom() &&
                   game::combat::PlayerManager::Instance();
        },
        10.0, "the run's first room");
    if (run.SelectedBiomeIndexAtRunStart() != LAST_BIOME)
        throw std::runtime_error("the run is not in the last biome");
    engine::RigidBody& cook = *game::combat::PlayerManager::Instance()->Rigidbody();
    // Taken once, in the first room, and used again as the resting place in each room after it.
    const engine::Vector2 start = cook.Position();

    // Through the doors as the kill score opens them, to the crowded room.
    while (run.CurrentLevelIndex() < CROWDED_ROOM) {
        // Remembered before the move, so that the wait below can tell the next room from this one.
        const int room = run.CurrentLevelIndex();
        RunUntil([&] { return DoorOpen(run); }, 60.0, "an open door");
        engine::Vector2 door;
        RunUntil(
            [&] {
                // RunUntil tests its condition before each frame, so the cook is put back on the
                // door every frame until the room changes. When there is no active door to ask
                // for, the cook stays where it is.
                if (game::dungeon::ExitDoorManager::TryGetActiveDoorPosition(door))
                    game::combat::PlayerManager::Instance()->Rigidbody()->SetPosition(door);
                // The index alone is not enough: the transition must be over too, or the cook
                // would be moved back in the middle of it.
                return run.CurrentLevelIndex() > room && !run.IsTransitioningRoom();
            },
            10.0, "the next room");
        // Back where the run put it, away from the next door.
        cook.SetPosition(start);
    }
    // The room's own burst dies and opens the door; from then on the crowd holds.
    RunUntil([&] { return DoorOpen(run); }, 60.0, "the crowded room's open door");
    // 300 frames are five seconds of game time, in which the crowd fills up and spreads before
    // anything is measured.
    for (int i = 0; i < 300; ++i)
        Frame();
}

// The order matters: the application goes first, while its data folder still exists, then the path
// is reset, and only then is the folder removed. The error code overload keeps a failed removal
// from throwing out of the destructor.
CrowdedRoom::~CrowdedRoom() {
    _application.reset();
    engine::Paths::SetPersistentDataFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

template <class Condition>
void CrowdedRoom::RunUntil(Condition condition, double seconds, const char* what) {
    // A condition that already holds costs no frame. The limit is in game time, not time on the
    // clock: 10 seconds are about 600 frames, however long those take to run.
    for (double waited = 0.0; !condition(); waited += FRAME) {
        if (waited > seconds) throw std::runtime_error(std::string("the bench never reached ") + what);
        Frame();
    }
}

void CrowdedRoom::Frame() {
    Refill();
    KeepCookAlive();
    _application->RunFrame(FRAME, /*present*/ false);
}

void CrowdedRoom::KeepCookAlive() {
    game::flow::RunManager* run = game::flow::RunManager::Instance();
    game::combat::PlayerManager* player = game::combat::PlayerManager::Instance();
    // Outside a round there is no cook to protect, as in the frames before StartRound.
    if (!run || !player || !run->RoundInProgress()) return;
    // Infinity less any finite step is still infinity, so counting down during the frame cannot
    // use up the time.
    run->remainingTime = std::numeric_limits<float>::infinity();
    if (game::combat::PlayerHealthManager* hearts = player->PlayerHealthManager())
        hearts->SetInvincible(std::numeric_limits<float>::infinity());
}

// False as well when there is no run, and while the run is between rooms.
bool CrowdedRoom::InCrowdedRoom() const {
    const game::flow::RunManager* run = game::flow::RunManager::Instance();
    return run && run->RoundInProgress() && !run->IsTransitioningRoom() &&
           run->CurrentLevelIndex() == CROWDED_ROOM;
}

void CrowdedRoom::Refill() {
    game::flow::RunManager* run = game::flow::RunManager::Instance();
    game::combat::EnemyManager* manager = game::combat::EnemyManager::Instance();
    if (!run || !manager || !run->RoundInProgress() || run->IsTransitioningRoom()) {
        // Dropping the candidates makes the first frame of the next room build them from that
        // room's own level config. Kept, they would go on supplying the previous room's monsters.
        _candidates.clear();
        return;
    }
    if (_candidates.empty()) {
        _candidates =
            game::combat::EnemySpawner::BuildSpawnCandidates(*manager, run->CurrentLevelConfig().Enemies());
        // Credits run parallel to the candidates, one for each at the same index, so the two are
        // always renewed together.
        _credits.assign(_candidates.size(), 0.f);
        _spawner = manager->Object().OwningScene()->FindComponent<game::combat::EnemySpawner>();
    }
    // The reference is resolved on each call; if the spawner is gone, the loop does not run.
    game::combat::EnemySpawner* spawner = _spawner.TryGet();
    // The active list is measured again on each turn: with 200 wanted and 197 active, three spawns
    // fill the gap.
    while (spawner && manager->ActiveEnemies().size() < static_cast<std::size_t>(_enemies)) {
        const std::int32_t pick = game::combat::EnemySpawner::RollSpawnCredits(_candidates, _credits);
        // A negative pick names no candidate and must not be used as an index. The crowd stays
        // short until the next frame tries again.
        if (pick < 0) return;
        const game::combat::EnemySpawner::SpawnCandidate& candidate =
            _candidates[static_cast<std::size_t>(pick)];
        // The entry's enemy is cast down unchecked, so the candidates have to hold EnemyData. Room
        // indices 0 to 2 use the entry's own health, index 3 uses IMMORTAL.
        game::combat::EnemyManagerExtensions::SpawnEnemy(
            candidate.Pool, spawner->GetSpawnPoint(manager),
            static_cast<const game::combat::EnemyData&>(*candidate.Entry.enemy),
            // On the way the monsters die to open the doors; in the crowded room they never do.
            run->CurrentLevelIndex() < CROWDED_ROOM ? static_cast<float>(candidate.Entry.health) : IMMORTAL);
    }
}

void CrowdedRoom::DrawLists() {
    engine::RenderSystem& render = engine::RenderSystem::Current();
    // The lists and the visible set are members that are emptied and filled again, so one call's
    // items never mix with the last one's.
    _world.Clear();
    // With no main camera the world list stays empty, and only the overlay is gathered.
    if (const engine::Camera* camera = render.MainCamera()) {
        _visible.clear();
        engine::detail::CollectVisible(*camera, render.Lists().renderers.Members(), _visible);
        for (const engine::Renderer* renderer : _visible)
            renderer->Submit(_world);
    }
    _world.Sort();
    _overlay.Clear();
    for (const engine::Ref<engine::OverlayDrawer>& ref : render.Lists().overlays) {
        // Drawers that no longer exist are passed over.
        if (engine::OverlayDrawer* drawer = ref.TryGet()) drawer->DrawOverlay(_overlay, render.ScreenSize());
    }
    _overlay.Sort();
}

CrowdCensus CrowdedRoom::Census() const {
    CrowdCensus census;
    const engine::Scene& scene = _application->World().Scenes().ActiveScene();
    // Without a manager the count keeps its default of zero.
    if (const game::combat::EnemyManager* manager = game::combat::EnemyManager::Instance())
        census.enemies = manager->ActiveEnemies().size();
    std::vector<game::combat::Projectile*> projectiles;
    scene.FindComponents(projectiles);
    census.projectiles = projectiles.size();
    // Knives are counted among the projectiles too: ten projectiles, four of them knives, give 10
    // and 4.
    for (const game::combat::Projectile* projectile : projectiles)
        census.knives += projectile->ProjectileType() == game::combat::ProjectileType::ThrowingKnife ? 1 : 0;
    std::vector<game::dungeon::Hazard*> hazards;
    scene.FindComponents(hazards);
    census.hazards = hazards.size();
    std::vector<game::dungeon::ResourceDrop*> pickups;
    scene.FindComponents(pickups);
    census.pickups = pickups.size();
    std::vector<game::ui::DamageNumber*> numbers;
    scene.FindComponents(numbers);
    census.damageNumbers = numbers.size();
    census.drawItems = _world.ItemCount() + _overlay.ItemCount();
    return census;
}

} // namespace bench_support
