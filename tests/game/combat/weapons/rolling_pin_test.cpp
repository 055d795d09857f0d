// The game's own rolling pin, thrown across a room walled as the dungeon's are.
#include <algorithm>
#include <vector>

#include <support/game_content.h>
#include <support/stat_setter.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/core/paths.h>
#include <engine/core/time.h>
#include <engine/input/input_system.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_colliders.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/sorting_layer.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/weapons/chain_lightning_on_hit.h>
#include <game/combat/weapons/projectile_spawner.h>
#include <game/combat/weapons/rolling_pin_projectile.h>
#include <game/combat/weapons/rolling_pin_thrower.h>
#include <game/flow/input/input_types.h>
#include <game/flow/stats/player_stats_manager.h>

namespace {

using game::combat::DamageableMono;
using game::combat::RollingPinProjectile;
using game::combat::RollingPinThrower;

class RollingPinTest : public testing_support::WorldTest {
protected:
    RollingPinTest() {
        engine::ContentErrors layerErrors;
        engine::SortingLayers::Load(engine::Paths::ContentFolder() / "sorting_layers.yaml", layerErrors);
        EXPECT_TRUE(layerErrors.IsEmpty()) << layerErrors.Text();
        game::flow::RegisterInputComposites(engine::InputSystem::Current());
        const engine::ContentErrors errors = library.Load(engine::Paths::ContentFolder());
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();

        // The room: its walls round the floor (x -17.5..17.5, y -7.725..7.725), the pool, the lookup,
        // the stats and a thrower for the kills to recharge.
        engine::Instantiate(*library.FindTemplate("rooms/walls"));
        engine::SceneObject& managers = engine::SceneObject::Create("managers");
        stats = &managers.AddComponent<game::flow::PlayerStatsManager>();
        managers.AddComponent<game::combat::ColliderDamageableLookup>();
        pool = &managers.AddComponent<game::combat::ProjectileSpawner>();
        thrower = &managers.AddComponent<RollingPinThrower>();

        SetStat("weapon.rollingPinUnlocked", 1.f);
        SetStat("weapon.rollingPinCooldown", 4.f);
        SetStat("weapon.baseDamage", 10.f);
        SetStat("weapon.rollingPinDamageMultiplier", 1.f);
        SetStat("weapon.rollingPinProjectileSpeed", 10.f);
        SetStat("weapon.rollingPinStartSize", 1.f);
        SetStat("weapon.rollingPinBounces", 2.f);
        SetStat("weapon.rollingPinBounceSpeedMultiplier", 1.5f);
        SetStat("weapon.rollingPinAdditionalSizePercentOnKill", 0.25f);
        SetStat("weapon.rechargeOnRollingPinKill", 0.5f);
    }

    void SetStat(const char* path, float value) {
        testing_support::SetStat(*stats, path, static_cast<double>(value));
    }

    /// A pin drawn from the pool at the position and thrown; it records its wall meetings.
    RollingPinProjectile& Throw(engine::Vector2 from, engine::Vector2 direction) {
        auto& pin =
            static_cast<RollingPinProjectile&>((*pool)[engine::TemplateRef<game::combat::Projectile>(
                                                           *library.FindTemplate("weapons/rolling_pin"))]
                                                   .Get(from));
        // A pin drawn again is the same object: it is listened to once.
        if (std::ranges::find(heardPins, &pin) == heardPins.end()) {
            heardPins.push_back(&pin);
            pin.OnProjectileHitTerrain().Add(pin, [this] { ++wallMeetings; });
            pin.OnRollingPinExpired().Add(pin, [this] { ++expiries; });
        }
        pin.Launch(direction);
        return pin;
    }

    /// A target on the enemies' layer with a solid collider of radius 0.4.
    DamageableMono& Target(engine::Vector2 position, float health) {
        engine::SceneObject& object = engine::SceneObject::Create("target");
        object.SetActive(false);
        object.SetLayer(2);
        object.Transform().SetPosition(engine::Vector3(position, 0.f));
        auto& collider = object.AddComponent<engine::CircleCollider>();
        collider.SetRadius(0.4f);
        auto& target = object.AddComponent<DamageableMono>();
        target.SetMainCollider(&collider);
        target.SetMaxHealth(health);
        object.SetActive(true);
        return target;
    }

    static float X(const RollingPinProjectile& pin) { return pin.Transform().Position().x; }

    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, game_testing::GameRegistry());
    game::flow::PlayerStatsManager* stats = nullptr;
    game::combat::ProjectileSpawner* pool = nullptr;
    RollingPinThrower* thrower = nullptr;
    std::vector<RollingPinProjectile*> heardPins;
    int wallMeetings = 0;
    int expiries = 0;
};

