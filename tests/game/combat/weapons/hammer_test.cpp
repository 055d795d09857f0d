// The hammer: the game's own hammer template in flight, on landing, bouncing on
// and put away mid-flight; the cook's launcher with the healthiest target in
// reach; the aimed launcher with a mouse and with a stick.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game_content_arena.h"
#include "weapons_fixture.h"
#include <support/game_content.h>

#include <engine/core/paths.h>
#include <engine/core/time.h>
#include <engine/input/input_system.h>
#include <engine/physics/shape_colliders.h>
#include <engine/render/camera.h>
#include <engine/render/sorting_layer.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/weapon_damage_tracker.h>
#include <game/combat/weapons/arc_aoe_projectile.h>
#include <game/combat/weapons/projectile_spawner.h>
#include <game/combat/weapons/target_weapon_cursor.h>
#include <game/combat/weapons/target_weapon_random.h>
#include <game/effects/camera_shaker.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/binders/disable_on_round_over.h>
#include <game/flow/game_manager.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/input/input_types.h>

namespace {

using game::combat::ArcAoEProjectile;
using game::combat::DamageableMono;
using game::combat::Projectile;
using game::combat::WeaponDamageSource;
using game::combat::WeaponDamageTracker;

/// The game's content with the hammer unlocked: 10 damage a landing within 1.5.
class HammerTest : public weapons_test::GameContentArena {
protected:
    static constexpr float FLIGHT = 0.4f; // the template's arc
    static constexpr float FADE = 0.35f;  // and fade

    HammerTest() {
        SetStat("weapon.hammerUnlocked", 1.f);
        SetStat("weapon.hammerFireRate", 2.f);
        SetStat("weapon.hammerAoESize", 1.5f);
        SetStat("weapon.baseDamage", 10.f);
        SetStat("weapon.hammerDamageMultiplier", 1.f);
    }

    ArcAoEProjectile& Hammer(engine::Vector2 at = {0.f, 0.f}) {
        return Draw<ArcAoEProjectile>("weapons/hammer", at);
    }

