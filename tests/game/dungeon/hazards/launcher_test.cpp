#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../../flow/run_fixture.h"
#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/world_fixture.h>

#include <engine/physics/shape_colliders.h>
#include <engine/render/sprite_renderer.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/hazards/fire_projectile_hazard.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/hazards/hazard_spawner.h>
#include <game/dungeon/hazards/pressure_plate.h>
#include <game/dungeon/room/level_border.h>
#include <game/effects/vfx.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/game_boot.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/model/save/save_data_handler.h>

namespace {

using engine::Vector3;
using game::dungeon::FireProjectileHazard;
using game::dungeon::Hazard;
using game::dungeon::HazardSpawner;
using game::dungeon::PressurePlate;

constexpr int PLAYER_LAYER = 1;
/// How far in front of the wall a launcher's mouth stands: its warning and its gob start there.
constexpr float MUZZLE = 0.7f;

/// The game itself in the first room of a run in the root cellar (1.2 s telegraphs, a room 35
/// wide), the cook parked in a corner out of the sewers' way, and the game's own launchers taken
/// from the room's hazard pool.
class LauncherTest : public testing_support::WorldTest {
protected:
    LauncherTest() {
        EXPECT_TRUE(game::flow::Boot(world).IsEmpty());
        library = &engine::ContentLibrary::Current();
        auto* save = library->FindAsset<game::model::SaveDataHandler>("save");
        save->Init();
        save->data.amountOfAttempts = 1;
        for (const char* tutorial : {"hunger", "moving", "pot", "shop", "skills", "rolling_pin"})
            save->data.seenTutorials.push_back(std::string("tutorials/") + tutorial);
        world.Scenes().LoadScene(1);
        Frame();
        game::flow::GameManager::Instance()->StartRound();
        EXPECT_TRUE(
            FramesUntil([] { return HazardSpawner::Instance() && HazardSpawner::CanRunDungeonHazards(); }));
        Frames(30);
        if (game::combat::PlayerManager* cook = game::combat::PlayerManager::Instance())
            cook->Transform().SetPosition({16.f, 6.5f, 0.f});
    }

    const engine::Template& Named(const char* name) const { return *library->FindTemplate(name); }
    static HazardSpawner& Spawner() { return *HazardSpawner::Instance(); }
    Hazard& Place(const char* name, Vector3 at, float degrees) {
        return Spawner()[engine::TemplateRef<Hazard>(Named(name))].Get(
            at, glm::angleAxis(glm::radians(degrees), Vector3(0.f, 0.f, 1.f)));
    }
    /// The gobs in flight.
    static std::vector<Hazard*> Shots() {
        std::vector<Hazard*> all;
        Spawner().Object().GetComponentsInChildren<Hazard>(all, engine::Include::ActiveOnly);
        std::erase_if(all,
                      [](const Hazard* hazard) { return hazard->Object().Name().rfind("goo_shot", 0) != 0; });
        return all;
    }
    static engine::SceneObject& Part(const Hazard& hazard, const char* path) {
        return *hazard.Object().FindChild(path);
    }
    static Vector3 At(const Hazard& hazard) { return hazard.Transform().Position(); }
    static engine::Rect Room() { return game::dungeon::LevelBorder::Instance()->Border(); }
    /// Seconds of game time at 60 frames a second.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }
    /// A player's foot: `step(true)` puts it on a plate at (-4, -1), `step(false)` far off, and
    /// each lets a tenth of a second pass.
    std::function<void(bool)> Foot() {
        engine::SceneObject& foot = Object("Foot");
        foot.SetLayer(PLAYER_LAYER);
        foot.AddComponent<engine::CircleCollider>().SetRadius(0.2f);
        return [this, foot = engine::Ref<engine::SceneObject>(foot)](bool on) {
            foot->Transform().SetPosition(on ? Vector3(-4.f, -1.f, 0.f) : Vector3(10.f, -6.f, 0.f));
            Seconds(0.1f);
        };
    }

