/*
 * Checks how plants turn monsters away, first as plain arithmetic on positions and headings, then
 * through a crawler's movement in a physics step. Each plant answers for itself with a direction
 * away and a weight, and a static method passes a heading through the active plants in turn,
 * blending and normalising it. Plants that are dying, switched off or without their circle must
 * drop out of that chain.
 */
#include <cmath>

#include "enemy_fixture.h"

#include <engine/core/time.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_colliders.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/enemies/carnivorous_plant_avoidance_source.h>
#include <game/combat/enemies/enemy_movement.h>

namespace {

using engine::Vector2;
using game::combat::CarnivorousPlantAvoidanceSource;
using game::combat::DamageableMono;

// Builds plants in the enemy world and compares directions with a small tolerance, since blended
// headings go through square roots.
class PlantAvoidanceTest : public enemies_test::EnemyTest {
protected:
    /// A plant at `at` with the default radii, its detection circle and health on its own object.
    CarnivorousPlantAvoidanceSource& Plant(Vector2 at) {
        engine::SceneObject& plant = Object("Plant");
        plant.Transform().SetPosition({at, 0.f});
        // The circle and the health are in place before the source is added to the same object.
        plant.AddComponent<engine::CircleCollider>().SetIsTrigger(true);
        plant.AddComponent<DamageableMono>();
        return plant.AddComponent<CarnivorousPlantAvoidanceSource>();
    }

    static void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    }
};

TEST_F(PlantAvoidanceTest, CarnivorousPlantAvoidanceSource_BendsOnlyHeadingsTowardThePlantWithinItsReach) {
    CarnivorousPlantAvoidanceSource& plant = Plant({0.f, 0.f});
    struct Case {
        const char* what;
        Vector2 position;
        Vector2 heading;
        bool steers;
        float weight;
    };
    // The weight is 0.85 times the cosine between the heading and the line to the plant, times a
    // factor for distance. At 45 degrees that is 0.85 x 0.7071 = 0.601; head-on at 4.75 units the
    // factor is one half, giving 0.425. A cosine of zero or less does not steer.
    for (const Case& c : {
             Case{"head-on inside the hard radius", {-1.f, 0.f}, {1.f, 0.f}, true, 0.85f},
             Case{"head-on halfway out", {-4.75f, 0.f}, {1.f, 0.f}, true, 0.425f},
             Case{"at 45 degrees inside the hard radius",
                  {-1.f, 0.f},
                  {std::sqrt(0.5f), std::sqrt(0.5f)},
                  true,
                  0.85f * std::sqrt(0.5f)},
             Case{"sideways", {-1.f, 0.f}, {0.f, 1.f}, false, 0.f},
             Case{"walking away", {-1.f, 0.f}, {-1.f, 0.f}, false, 0.f},
             Case{"out of reach", {-7.5f, 0.f}, {1.f, 0.f}, false, 0.f},
         }) {
        Vector2 away{0.f};
        // Starts at an impossible value, so the cases that do not steer also prove that the call
        // writes a zero.
        float weight = -1.f;
        EXPECT_EQ(plant.TryGetSteering(c.position, c.heading, away, weight), c.steers) << c.what;
        EXPECT_NEAR(weight, c.weight, 1e-5f) << c.what;
    }

    // Head-on at 1 unit: 0.15 of the heading and 0.85 away from the plant point straight away.
    Vector2 adjusted{0.f};
    // The heading of length 3 counts as (1, 0). The blend is 0.15 x (1, 0) + 0.85 x (-1, 0) =
    // (-0.7, 0), which is then normalised to (-1, 0).
    EXPECT_TRUE(CarnivorousPlantAvoidanceSource::TryAdjustDirection({-1.f, 0.f}, {3.f, 0.f}, adjusted));
    ExpectNear(adjusted, {-1.f, 0.f}, "head-on");
    // Exactly on the centre the plant sends the monster back the way it came.
    EXPECT_TRUE(CarnivorousPlantAvoidanceSource::TryAdjustDirection({0.f, 0.f}, {0.f, 2.f}, adjusted));
    ExpectNear(adjusted, {0.f, -1.f}, "on the centre");
    // Unchanged, and false, when nothing steers or there is no heading.
    EXPECT_FALSE(CarnivorousPlantAvoidanceSource::TryAdjustDirection({-1.f, 0.f}, {0.f, 2.f}, adjusted));
    // An unsteered heading comes back with its own length, 2 here, and is not normalised.
    EXPECT_EQ(adjusted, Vector2(0.f, 2.f));
    // A heading as short as 0.005 counts as none, even though it points straight at the plant.
    EXPECT_FALSE(CarnivorousPlantAvoidanceSource::TryAdjustDirection({-1.f, 0.f}, {0.005f, 0.f}, adjusted));
    EXPECT_EQ(adjusted, Vector2(0.005f, 0.f));
}

