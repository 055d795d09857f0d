/*
 * Checks which damageable a range search picks and which ones it refuses. Each test places targets
 * along the x axis, where enabling them enters their colliders in the lookup, and then searches
 * from a point with a range, a layer mask and optional exclusions. The same rules are also checked
 * through the collected set of targets and through direct calls for single candidates. The lookup
 * has to exist before the first target is enabled, so the fixture makes it in its constructor.
 */
#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/physics/shape_colliders.h>
#include <engine/scene/scene_object.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/damage/damageable_targeting.h>
#include <game/combat/player/player_manager.h>
#include <game/flow/run_manager.h>

namespace {

using game::combat::DamageableMono;
using game::combat::IDamageable;
namespace Targeting = game::combat::DamageableTargeting;

// All 32 layer bits are set, so the mask turns nobody away and the other rules decide.
constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;

/// Stays enabled and registered at 0 health, so only the health rule can turn it away.
class Undying : public DamageableMono {
protected:
    void Die() override {}
};

class DamageableTargetingTest : public testing_support::WorldTest {
protected:
    DamageableTargetingTest() { Object("Lookup").AddComponent<game::combat::ColliderDamageableLookup>(); }

    /// A target with a circle of radius 0.5 at x on the x axis.
    template <class T = DamageableMono>
    T& Target(float x, float health, int layer = 2) {
        engine::SceneObject& object = Object("Target");
        // Kept inactive until collider and health are set, because the enable registers the main
        // collider.
        object.SetActive(false);
        object.SetLayer(layer);
        object.Transform().SetPosition({x, 0.f, 0.f});
        T& target = object.AddComponent<T>();
        target.SetMainCollider(&object.AddComponent<engine::CircleCollider>());
        target.SetMaxHealth(health);
        object.SetActive(true);
        return target;
    }
};

TEST_F(DamageableTargetingTest, Targeting_TheHealthiestInRangeWinsAndTheNearerOnEqualHealth) {
    // The farther target is created first, so the nearer one cannot win merely by coming first.
    DamageableMono& far = Target(5.f, 10.f);
    DamageableMono& near = Target(3.f, 10.f);
    EXPECT_EQ(Targeting::TryGetHighestHealthTargetInRange({0.f, 0.f}, 10.f, ALL_LAYERS), &near);

    // The farthest of the three, yet 11 health beats 10: distance decides only between equals.
    DamageableMono& healthier = Target(8.f, 11.f);
    EXPECT_EQ(Targeting::TryGetHighestHealthTargetInRange({0.f, 0.f}, 10.f, ALL_LAYERS), &healthier);
    // Seen from x = 6 and with the healthiest excluded, the target at 5 is 1 away and the one at 3
    // is 3 away, so the tie now goes to the other one.
    EXPECT_EQ(Targeting::TryGetHighestHealthTargetInRange({6.f, 0.f}, 10.f, ALL_LAYERS, &healthier), &far);
}

TEST_F(DamageableTargetingTest, Targeting_TheRangeReachesTheClosestPointOfTheCollider) {
    DamageableMono& target = Target(4.5f, 10.f); // its circle begins at 4
    // The closest point is 4.5 - 0.5 = 4 away, and a range of exactly 4 still reaches it; 3.99
    // does not.
    EXPECT_EQ(Targeting::TryGetHighestHealthTargetInRange({0.f, 0.f}, 4.f, ALL_LAYERS), &target);
    EXPECT_EQ(Targeting::TryGetHighestHealthTargetInRange({0.f, 0.f}, 3.99f, ALL_LAYERS), nullptr);
    // The target is on layer 2 and this mask holds only bit 5, so even a wide range finds nothing.
    EXPECT_EQ(Targeting::TryGetHighestHealthTargetInRange({0.f, 0.f}, 10.f, 1u << 5), nullptr);
}

TEST_F(DamageableTargetingTest, Targeting_DeadDisabledExcludedAndThePlayerAreNeverTargets) {
    DamageableMono& dead = Target<Undying>(1.f, 30.f);
    dead.TakeDamage(100.f, nullptr, false);
    ASSERT_TRUE(dead.Enabled());
    // This target and the next have 20 and 15 health and stand nearer than the valid one with 5,
    // so either would win the search if its exclusion failed.
    DamageableMono& excluded = Target(3.f, 20.f);
    DamageableMono& listed = Target(4.f, 15.f);
    DamageableMono& valid = Target(5.f, 5.f);
    engine::SceneObject& cook = Object("Cook");
    auto& player = cook.AddComponent<game::combat::PlayerManager>();
    auto& collider = cook.AddComponent<engine::CircleCollider>();
    player.SetCollider(&collider);
    // The player is alive and healthiest of all, and listed like any other target.
    Object("Run").AddComponent<game::flow::RunManager>().remainingTime = 100.f;
    // A player at 0 health would be refused for being dead, and the test would then say nothing
    // about the rule against players.
    ASSERT_GT(player.CurrentHP(), 0.f);
    ASSERT_TRUE(game::combat::ColliderDamageableLookup::Instance()->TryRegisterCollider(collider, player));

    const engine::Ref<IDamageable> excludedTargets[] = {engine::Ref<IDamageable>(&listed)};
    EXPECT_EQ(
        Targeting::TryGetHighestHealthTargetInRange({0.f, 0.f}, 10.f, ALL_LAYERS, &excluded, excludedTargets),
        &valid);
    // Only the single exclusion is passed here, not the list, so the listed target comes back next
    // to the valid one.
    const Targeting::TargetSet collected = Targeting::CollectNonPlayerTargets(&excluded);
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0].TryGet(), &listed);
    EXPECT_EQ(collected[1].TryGet(), &valid);

    // No exclusions are given in these calls, so each refusal has to come from the candidate
    // itself.
    EXPECT_FALSE(Targeting::IsValidTarget(&player, player.Collider(), nullptr, {}));
    EXPECT_FALSE(Targeting::IsValidTarget(&dead, dead.MainCollider(), nullptr, {}));
    valid.MainCollider()->SetEnabled(false);
    EXPECT_FALSE(Targeting::IsValidTarget(&valid, valid.MainCollider(), nullptr, {}));
    // Switched on again so that the next refusal can only come from the disabled component.
    valid.MainCollider()->SetEnabled(true);
    valid.SetEnabled(false);
    EXPECT_FALSE(Targeting::IsValidTarget(&valid, valid.MainCollider(), nullptr, {}));
}

TEST_F(DamageableTargetingTest, Targeting_ASetHasRoomForAllTheLookupCanHoldOnceFilled) {
    const auto& lookup = *game::combat::ColliderDamageableLookup::Instance();
    Targeting::TargetSet targets;
    // With nothing registered yet the set stays empty; the second call fills the same set.
    Targeting::CollectNonPlayerTargetsNonAlloc(targets);
    EXPECT_TRUE(targets.empty());
    Target(1.f, 10.f);
    Targeting::CollectNonPlayerTargetsNonAlloc(targets);
    ASSERT_EQ(targets.size(), 1u);
    // Sized to the lookup, not to its entries: more targets up to its room fill the same set.
    EXPECT_GE(targets.capacity(), lookup.Capacity());
    // Makes sure the lookup has more room than entries; otherwise a set sized to the entries would
    // pass the check above as well.
    EXPECT_GT(lookup.Capacity(), lookup.Count());
}

} // namespace