    testing_support::TemporaryDataFolder data;
    engine::ContentLibrary* library = nullptr;
};

TEST_F(LauncherTest, WallLauncher_MountsOnTheWallBehindWarnsAndSpitsAGobAcrossTheRoom) {
    ASSERT_FLOAT_EQ(
        game::flow::RunManager::Instance()->CurrentLevelConfig().PrimaryHazard().telegraphInterval, 1.2f);
    Hazard& launcher = Place("hazards/wall_launcher", {2.f, -1.f, 0.f}, 0.f);
    const engine::SceneObject& mount = Part(launcher, "Mount");
    EXPECT_NEAR(mount.Transform().Position().x, Room().x, 1e-4f); // the left wall, at its own height
    EXPECT_NEAR(mount.Transform().Position().y, -1.f, 1e-4f);
    const engine::SceneObject& wall = Part(launcher, "Mount/Wall");
    EXPECT_EQ(wall.GetComponent<engine::SpriteRenderer>()->GetSprite().Name(), "dungeon/launcher_left");
    EXPECT_NEAR(wall.Transform().LocalPosition().x, -0.76f, 1e-5f);
    const engine::SceneObject& warning =
        *world.Scenes().ActiveScene().FindRoot("Effects")->FindChild("goo_telegraph");
    EXPECT_TRUE(warning.ActiveSelf());
    // On the floor in front of the launcher, not half in the wall.
    EXPECT_NEAR(warning.Transform().Position().x, Room().x + MUZZLE, 1e-4f);
    EXPECT_NEAR(warning.Transform().Position().y, -1.f, 1e-4f);

    Seconds(1.1f);
    EXPECT_TRUE(Shots().empty()); // still warning
    Seconds(0.2f);
    ASSERT_EQ(Shots().size(), 1u);
    Hazard& shot = *Shots().front();
    const float startX = At(shot).x;
    EXPECT_NEAR(startX, Room().x + MUZZLE, 1.f); // just out of the muzzle
    EXPECT_NEAR(At(shot).y, -1.f, 1e-4f);
    Seconds(1.f);
    EXPECT_NEAR(At(shot).x - startX, 6.f, 0.15f); // six units a second
    const float flight = Room().width / 6.f;      // as far as the room is wide
    Seconds(flight - 1.4f);
    ASSERT_TRUE(shot.IsActive());
    EXPECT_NEAR(At(shot).x, Room().x + MUZZLE + Room().width - 6.f * 0.3f, 0.35f);
    Seconds(0.5f);
    EXPECT_FALSE(shot.IsActive());
}

TEST_F(LauncherTest, WallLauncher_FacingDownHangsFromTheUpperWallAndShootsDownAsFarAsTheRoomIsWide) {
    Hazard& launcher = Place("hazards/wall_launcher", {-6.f, 0.f, 0.f}, 270.f);
    const engine::SceneObject& mount = Part(launcher, "Mount");
    EXPECT_NEAR(mount.Transform().Position().x, -6.f, 1e-4f);
    EXPECT_NEAR(mount.Transform().Position().y, Room().y + Room().height, 1e-4f);
    const engine::SceneObject& wall = Part(launcher, "Mount/Wall");
    EXPECT_EQ(wall.GetComponent<engine::SpriteRenderer>()->GetSprite().Name(), "dungeon/launcher_top");
    EXPECT_NEAR(wall.Transform().LocalPosition().x, -1.32f, 1e-5f);
    EXPECT_NEAR(wall.Transform().LocalEulerAngles().z, 90.f, 1e-3f);
    Seconds(1.3f);
    ASSERT_EQ(Shots().size(), 1u);
    Hazard& shot = *Shots().front();
    const float startY = At(shot).y;
    Seconds(1.f);
    EXPECT_NEAR(startY - At(shot).y, 6.f, 0.15f);
    EXPECT_NEAR(At(shot).x, -6.f, 1e-4f);
    Seconds(Room().width / 6.f - 1.f - 0.1f - 0.2f); // the room's width, though it is less tall
    EXPECT_TRUE(shot.IsActive());
    Seconds(0.4f);
    EXPECT_FALSE(shot.IsActive());

    // Used again on a side wall, the sprite stands upright again.
    launcher.Release();
    Hazard& again = Place("hazards/wall_launcher", {6.f, 0.f, 0.f}, 0.f);
    ASSERT_EQ(&again, &launcher);
    EXPECT_EQ(wall.GetComponent<engine::SpriteRenderer>()->GetSprite().Name(), "dungeon/launcher_left");
    EXPECT_NEAR(std::fmod(wall.Transform().LocalEulerAngles().z, 360.f), 0.f, 1e-3f);
}

TEST_F(LauncherTest, WallLauncher_ReleasedAndReusedMidShotLeavesNothingOfTheEarlierShot) {
    // Released while it still warns: the earlier shot never comes.
    Hazard& launcher = Place("hazards/wall_launcher", {0.f, -1.f, 0.f}, 0.f);
    Seconds(0.6f);
    Spawner().ReleaseAllChildHazards();
    Hazard& again = Place("hazards/wall_launcher", {0.f, 1.f, 0.f}, 0.f);
    ASSERT_EQ(&again, &launcher);
    Seconds(0.9f); // past the first shot's time
    EXPECT_TRUE(Shots().empty());
    Seconds(0.4f);
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_NEAR(At(*Shots().front()).y, 1.f, 1e-4f);

    // Released in flight, with the gob: the gob taken again by the next shot flies its own way
    // to its own end.
    Seconds(2.f);
    Hazard& gob = *Shots().front();
    Spawner().ReleaseAllChildHazards();
    EXPECT_FALSE(gob.IsActive());
    Place("hazards/wall_launcher", {0.f, 4.f, 0.f}, 0.f);
    Seconds(1.3f);
    ASSERT_EQ(Shots().size(), 1u);
    ASSERT_EQ(Shots().front(), &gob);
    const float startX = At(gob).x;
    Seconds(4.f); // past the earlier flight's end
    ASSERT_TRUE(gob.IsActive());
    EXPECT_NEAR(At(gob).x - startX, 24.f, 0.3f);
    EXPECT_NEAR(At(gob).y, 4.f, 1e-4f);
    Seconds(Room().width / 6.f - 4.f + 0.2f);
    EXPECT_FALSE(gob.IsActive());
}

TEST_F(LauncherTest, WallLauncher_AGobStopsInTheCrowdOnItsFifthHit) {
    world.Scenes().ActiveScene().FindRoot("Dungeon")->FindChild("Enemies")->SetActive(false);
    std::vector<game::combat::DamageableMono*> crowd;
    for (int i = 0; i < 7; ++i) {
        engine::SceneObject& body = Object("Monster");
        body.SetActive(false);
        body.SetLayer(2); // Enemy
        body.Transform().SetPosition({Room().x + 4.f + 2.f * static_cast<float>(i), -1.f, 0.f});
        auto& target = body.AddComponent<game::combat::DamageableMono>();
        target.SetMainCollider(&body.AddComponent<engine::BoxCollider>());
        body.SetActive(true);
        crowd.push_back(&target);
    }
    Place("hazards/wall_launcher", {2.f, -1.f, 0.f}, 0.f);
    Seconds(1.3f);
    ASSERT_EQ(Shots().size(), 1u);
    Hazard& gob = *Shots().front();
    Seconds(3.f); // far enough for all seven
    EXPECT_FALSE(gob.IsActive());
    for (std::size_t i = 0; i < crowd.size(); ++i)
        EXPECT_EQ(crowd[i]->CurrentHP(), crowd[i]->MaxHealth() - (i < 5 ? 3.f : 0.f)) << "monster " << i;

    // The launcher's next use takes the same gob, which flies its whole way again.
    Spawner().ReleaseAllChildHazards();
    Place("hazards/wall_launcher", {0.f, 4.f, 0.f}, 0.f);
    Seconds(1.3f);
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_EQ(Shots().front(), &gob);
    Seconds(Room().width / 6.f - 0.5f);
    EXPECT_TRUE(gob.IsActive());
}

TEST_F(LauncherTest, PressurePlate_FiresOncePerPressAndRestsUntilItsCooldownAndFeedbackHaveRun) {
    // Monsters press plates too: this room has none.
    world.Scenes().ActiveScene().FindRoot("Dungeon")->FindChild("Enemies")->SetActive(false);
    Hazard& pair = Place("hazards/plate_launcher", {-4.f, -1.f, 0.f}, 0.f);
    auto& plate = *Part(pair, "Plate").GetComponent<PressurePlate>();
    EXPECT_NEAR(Part(pair, "Plate").Transform().Position().x, -4.f, 1e-4f); // the plate stays put
    EXPECT_NEAR(Part(pair, "Mount").Transform().Position().x, Room().x, 1e-4f);
    Seconds(2.f);
    EXPECT_TRUE(Shots().empty()); // a plate's launcher waits for a foot

    const auto step = Foot();
    step(true);
    EXPECT_FALSE(plate.Enabled()); // resting
    step(false);
    Seconds(1.2f);
    EXPECT_EQ(Shots().size(), 1u);
    step(true); // within the rest: nothing
    step(false);
    Seconds(1.5f);
    EXPECT_EQ(Shots().size(), 1u);

    // Ready 5 s after the press, once the feedback has also played its rise (0.25 s).
    int frames = 0;
    EXPECT_TRUE(FramesUntil([&] { return ++frames, plate.Enabled(); }, 300));
    EXPECT_GE(frames, static_cast<int>((5.f + 0.25f - 3.1f) * 60.f) - 2);
    step(true);
    step(false);
    Seconds(1.3f);
    EXPECT_EQ(Shots().size(), 2u);
}

TEST_F(LauncherTest, PressurePlate_ReleasedDuringItsRestIsReadyWhenReusedAndRestsAnewOnItsOwnTime) {
    world.Scenes().ActiveScene().FindRoot("Dungeon")->FindChild("Enemies")->SetActive(false);
    Hazard& pair = Place("hazards/plate_launcher", {-4.f, -1.f, 0.f}, 0.f);
    auto& plate = *Part(pair, "Plate").GetComponent<PressurePlate>();
    const auto step = Foot();
    step(true);
    step(false);
    ASSERT_FALSE(plate.Enabled());
    Seconds(1.f);
    Spawner().ReleaseAllChildHazards();
    Hazard& again = Place("hazards/plate_launcher", {-4.f, -1.f, 0.f}, 0.f);
    ASSERT_EQ(&again, &pair);
    EXPECT_TRUE(plate.Enabled()) << "a plate used again is ready at once";

    // Pressed again 2 s after the first press: the first rest's end (5.25 s after it) does not
    // wake the plate early; its own rest does, 5.25 s after the second press.
    Seconds(0.8f);
    step(true);
    step(false);
    ASSERT_FALSE(plate.Enabled());
    Seconds(3.6f); // 5.8 s after the first press
    EXPECT_FALSE(plate.Enabled());
    Seconds(1.6f); // 5.4 s after the second press
    EXPECT_TRUE(plate.Enabled());
}

// The grotto's aimed strike shares the launchers' room: a hazard of the pool that lands, hurts for
// a moment and gives itself back.
TEST_F(LauncherTest, AimedStrike_LandsWhenItsLeadIsUpHurtsBrieflyAndGivesItselfBack) {
    EXPECT_FLOAT_EQ(
        HazardSpawner::GetHazardImpactLeadTime(engine::TemplateRef<Hazard>(Named("hazards/salt_spike"))),
        0.45f);
    Hazard& strike = Place("hazards/salt_spike", {2.f, -1.f, 0.f}, 0.f);
    const engine::SceneObject& hurt = Part(strike, "Hurt");
    Seconds(0.4f);
    EXPECT_FALSE(hurt.ActiveSelf()) << "still falling";
    Seconds(0.1f);
    EXPECT_TRUE(hurt.ActiveSelf());
    Seconds(0.3f);
    EXPECT_FALSE(hurt.ActiveSelf());
    EXPECT_TRUE(strike.IsActive());
    Seconds(0.4f);
    EXPECT_FALSE(strike.IsActive());

    // Released as it lands and used again: it falls anew and lives its own full time.
    Hazard& first = Place("hazards/salt_spike", {2.f, -1.f, 0.f}, 0.f);
    ASSERT_EQ(&first, &strike);
    Seconds(0.6f);
    ASSERT_TRUE(hurt.ActiveSelf());
    strike.Release();
    Hazard& again = Place("hazards/salt_spike", {-3.f, 2.f, 0.f}, 0.f);
    ASSERT_EQ(&again, &strike);
    EXPECT_FALSE(hurt.ActiveSelf());
    Seconds(0.7f); // past the earlier use's end
    EXPECT_TRUE(strike.IsActive());
    Seconds(0.5f);
    EXPECT_FALSE(strike.IsActive());
}

} // namespace

