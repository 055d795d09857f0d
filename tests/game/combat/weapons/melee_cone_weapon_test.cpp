/*
 * Checks which targets a cone weapon picks, when it throws at them and how its visuals track its
 * stats. Tests change stats or place targets, then step frames or call the weapon directly and
 * read the outcome. The fixture's listeners count started attacks and store the game time of each
 * throw, so the list gives both the number of knives and the gaps between them. Stat changes reach
 * the visuals without a frame in between.
 */
#include <vector>

#include "weapons_fixture.h"

#include <engine/core/time.h>
#include <engine/physics/shape_colliders.h>
#include <game/combat/buffs/adrenaline_boost_manager.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/weapons/cone_weapon_visual_controller.h>
#include <game/combat/weapons/melee_cone_weapon.h>

namespace {

using game::combat::DamageableMono;
using game::combat::MeleeConeWeapon;

/// Stays enabled and registered at 0 health, so only the health rule can turn it away.
class Undying : public DamageableMono {
protected:
    void Die() override {}
};

class MeleeConeWeaponTest : public weapons_test::WeaponsTest {
protected:
    MeleeConeWeaponTest()
        : weapon(*Spawn("cone").GetComponent<MeleeConeWeapon>()) {
        weapon.OnAttackStarted().Add(weapon, [this] { ++attacks; });
        weapon.OnSingleThrow().Add(weapon, [this] { throws.push_back(engine::Time::GameTime()); });
    }

    /// A bare circle collider on the enemies' layer, for the cone test alone.
    engine::CircleCollider& Circle(engine::Vector2 position, float radius) {
        engine::SceneObject& object = Object("Circle");
        object.SetLayer(2);
        object.Transform().SetPosition(engine::Vector3(position, 0.f));
        auto& circle = object.AddComponent<engine::CircleCollider>();
        circle.SetRadius(radius);
        return circle;
    }