    int ActiveHammers() {
        int active = 0;
        const engine::SceneObject& pool = spawner->Object();
        for (std::size_t i = 0; i < pool.ChildCount(); ++i) {
            const engine::SceneObject& child = pool.Child(i);
            if (child.ActiveSelf() && child.GetComponent<ArcAoEProjectile>()) ++active;
        }
        return active;
    }
};

TEST_F(HammerTest, Hammer_FliesToItsPointHitsEverythingReachingIntoItsCircleOnceAndGoesBackAfterItsFade) {
    DamageableMono& centre = Target({4.f, 0.f});
    // Its centre is 2 from the landing but its edge 1.4: hit.
    DamageableMono& edge = Target({6.f, 0.f}, 0.6f);
    DamageableMono& outside = Target({4.f, 2.2f}, 0.6f); // its edge 1.6 away
    // A second collider of the centre target, also in reach: still one hit.
    engine::SceneObject& extra = Object("Extra");
    extra.SetLayer(2);
    extra.Transform().SetPosition({3.f, 0.f, 0.f});
    game::combat::ColliderDamageableLookup::Instance()->TryRegisterCollider(
        extra.AddComponent<engine::CircleCollider>(), centre);
    Frame();

    engine::SceneObject& view = Object("Camera");
    const engine::Camera& camera = view.AddComponent<engine::Camera>();
    view.AddComponent<game::effects::CameraShaker>();

    ArcAoEProjectile& hammer = Hammer();
    int launches = 0, landings = 0, hits = 0;
    hammer.OnLaunchProjectile().Add(hammer, [&launches] { ++launches; });
    hammer.OnProjectileHitTerrain().Add(hammer, [&landings] { ++landings; });
    hammer.OnProjectileHit().Add(hammer, [&hits](game::combat::IDamageable&) { ++hits; });
    hammer.LaunchToPosition({4.f, 0.f});
    EXPECT_EQ(launches, 1);

    Seconds(FLIGHT * 0.5f);
    EXPECT_EQ(centre.CurrentHP(), 40.f); // still in the air, above its path
    EXPECT_GT(hammer.Transform().Position().y, 1.f);
    EXPECT_GT(hammer.Transform().LocalScale().x, 0.f);

    Seconds(FLIGHT * 0.5f + 0.05f);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(centre.CurrentHP(), 30.f);
    EXPECT_EQ(edge.CurrentHP(), 30.f);
    EXPECT_EQ(outside.CurrentHP(), 40.f);
    EXPECT_EQ(hits, 0); // so no lightning from a hammer
    EXPECT_FLOAT_EQ(
        WeaponDamageTracker::Instance()->CurrentRunBreakdown().GetDamage(WeaponDamageSource::Hammer), 20.f);
    EXPECT_NEAR(hammer.Transform().Position().x, 4.f, 1e-4f);
    EXPECT_TRUE(hammer.IsActive()); // fading where it landed
    // The slam jolts the screen.
    float shake = 0.f;
    for (int frame = 0; frame < 4; ++frame, Frame())
        shake = std::max(shake, std::hypot(camera.ShakeOffset().x, camera.ShakeOffset().y));
    EXPECT_GT(shake, 0.f);

    Seconds(FADE + 0.05f);
    EXPECT_FALSE(hammer.IsActive());
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(centre.CurrentHP(), 30.f);
}

TEST_F(HammerTest, Hammer_ThrownLeftIsMirroredAndTurnsTheOtherWay) {
    struct Case {
        float toX;
        float side;
    };
    for (const Case c : {Case{3.f, 1.f}, Case{-3.f, -1.f}, Case{0.f, 1.f}}) {
        ArcAoEProjectile& hammer = Hammer();
        hammer.LaunchToPosition({c.toX, 2.f});
        const engine::Transform& visual = hammer.Object().FindChild("Visual")->Transform();
        Frame();
        // The start of its turn: counter-clockwise to the right, clockwise to the left.
        const float turned = visual.LocalEulerAngles().z;
        EXPECT_EQ(turned > 0.f && turned < 180.f, c.side > 0.f) << c.toX << " " << turned;
        Seconds(FLIGHT * 0.5f);
        // Mid-flight it has grown but not to its full size.
        EXPECT_GT(hammer.Transform().LocalScale().x * c.side, 0.f) << c.toX;
        EXPECT_LT(hammer.Transform().LocalScale().y, 1.f) << c.toX;
        Seconds(FLIGHT * 0.5f + 0.05f);
        EXPECT_FLOAT_EQ(hammer.Transform().LocalScale().x, c.side) << c.toX;
        Seconds(FADE + 0.05f);
        ASSERT_FALSE(hammer.IsActive()) << c.toX;
    }
}

TEST_F(HammerTest, Hammer_PutAwayMidFlightLandsNowhereAndItsNextThrowRunsWhole) {
    DamageableMono& first = Target({4.f, 0.f});
    DamageableMono& second = Target({-4.f, 0.f});
    Frame();
    ArcAoEProjectile& hammer = Hammer();
    hammer.LaunchToPosition({4.f, 0.f});
    Seconds(FLIGHT * 0.5f);
    hammer.SetIsActive(false); // the pool takes it back

    ArcAoEProjectile& again = Hammer();
    ASSERT_EQ(&again, &hammer);
    again.LaunchToPosition({-4.f, 0.f});
    EXPECT_FLOAT_EQ(again.Transform().LocalScale().y, 0.f); // thrown anew: grows from nothing
    // Past the moment the first throw would have landed.
    Seconds(FLIGHT + 0.05f);
    EXPECT_EQ(first.CurrentHP(), 40.f);
    EXPECT_EQ(second.CurrentHP(), 30.f);
    EXPECT_TRUE(again.IsActive());
    Seconds(FADE * 0.5f);
    EXPECT_TRUE(again.IsActive()); // fading, as long as its own fade lasts
    Seconds(FADE * 0.5f + 0.05f);
    EXPECT_FALSE(again.IsActive());
    EXPECT_EQ(first.CurrentHP(), 40.f);
    EXPECT_EQ(second.CurrentHP(), 30.f);
}

TEST_F(HammerTest, Hammer_BouncesOnToTheHealthiestTargetNearTheLandingWhileItsChanceHolds) {
    struct Case {
        float chance;
        float secondHealth;
    };
    // With a chance of 1 the hammers bounce between the two until both are gone; the third is
    // never within reach of a landing.
    for (const Case c : {Case{0.f, 40.f}, Case{1.f, 0.f}}) {
        SetStat("weapon.hammerProcChance", c.chance);
        DamageableMono& first = Target({4.f, 0.f});
        DamageableMono& second = Target({7.f, 0.f});
        DamageableMono& far = Target({13.f, 0.f});
        Frame();
        Hammer().LaunchToPosition({4.f, 0.f});
        ASSERT_TRUE(FramesUntil([&] { return ActiveHammers() == 0; }, 900)) << c.chance;
        EXPECT_EQ(first.CurrentHP(), c.chance > 0.f ? 0.f : 30.f) << c.chance;
        EXPECT_EQ(second.CurrentHP(), c.secondHealth) << c.chance;
        EXPECT_EQ(far.CurrentHP(), 40.f) << c.chance;
        for (DamageableMono* target : {&first, &second, &far})
            engine::Destroy(target->Object());
        Frame();
    }
}

TEST_F(HammerTest, Hammer_TheCooksLauncherThrowsAtTheHealthiestTargetInReachOncePerInterval) {
    // The cook's own launcher, taken out of an inactive cook so that only it comes to life.
    engine::SceneObject& holder = Object("Holder");
    holder.SetActive(false);
    engine::SceneObject& cook = engine::Instantiate(*library.FindTemplate("player/cook"),
                                                    engine::Placement::Under(holder.Transform()));
    ASSERT_NE(cook.GetComponent<game::flow::DisableOnRoundOver>(), nullptr);
    engine::SceneObject* launcherObject = cook.FindChild("Hammer");
    ASSERT_NE(launcherObject, nullptr);
    launcherObject->SetParent(nullptr, false);
    launcherObject->Transform().SetLocalPosition({0.f, 0.f, 0.f});
    auto& launcher = *launcherObject->GetComponent<game::combat::TargetWeaponRandom>();
    int throws = 0;
    launcherObject->GetComponent<game::combat::SpawnProjectileOnFire>()->OnProjectileFired().Add(
        launcher, [&throws](Projectile&) { ++throws; });

    DamageableMono& beyond = Target({6.f, 0.f}); // its edge 5.5 away
    Seconds(1.f);
    EXPECT_EQ(throws, 0);
    EXPECT_GT(launcher.CurrentTimer(), 0.5f); // runs on, to throw as soon as someone comes near

    DamageableMono& weak = Target({2.f, 0.f}, 0.5f, 10.f);
    DamageableMono& strong = Target({-3.f, 0.f});
    Seconds(0.03f);
    EXPECT_EQ(throws, 1);
    EXPECT_LT(launcher.CurrentTimer(), 0.05f);
    Seconds(FLIGHT + 0.05f);
    EXPECT_EQ(strong.CurrentHP(), 30.f);
    EXPECT_EQ(weak.CurrentHP(), 10.f);
    EXPECT_EQ(beyond.CurrentHP(), 40.f);

    Seconds(1.f); // two more intervals of 0.5 s
    EXPECT_EQ(throws, 3);

    SetStat("weapon.hammerUnlocked", 0.f);
    Seconds(1.f);
    EXPECT_EQ(throws, 3);
    EXPECT_EQ(launcher.CurrentTimer(), 0.f);
    SetStat("weapon.hammerUnlocked", 1.f);
    SetStat("weapon.hammerFireRate", 0.f);
    Seconds(1.f);
    EXPECT_EQ(throws, 3);
    EXPECT_EQ(launcher.CurrentTimer(), 0.f);
    EXPECT_TRUE(std::isinf(launcher.TotalTime()));
}

/// The aimed launcher of the weapons fixture, with an input hub and a camera.
class HammerCursorTest : public weapons_test::WeaponsTest {
protected:
    HammerCursorTest() {
        SetStat("weapon.hammerUnlocked", 1.f);
        SetStat("weapon.hammerFireRate", 2.f);
        SetStat("weapon.hammerAoESize", 1.f);
        Spawn("camera");
    }