TEST_F(PlantAvoidanceTest, CarnivorousPlantAvoidanceSource_ADyingPlantOrOneWithoutItsCircleSteersNothing) {
    CarnivorousPlantAvoidanceSource& dying = Plant({0.f, 0.f});
    CarnivorousPlantAvoidanceSource& blind = Plant({10.f, 0.f});
    CarnivorousPlantAvoidanceSource& gone = Plant({20.f, 0.f});
    CarnivorousPlantAvoidanceSource& dead = Plant({30.f, 0.f});
    Frame();
    dead.GetComponent<DamageableMono>()->TakeDamage(1000.f, nullptr, false);
    // About to die, its health not yet gone: the warning alone silences it.
    auto& health = *dying.GetComponent<DamageableMono>();
    health.AboutToDie().Raise();
    ASSERT_GT(health.CurrentHP(), 0.f);
    blind.GetComponent<engine::CircleCollider>()->SetEnabled(false);
    gone.Object().SetActive(false);
    // Only the deactivated plant leaves the list. The dying, the blind and the dead one stay
    // registered and are passed over when steering is asked for.
    EXPECT_EQ(CarnivorousPlantAvoidanceSource::ActiveSources().size(), 3u);

    Vector2 adjusted{0.f};
    // Each probe stands one unit left of its own plant and heads for it. The plants are 10 units
    // apart, so the neighbours are out of reach and cannot steer in its place.
    for (const float x : {-1.f, 9.f, 19.f, 29.f})
        EXPECT_FALSE(CarnivorousPlantAvoidanceSource::TryAdjustDirection({x, 0.f}, {1.f, 0.f}, adjusted))
            << x;

    // A new life steers again.
    dying.Object().SetActive(false);
    // Switching the object off and on clears the mark that the warning left, so a reused plant is
    // not silent for good.
    dying.Object().SetActive(true);
    EXPECT_TRUE(CarnivorousPlantAvoidanceSource::TryAdjustDirection({-1.f, 0.f}, {1.f, 0.f}, adjusted));
}

TEST_F(PlantAvoidanceTest, CarnivorousPlantAvoidanceSource_LaterPlantsBendTheHeadingTheEarlierOnesLeft) {
    CarnivorousPlantAvoidanceSource& first = Plant({1.f, 0.f});
    CarnivorousPlantAvoidanceSource& second = Plant({-1.f, -1.f});
    // The first turns a monster at the origin heading +x straight back to -x, toward the second,
    // whose pull then sends it along (1, 1).
    Vector2 adjusted{0.f};
    EXPECT_TRUE(CarnivorousPlantAvoidanceSource::TryAdjustDirection({0.f, 0.f}, {1.f, 0.f}, adjusted));
    Vector2 away{0.f};
    float weight = 0.f;
    // Asks the second plant with the heading the first one left, (-1, 0). With the original (1, 0)
    // it would not steer, as that leads away from it.
    ASSERT_TRUE(second.TryGetSteering({0.f, 0.f}, {-1.f, 0.f}, away, weight));
    // The same blend as in the code under test: from the heading toward the away direction by the
    // weight, normalised below.
    const Vector2 blended = Vector2(-1.f, 0.f) + (away - Vector2(-1.f, 0.f)) * weight;
    ExpectNear(adjusted, blended / std::sqrt(blended.x * blended.x + blended.y * blended.y), "two plants");
    static_cast<void>(first);
}

TEST_F(PlantAvoidanceTest, EnemyMovement_AMonsterCrawlingAtAPlantTurnsAwayAndKeepsItsNewHeading) {
    Frames(30);
    game::combat::BasicEnemy& crawler = Spawn("enemies/crawler", 3.f, {-1.f, 0.f});
    Frames(40);
    auto& movement = *crawler.Object().GetComponent<game::combat::EnemyMovement>();
    // The crawler has been moving since it grew in, so it is put back to one unit from where the
    // plant will stand.
    crawler.Rigidbody()->SetPosition({-1.f, 0.f});
    movement.SetCurrentMoveDirection({1.f, 0.f});
    // The plant comes last, so that the single step that follows is the first one it can steer.
    CarnivorousPlantAvoidanceSource& plant = Plant({0.f, 0.f});
    Frame(static_cast<double>(engine::Time::PHYSICS_STEP));
    EXPECT_NEAR(movement.CurrentMoveDirection().x, -1.f, 1e-4f);

    // With the plant gone the crawler does not swing back: the bend is stored as its heading, not
    // applied on top of it for a step.
    plant.Object().SetActive(false);
    Frame(static_cast<double>(engine::Time::PHYSICS_STEP));
    EXPECT_NEAR(movement.CurrentMoveDirection().x, -1.f, 1e-4f);
}

} // namespace