    MeleeConeWeapon& weapon;
    int attacks = 0;
    std::vector<float> throws;
};

// The nearest edge decides, not the centre: at 4.2 with radius 0.1 the circle begins at 4.1,
// inside 4.12, while at 4.3 it begins at 4.2 and misses. The point (2, 1.4) lies at about 35
// degrees, some 0.17 from the cone's side, so radius 0.1 falls short and 0.4 crosses. The last
// case sits almost on the apex, where there is hardly any direction to measure.
TEST_F(MeleeConeWeaponTest, MeleeCone_ACircleCountsAsSoonAsAnyPartReachesIn) {
    struct Case {
        engine::Vector2 centre;
        float radius;
        bool inside;
    };
    // Range 4 x 1.03 = 4.12; half opening 30 x 1.03 = 30.9 degrees about +x.
    for (const Case& c :
         {Case{{4.1f, 0.f}, 0.1f, true}, Case{{4.3f, 0.f}, 0.1f, false}, Case{{4.2f, 0.f}, 0.1f, true},
          Case{{2.f, 1.4f}, 0.1f, false}, Case{{2.f, 1.4f}, 0.4f, true}, Case{{-2.f, 0.f}, 0.3f, false},
          Case{{0.00005f, 0.f}, 0.f, true}}) {
        EXPECT_EQ(weapon.IsInCone(Circle(c.centre, c.radius), 1.f), c.inside)
            << c.centre.x << ", " << c.centre.y;
    }
    // The product is about 360.09, so even a circle straight behind counts; the angle stat leaves
    // the range alone.
    SetStat("weapon.meleeAngle", 349.6f); // x 1.03 is a full circle
    EXPECT_TRUE(weapon.IsInCone(Circle({-2.f, 0.f}, 0.1f), 1.f));
    EXPECT_FLOAT_EQ(weapon.EffectiveRange(), 4.12f);
}

TEST_F(MeleeConeWeaponTest, MeleeCone_WithoutAttackSpeedItNeverAttacks) {
    for (const float speed : {0.f, -1.f}) {
        SetStat("weapon.meleeAttackSpeed", speed);
        // Sixty frames are about a second, room for two attacks at the 0.5 s interval, so a count
        // of 0 shows that the speed holds them back.
        Frames(60);
        EXPECT_EQ(attacks, 0);
        EXPECT_EQ(weapon.CurrentAttackChargePercent(), 0.f);
    }
}

TEST_F(MeleeConeWeaponTest, MeleeCone_AnAttackWithoutTargetsStillStartsAndRestartsTheTimer) {
    Frames(61); // about a second: two intervals of 0.5 s
    EXPECT_EQ(attacks, 2);
    EXPECT_TRUE(throws.empty());
    // Under 0.1 of a 0.5 s interval is less than 0.05 s, about three frames, so the empty attack
    // did reset the charge.
    EXPECT_LT(weapon.CurrentAttackChargePercent(), 0.1f);
}

// Eighty percent of 0.5 s is 0.4 s. Three knives at a 0.1 s gap need 0.3 s and keep it; five would
// need 0.5 s, so the gap shrinks to 0.4 / 5 = 0.08 s.
TEST_F(MeleeConeWeaponTest, MeleeCone_TheKnivesOfOneAttackLeaveWithinEightyPercentOfTheInterval) {
    struct Case {
        int targets;
        float gap;
    };
    for (const Case& c : {Case{3, 0.1f}, Case{5, 0.08f}}) {
        std::vector<DamageableMono*> targets;
        for (int i = 0; i < c.targets; ++i)
            targets.push_back(&Target({2.f + 0.3f * static_cast<float>(i), 0.f}));
        throws.clear();
        ASSERT_TRUE(FramesUntil([&] { return static_cast<int>(throws.size()) >= c.targets; }, 120));
        for (std::size_t i = 1; i < throws.size(); ++i)
            EXPECT_NEAR(throws[i] - throws[i - 1], c.gap, 0.017f) << c.targets << " targets, knife " << i;
        // These targets must be gone before the next case, or its throws would include them; 40
        // frames outlast one interval.
        for (DamageableMono* target : targets)
            target->Object().SetActive(false);
        Frames(40);
    }
}

TEST_F(MeleeConeWeaponTest, MeleeCone_TheBurstThrowsOnceAtEveryLiveTargetAround) {
    DamageableMono& front = Target({2.f, 0.f});
    engine::SceneObject& second = Object("Second", &front.Object());
    second.SetLayer(2);
    game::combat::ColliderDamageableLookup::Instance()->TryRegisterCollider(
        second.AddComponent<engine::CircleCollider>(), front);
    DamageableMono& behind = Target({0.f, -2.5f}); // outside the cone
    engine::SceneObject& deadObject = Object("Dead");
    deadObject.SetActive(false);
    deadObject.SetLayer(2);
    deadObject.Transform().SetPosition({-1.f, 1.f, 0.f}); // outside the cone, inside the burst
    auto& dead = deadObject.AddComponent<Undying>();
    dead.SetMainCollider(&deadObject.AddComponent<engine::CircleCollider>());
    deadObject.SetActive(true);
    // The damage empties its health while Die does nothing, and the assertion below confirms that
    // a disabled component cannot explain a skipped throw.
    dead.TakeDamage(1000.f, nullptr, false);
    ASSERT_TRUE(dead.Enabled());
    Target({30.f, 0.f}); // out of reach

    Frames(2); // a scan
    // The cone's scan lists a target once per collider.
    ASSERT_EQ(weapon.Targeted().size(), 2u);
    EXPECT_EQ(weapon.Targeted()[1].TryGet(), &front);

    throws.clear();
    weapon.ThrowProjectilesInCircle(0.f, true);
    EXPECT_TRUE(throws.empty());
    // Within radius 5 lie front at 2 and behind at 2.5; the dead one at about 1.4 is refused for
    // its health. No frame passes, so the whole burst leaves within the call.
    weapon.ThrowProjectilesInCircle(5.f, true);
    EXPECT_EQ(throws.size(), 2u);
    ASSERT_EQ(weapon.Targeted().size(), 2u);
    EXPECT_EQ(weapon.Targeted()[0].TryGet(), &front);
    EXPECT_EQ(weapon.Targeted()[1].TryGet(), &behind);
}

TEST_F(MeleeConeWeaponTest, MeleeCone_LeftToRightThrowsAtTheRightmostFirst) {
    auto* cone = Spawn("cone_left_to_right").GetComponent<MeleeConeWeapon>();
    cone->Object().FindChild("Muzzle")->Transform().SetLocalEulerAngles({0.f, 0.f, 90.f}); // aims up
    // Seen from the origin the bearings are about 63 degrees for right, 90 for middle and 117 for
    // left. Middle is the farthest, at 3 against about 2.2, so its second place shows an order by
    // angle, not by distance.
    DamageableMono& left = Target({-1.f, 2.f});
    DamageableMono& right = Target({1.f, 2.f});
    DamageableMono& middle = Target({0.f, 3.f});
    cone->ThrowProjectilesInCircle(5.f, false);
    ASSERT_EQ(cone->Targeted().size(), 3u);
    EXPECT_EQ(cone->Targeted()[0].TryGet(), &right);
    EXPECT_EQ(cone->Targeted()[1].TryGet(), &middle);
    EXPECT_EQ(cone->Targeted()[2].TryGet(), &left);
}

} // namespace