// The warnings share the launchers' room too: one shown as the cook takes the door outlasts the
// transition's cover by its own length, and must not stand in the next room.
TEST_F(LauncherTest, Warning_ShownAsTheCookTakesTheDoorIsGoneWhenTheNextRoomShowsAndLivesAnewWhenReused) {
    game::effects::VFXPool& effects = *game::effects::VFXPool::Instance();
    const auto pool = [&](const char* name) {
        return effects[engine::TemplateRef<game::effects::VFX>(Named(name))];
    };
    std::vector<game::effects::VFX*> warnings;
    for (const char* name : {"hazards/goo_telegraph", "hazards/plant_telegraph"})
        warnings.push_back(&pool(name).Get(Vector3(2.f, -1.f, 0.f)));

    game::flow::RunManager& run = *game::flow::RunManager::Instance();
    game::flow::RunManagerProbe::EnterDoor(run);
    Seconds(0.2f);
    for (const game::effects::VFX* warning : warnings)
        EXPECT_TRUE(warning->IsActive()) << "still warning as the screen darkens";
    ASSERT_TRUE(FramesUntil([&] { return !run.IsTransitioningRoom(); }));
    EXPECT_EQ(run.CurrentLevelIndex(), 1);
    for (const game::effects::VFX* warning : warnings)
        EXPECT_FALSE(warning->IsActive()) << warning->Object().Name();

    // Taken again, a warning shows for its own full 1.2 s.
    game::effects::VFX& again = pool("hazards/goo_telegraph").Get(Vector3(2.f, -1.f, 0.f));
    ASSERT_EQ(&again, warnings.front());
    Seconds(1.1f);
    EXPECT_TRUE(again.IsActive());
    Seconds(0.2f);
    EXPECT_FALSE(again.IsActive());
}