    /// Where each hammer thrown is headed: the point it lands on.
    std::vector<engine::Vector2> Landings(game::combat::TargetWeaponCursor& launcher, float seconds) {
        std::vector<engine::Vector2> landings;
        auto* fire = launcher.Object().GetComponent<game::combat::SpawnProjectileOnFire>();
        std::vector<engine::Ref<Projectile>> thrown;
        auto* sink = &thrown;
        fire->OnProjectileFired().Add(launcher, [sink](Projectile& p) { sink->emplace_back(&p); });
        const float end = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < end)
            Frame();
        fire->OnProjectileFired().RemoveAll(launcher);
        for (const engine::Ref<Projectile>& p : thrown) {
            const engine::Vector3 at = p.Get().Transform().Position();
            landings.emplace_back(at.x, at.y);
        }
        return landings;
    }
};

TEST_F(HammerCursorTest, HammerCursor_AMouseThrowsAtItsPointAndAStickFiveUnitsAlongItsLastDirection) {
    game::flow::InputListener& hub = *Spawn("hub").GetComponent<game::flow::InputListener>();
    auto& launcher = *Spawn("hammer_cursor", {1.f, 1.f}).GetComponent<game::combat::TargetWeaponCursor>();
    Frame();

    // A pointer on the screen: the hammer lands where the camera sees that pixel.
    const engine::Vector2 pixel{900.f, 500.f};
    launcher.CacheScreen(pixel);
    const engine::Vector2 aimed = engine::Camera::Main()->ScreenToWorldPoint(pixel);
    // Thrown at 0.5 s; each lands 0.25 s later.
    std::vector<engine::Vector2> landed = Landings(launcher, 0.8f);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_NEAR(landed[0].x, aimed.x, 1e-3f);
    EXPECT_NEAR(landed[0].y, aimed.y, 1e-3f);

    // A stick up, then let go: both throws land 5 units above the launcher.
    hub.ExternalAim({0.f, 1.f});
    landed = Landings(launcher, 0.5f);
    hub.ExternalAim({0.f, 0.f});
    const std::vector<engine::Vector2> afterRelease = Landings(launcher, 0.6f);
    landed.insert(landed.end(), afterRelease.begin(), afterRelease.end());
    ASSERT_EQ(landed.size(), 2u);
    for (const engine::Vector2 at : landed) {
        EXPECT_NEAR(at.x, 1.f, 1e-3f);
        EXPECT_NEAR(at.y, 6.f, 1e-3f);
    }
}

} // namespace

// A run that ends with a hammer in the air (its screen closes: the return to the kitchen) puts
// the hammer back in the pool; before, it stayed out, one more every such run.
TEST_F(HammerTest, Hammer_InTheAirAsTheRunsScreenClosesGoesBackToThePool) {
    engine::SceneObject& manager = Object("GameManager");
    game::flow::GameManager& game = manager.AddComponent<game::flow::GameManager>();
    game.StartRound();
    Frame();
    ArcAoEProjectile& hammer = Hammer();
    hammer.LaunchToPosition({4.f, 0.f});
    Seconds(FLIGHT * 0.5f);
    ASSERT_EQ(ActiveHammers(), 1);
    game.ReturnToKitchen();
    Frame();
    EXPECT_EQ(ActiveHammers(), 0);
    EXPECT_FALSE(hammer.IsActive());
    // Drawn again, it flies its whole flight.
    ArcAoEProjectile& again = Hammer();
    game.StartRound();
    again.LaunchToPosition({4.f, 0.f});
    Seconds(FLIGHT + 0.05f);
    EXPECT_TRUE(again.IsActive());
    Seconds(FADE + 0.05f);
    EXPECT_FALSE(again.IsActive());
}