namespace {

TEST_F(MeleeConeWeaponTest, ConeVisuals_TheConeFollowsTheRangeAndTheFillTheCharge) {
    engine::SceneObject& cook = Spawn("cone_visuals");
    engine::SceneObject& cone = *cook.FindChild("Muzzle/Cone");
    engine::SceneObject& fill = *cook.FindChild("Muzzle/Cone/Fill");
    Frame();
    EXPECT_EQ(cone.Transform().LocalScale(), engine::Vector3(4.f));
    EXPECT_NEAR(fill.Transform().LocalScale().x, 0.1f, 0.02f); // 0.4 of 4 at the start of a charge

    Frames(15); // half of the 0.5 s interval
    // The fill's scale is relative to its parent cone: 0.1 + 0.9 x 0.5 = 0.55. One frame adds
    // about 0.03, so the tolerance allows a frame of drift.
    EXPECT_NEAR(fill.Transform().LocalScale().x, 0.1f + 0.9f * 0.5f, 0.05f);

    SetStat("weapon.meleeRange", 2.f);
    EXPECT_EQ(cone.Transform().LocalScale(), engine::Vector3(2.f));
    // A range of 0 stops at the minimum scale instead of collapsing the cone.
    SetStat("weapon.meleeRange", 0.f);
    EXPECT_EQ(cone.Transform().LocalScale(),
              engine::Vector3(game::combat::ConeWeaponVisualController::MinConeRange));
}

TEST_F(MeleeConeWeaponTest, ConeVisuals_BothDiscsDrawTheSectorOfTheCurrentOpening) {
    engine::SceneObject& cook = Spawn("cone_visuals");
    auto& background = *cook.FindChild("Muzzle/Cone/Background")->GetComponent<engine::SpriteRenderer>();
    auto& fill = *cook.FindChild("Muzzle/Cone/Fill")->GetComponent<engine::SpriteRenderer>();
    const std::vector<std::uint8_t> white(64 * 64 * 4, 255);
    const engine::Sprite disc =
        engine::Sprite::Create(engine::Texture::FromPixels({64, 64}, white, engine::FilterMode::Bilinear),
                               {0, 0, 64, 64}, {0.5f, 0.5f}, 32.f);
    background.SetSprite(disc);
    fill.SetSprite(disc);
    // Returning to 90 after 60 checks that a sector is cut from the whole disc, not from the
    // narrower one before it. The expected sprite comes from SectorOf too, so the test is about
    // both renderers receiving it.
    for (const float opening : {90.f, 60.f, 90.f, 360.f, 45.f}) {
        SetStat("weapon.meleeAngle", opening);
        const engine::Sprite sector = game::combat::ConeWeaponVisualController::SectorOf(disc, opening);
        EXPECT_EQ(background.GetSprite().PixelRect(), sector.PixelRect()) << opening;
        EXPECT_EQ(fill.GetSprite().PixelRect(), sector.PixelRect()) << opening;
        EXPECT_EQ(background.GetSprite().Pivot(), sector.Pivot()) << opening;
    }
}

TEST_F(MeleeConeWeaponTest, ConeVisuals_AdrenalineWidensTheConeWhileItLasts) {
    SetStat("adrenaline.adrenalineBoostAttackRangeMultiplier", 1.5f);
    engine::SceneObject& cook = Spawn("cone_visuals");
    auto& hub = cook.AddComponent<game::combat::PlayerManager>();
    auto& adrenaline = cook.AddComponent<game::combat::AdrenalineBoostManager>();
    hub.SetAdrenalineBoostManager(&adrenaline);
    const engine::SceneObject& cone = *cook.FindChild("Muzzle/Cone");
    Frame();
    EXPECT_EQ(cone.Transform().LocalScale(), engine::Vector3(4.f));
    // 4 x 1.5 = 6, visible as soon as Activate returns.
    adrenaline.Activate(1.f);
    EXPECT_EQ(cone.Transform().LocalScale(), engine::Vector3(6.f));
    adrenaline.Deactivate();
    EXPECT_EQ(cone.Transform().LocalScale(), engine::Vector3(4.f));
}

} // namespace