TEST_F(RollingPinTest, RollingPin_RollsThroughAKillBouncesFasterOffEachWallAndCrashesOnTheLast) {
    DamageableMono& victim = Target({13.f, 0.f}, 5.f);
    ASSERT_TRUE(thrower->TryFire({1.f, 0.f}));
    const float thrownAt = engine::Time::GameTime();
    RollingPinProjectile& pin = Throw({10.f, 0.f}, {1.f, 0.f});

    // It rolls through the kill: the thrower gets half a second back and the pin grows.
    ASSERT_TRUE(FramesUntil([&] { return victim.CurrentHP() <= 0.f; }, 60));
    EXPECT_TRUE(pin.IsActive());
    EXPECT_FLOAT_EQ(pin.CurrentSizeMultiplier(), 1.25f);
    EXPECT_NEAR(thrower->CooldownPercent(), (engine::Time::GameTime() - thrownAt + 0.5f) / 4.f, 1e-4f);

    // Off the right wall, back to the left at 1.5 times the speed, flush with the wall.
    ASSERT_TRUE(FramesUntil([&] { return wallMeetings == 1; }, 60));
    EXPECT_LT(pin.Direction().x, -0.99f);
    EXPECT_FLOAT_EQ(pin.CurrentBounceSpeed(), 15.f);
    EXPECT_NEAR(pin.Body()->Velocity().x, -15.f, 1e-3f);
    EXPECT_EQ(pin.BouncesLeft(), 1u);
    EXPECT_LT(X(pin), 17.5f);
    EXPECT_GT(X(pin), 16.5f);

    // Off the left wall at twice the speed; the right wall then ends it with its crash.
    ASSERT_TRUE(FramesUntil([&] { return wallMeetings == 2; }, 200));
    EXPECT_GT(pin.Direction().x, 0.99f);
    EXPECT_FLOAT_EQ(pin.CurrentBounceSpeed(), 20.f);
    EXPECT_GT(X(pin), -17.5f);
    ASSERT_TRUE(FramesUntil([&] { return pin.IsCrashing(); }, 200));
    EXPECT_EQ(wallMeetings, 3);
    EXPECT_EQ(pin.Body()->Velocity(), engine::Vector2(0.f));
    EXPECT_FALSE(pin.DamageEnemies());
    EXPECT_FALSE(pin.Object().FindChild("Scaling/Sprite")->GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(pin.Object().FindChild("Crash")->ActiveSelf());

    // Back to the pool once the splinters have settled.
    const float crashedAt = engine::Time::GameTime();
    ASSERT_TRUE(FramesUntil([&] { return !pin.IsActive(); }, 120));
    EXPECT_GT(engine::Time::GameTime() - crashedAt, 0.3f);
}

TEST_F(RollingPinTest, RollingPin_ThrownAtAWallCloseByBouncesAtOnceDespiteTheLaunchGrace) {
    RollingPinProjectile& pin = Throw({16.9f, 0.f}, {1.f, 0.f});
    const float thrownAt = engine::Time::GameTime();
    ASSERT_TRUE(FramesUntil([&] { return wallMeetings == 1; }, 10));
    EXPECT_LT(engine::Time::GameTime() - thrownAt, 0.08f);
    EXPECT_LT(pin.Direction().x, -0.99f);
}

TEST_F(RollingPinTest, RollingPin_HitsATargetOncePerBounce) {
    DamageableMono& target = Target({12.f, 0.f}, 100.f);
    RollingPinProjectile& pin = Throw({10.f, 0.f}, {1.f, 0.f});
    ASSERT_TRUE(FramesUntil([&] { return X(pin) > 13.f; }, 60));
    EXPECT_EQ(target.CurrentHP(), 90.f);

    // Met again before the wall, it is passed by.
    target.Transform().SetPosition({15.5f, 0.f, 0.f});
    ASSERT_TRUE(FramesUntil([&] { return wallMeetings == 1; }, 60));
    EXPECT_EQ(target.CurrentHP(), 90.f);
    // After the bounce it is hit again on the way back.
    ASSERT_TRUE(FramesUntil([&] { return X(pin) < 14.f; }, 60));
    EXPECT_EQ(target.CurrentHP(), 80.f);
}

TEST_F(RollingPinTest, RollingPin_ItsHitsSetOffChainLightning) {
    SetStat("weapon.lightningUnlocked", 1.f);
    SetStat("weapon.lightningProcChance", 1.f);
    SetStat("weapon.lightningChains", 1.f);
    SetStat("weapon.lightningDamageMultiplier", 0.5f);
    game::combat::ChainLightningOnHit::SetLightningProcProgress(0.f);
    DamageableMono& hit = Target({12.f, 0.f}, 100.f);
    DamageableMono& aside = Target({13.f, 3.f}, 100.f); // off the pin's way
    RollingPinProjectile& pin = Throw({10.f, 0.f}, {1.f, 0.f});
    ASSERT_TRUE(FramesUntil([&] { return hit.CurrentHP() < 100.f; }, 30));
    Frames(10);
    EXPECT_EQ(hit.CurrentHP(), 100.f - 10.f - 5.f);
    EXPECT_EQ(aside.CurrentHP(), 95.f);
    EXPECT_TRUE(pin.IsActive());
}

TEST_F(RollingPinTest, RollingPin_ExpiresWhenItHasShrunkAwayOrGrownTooOld) {
    struct Case {
        float duration;
        float speed;
        float lifetime;
    };
    // It loses its start size over the duration and goes at 0.1; without a duration it lasts 10 s.
    for (const Case& c : {Case{1.f, 2.f, 0.9f}, Case{2.f, 1.f, 1.8f}, Case{0.f, 0.f, 10.f}}) {
        SetStat("weapon.rollingPinDuration", c.duration);
        SetStat("weapon.rollingPinProjectileSpeed", c.speed);
        expiries = 0;
        RollingPinProjectile& pin = Throw({0.f, 0.f}, {0.f, 1.f});
        const float thrownAt = engine::Time::GameTime();
        ASSERT_TRUE(FramesUntil([&] { return !pin.IsActive(); }, 700)) << c.duration;
        EXPECT_NEAR(engine::Time::GameTime() - thrownAt, c.lifetime, 0.05f) << c.duration;
        EXPECT_EQ(expiries, 1) << c.duration;
        EXPECT_EQ(wallMeetings, 0) << c.duration;
    }
}

TEST_F(RollingPinTest, RollingPin_ReleasedMidFlightOrMidCrashComesBackAsNew) {
    SetStat("weapon.rollingPinBounces", 1.f);
    DamageableMono& target = Target({12.f, 0.f}, 100.f);
    RollingPinProjectile& pin = Throw({10.f, 0.f}, {1.f, 0.f});
    engine::SceneObject& scaling = *pin.Object().FindChild("Scaling");
    const engine::Vector3 baseScale = scaling.Transform().LocalScale();
    ASSERT_TRUE(FramesUntil([&] { return wallMeetings == 1; }, 60));
    ASSERT_EQ(target.CurrentHP(), 90.f);

    // Released on its way back, before it crosses the target again.
    pin.Object().SetActive(false);
    EXPECT_FALSE(pin.IsInitialized());
    EXPECT_EQ(pin.CurrentSizeMultiplier(), 1.f);
    EXPECT_EQ(pin.Body()->Velocity(), engine::Vector2(0.f));
    Frame();

    // Drawn again, it is the same pin with the room's numbers and an empty hit list.
    RollingPinProjectile& again = Throw({10.f, 0.f}, {1.f, 0.f});
    ASSERT_EQ(&again, &pin);
    EXPECT_EQ(again.BouncesLeft(), 1u);
    EXPECT_FLOAT_EQ(again.CurrentBounceSpeed(), 10.f);
    ASSERT_TRUE(FramesUntil([&] { return X(again) > 13.f; }, 60));
    EXPECT_EQ(target.CurrentHP(), 80.f);

    // Released in the middle of its crash, it flies whole again.
    ASSERT_TRUE(FramesUntil([&] { return again.IsCrashing(); }, 300));
    again.Object().SetActive(false);
    Frame();
    RollingPinProjectile& third = Throw({0.f, 0.f}, {0.f, 1.f});
    ASSERT_EQ(&third, &pin);
    EXPECT_FALSE(third.IsCrashing());
    EXPECT_TRUE(third.DamageEnemies());
    EXPECT_EQ(scaling.Transform().LocalScale(), baseScale);
    EXPECT_TRUE(
        third.Object().FindChild("Scaling/Sprite")->GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(
        third.Object().FindChild("Scaling/Solid")->GetComponent<engine::CapsuleCollider>()->Enabled());
    EXPECT_FALSE(third.Object().FindChild("Crash")->ActiveSelf());
    EXPECT_TRUE(third.Object().FindChild("Dust")->GetComponent<engine::ParticleSystem>()->IsPlaying());
    Frames(5);
    EXPECT_GT(third.Transform().Position().y, 0.5f);
}

} // namespace
