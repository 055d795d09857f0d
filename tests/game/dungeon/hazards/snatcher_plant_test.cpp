/*
 * Takes the game's own plant from a hazard pool and follows its cycle: charging at a cook in
 * reach, committing, warning, lunging, coming home, dying and being reused. The fixture loads the
 * real content, so the distances, delays and damage checked here are those of the shipped
 * template. It parks the cook out of reach; a test moves it in and counts physics steps until one
 * of the plant's public states changes. Tests about reuse also check that the pool hands back the
 * same object, because what they look for is state left over from its earlier life.
 */
#include <cmath>
#include <stdexcept>

#include <support/data_folder.h>
#include <support/game_content.h>

#include <engine/audio/loopback_fixture.h>
#include <engine/core/paths.h>
#include <engine/core/time.h>
#include <engine/input/input_system.h>
#include <engine/physics/shape_colliders.h>
#include <engine/render/sorting_layer.h>
#include <foundation/pooling/multi_pool.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/hazards/snatcher_plant_behaviour.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/input/input_types.h>

namespace {

using engine::Vector2;
using engine::Vector3;
using game::combat::DamageableMono;
using game::dungeon::Hazard;
using game::dungeon::SnatcherPlantBehaviour;

class PlantPool final : public foundation::MultiPool<Hazard> {};

constexpr int PLAYER_LAYER = 1;
constexpr int ENEMY_LAYER = 2;
// Fifty of these make a second, so a wait of 30 frames at this length is 0.6 s. Frames called
// without a length run at 1/60 s instead, and the two counts must not be mixed.
constexpr double STEP = static_cast<double>(engine::Time::PHYSICS_STEP);

/// The game's own plant, drawn from a hazard pool, and a cook to hunt.
class SnatcherPlantTest : public audio_test::LoopbackTest {
protected:
    // The library member is initialised before this body runs, so the template can be looked up
    // here. The pool has to exist before a handle can be taken from it.
    SnatcherPlantTest() {
        Object("Effects").AddComponent<game::effects::VFXPool>();
        pool = &Object("Hazards").AddComponent<PlantPool>();
        const engine::Template* plant = library.FindTemplate("hazards/snatcher_plant");
        // A constructor cannot use the fatal ASSERT macros, so a missing template throws, which
        // stops the test before the pointer is dereferenced below.
        if (!plant) throw std::runtime_error("the game has no snatcher plant");
        plants = (*pool)[engine::TemplateRef<Hazard>(*plant)];

        cook = &Object("Cook");
        cook->SetLayer(PLAYER_LAYER);
        auto& body = cook->AddComponent<engine::CircleCollider>();
        body.SetRadius(0.3f);
        cook->AddComponent<game::combat::PlayerManager>().SetCollider(&body);
        // Far beyond the plant's 3.2-unit circle, and beyond the 6.4 of the doubled one, so no
        // hunt starts until a test moves the cook.
        Place(*cook, {20.f, 0.f});
    }

    // Each call takes a plant from the pool. Tests call it again only once the first plant is back
    // there, and then compare addresses to prove it was reused.
    SnatcherPlantBehaviour& Plant(Vector2 at = {0.f, 0.f}) {
        return *plants.Get(at).GetComponent<SnatcherPlantBehaviour>();
    }
    static void Place(engine::SceneObject& object, Vector2 at) { object.Transform().SetPosition({at, 0.f}); }
    // The path must name a child that the plant's template has, as the result is dereferenced
    // directly.
    static engine::SceneObject& Part(const SnatcherPlantBehaviour& plant, const char* path) {
        return *plant.Object().FindChild(path);
    }
    // A world position: a plant spawned at x = 8 needs those 8 units taken off before its head is
    // compared with one at the origin.
    static Vector2 HeadAt(const SnatcherPlantBehaviour& plant) {
        const Vector3 at = Part(plant, "Head").Transform().Position();
        return {at.x, at.y};
    }

    /// One physics step a frame.
    void Step() { Frame(STEP); }
    /// Physics steps until the condition holds; -1 when it did not within the limit.
    template <class Condition>
    int StepsUntil(Condition condition, int limit = 400) {
        // The condition is tested before the first step, so 0 means it already held. Callers that
        // require more than 0 therefore reject both a timeout and a state that was there from the
        // start. The default limit is 8 s.
        for (int steps = 0; steps <= limit; ++steps) {
            if (condition()) return steps;
            Step();
        }
        return -1;
    }
    /// Physics steps from the first step of charge to the snap being decided.
    int StepsToCommit(const SnatcherPlantBehaviour& plant) {
        // Waiting for the first charge leaves out the steps the plant needs to notice the cook, so
        // the count reflects the charging speed alone. Either wait timing out gives -1.
        if (StepsUntil([&] { return plant.CurrentCharge() > 0.f; }) < 0) return -1;
        return StepsUntil([&] { return plant.IsAttackCommitted(); });
    }

    /// The game's whole content, with its sorting layers.
    engine::ContentLibrary& LoadGame() {
        // The sorting layers and input composites are registered before the content is loaded.
        // Errors are checked after each stage, so a failure shows which one caused it; EXPECT is
        // used because ASSERT cannot return from a function with a result.
        engine::ContentErrors errors;
        engine::SortingLayers::Load(engine::Paths::ContentFolder() / "sorting_layers.yaml", errors);
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
        game::flow::RegisterInputComposites(engine::InputSystem::Current());
        engine::ContentLibrary& content =
            engine::ContentLibrary::Install(world, game_testing::GameRegistry());
        errors = content.Load(engine::Paths::ContentFolder());
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
        return content;
    }

    // Members are initialised in declaration order, so this folder is in place before LoadGame
    // runs for the member below. Keep the two in this order.
    testing_support::TemporaryDataFolder dataFolder;
    engine::ContentLibrary& library = LoadGame();
    PlantPool* pool = nullptr;
    PlantPool::Handle plants;
    engine::SceneObject* cook = nullptr;
};

// The charge time grows evenly with distance, 1 s at the centre and 3 s at the rim: 1 + 2 x 1.6 /
// 3.2 = 2 s at halfway, hence 100 steps and the extra one.
TEST_F(SnatcherPlantTest, SnatcherPlant_ChargesFasterTheCloserTheCookAndStartsOverWhenItLeaves) {
    SnatcherPlantBehaviour& plant = Plant();
    // Rooted upright wherever the spawner puts it.
    EXPECT_FALSE(plant.GetComponent<Hazard>()->ApplySpawnRotation());
    Frames(3);
    EXPECT_FALSE(plant.target);

    // 1 s at the circle's centre: 50 steps of charge, and one more, as fifty fiftieths added up
    // fall just short of a whole.
    Place(*cook, {0.f, 0.f});
    Step();
    EXPECT_EQ(plant.target.TryGet(), cook);
    EXPECT_EQ(StepsToCommit(plant), 51);
    // A committed snap plays out although the cook has left. Both states must clear before the
    // next measurement, and with the cook still near the plant would already be charging again.
    cook->Transform().SetPosition({20.f, 0.f, 0.f});
    EXPECT_GT(StepsUntil([&] { return !plant.IsAttackCommitted() && !plant.IsAttacking(); }), 0);

    // 2 s halfway to its 3.2-unit rim (3 s there).
    Place(*cook, {1.6f, 0.f});
    Step();
    Frames(30, STEP); // 0.6 s of 2
    // One step adds about 0.01 of charge here, so the tolerance covers three steps around the
    // expected 0.3.
    EXPECT_NEAR(plant.CurrentCharge(), 0.6f / 2.f, 0.03f);
    // Gone before the snap: the plant lets go and its charge falls back to nothing.
    Place(*cook, {20.f, 0.f});
    Step();
    Step();
    EXPECT_FALSE(plant.target);
    EXPECT_EQ(plant.CurrentCharge(), 0.f);
    Place(*cook, {1.6f, 0.f});
    EXPECT_EQ(StepsToCommit(plant), 101);
}

TEST_F(SnatcherPlantTest, SnatcherPlant_MeasuresTheCooksDistanceAgainstItsCircleAsItStandsInTheRoom) {
    // Twice the size, the circle reaches 6.4 units: 3.2 is halfway, 2 s.
    SnatcherPlantBehaviour& plant = Plant();
    // Scaling the plant scales its reach as well, so 3.2 / 6.4 gives the same half, and the same
    // 101 steps, as 1.6 units does at normal size.
    plant.Object().Transform().SetLocalScale({2.f, 2.f, 1.f});
    Frames(3);
    Place(*cook, {3.2f, 0.f});
    EXPECT_EQ(StepsToCommit(plant), 101);
}

TEST_F(SnatcherPlantTest, SnatcherPlant_WarnsThenSnapsAtWhereTheCookStoodWithItsMouthOpenAndComesHome) {
    SnatcherPlantBehaviour& plant = Plant();
    const Vector2 rest = HeadAt(plant);
    const engine::SceneObject& alert = Part(plant, "Alert");
    EXPECT_EQ(alert.Transform().LocalScale().x, 0.f);
    Place(*cook, {-1.5f, 0.f});
    // From this moment the snap's goal is fixed at (-1.5, 0), which is what the later move of the
    // cook puts to the test.
    ASSERT_GT(StepsUntil([&] { return plant.IsAttackCommitted(); }), 0);

    // The cook steps aside at once; the snap goes where it stood. Meanwhile the alert is up.
    Place(*cook, {2.f, 0.5f});
    Frames(5, STEP);
    EXPECT_GT(alert.Transform().LocalScale().x, 0.5f);
    EXPECT_FALSE(plant.IsAttacking());
    // The attack delay (0.45 s) and the draw-back (0.08 s) come before the lunge.
    const int warning = 5 + StepsUntil([&] { return plant.IsAttacking(); });
    EXPECT_NEAR(warning * engine::Time::PHYSICS_STEP, 0.53f, 0.03f);
    EXPECT_TRUE(plant.IsMouthOpen());

    // The mouth shuts before the lunge is over, so the head gets four more steps, 0.08 s, to
    // arrive. It must then be at the cook's old place, not at its new one on the other side.
    const int lunge = StepsUntil([&] { return !plant.IsMouthOpen(); });
    EXPECT_GT(lunge, 0);
    for (int i = 0; i < 4; ++i)
        Step();
    const Vector2 bitten = HeadAt(plant);
    EXPECT_NEAR(bitten.x, -1.5f, 0.01f);
    EXPECT_NEAR(bitten.y, 0.f, 0.01f);

    // Home again, and charging at the cook, still in reach.
    ASSERT_GT(StepsUntil([&] { return !plant.IsAttacking() && !plant.IsAttackCommitted(); }), 0);
    // The cook now stands about 2.06 units away, which takes about 2.3 s to charge. After 0.6 s
    // the charge has begun but no new snap is due, so the head, mouth and alert can be checked at
    // rest.
    Frames(30, STEP);
    const Vector2 home = HeadAt(plant);
    EXPECT_NEAR(home.x, rest.x, 1e-3f);
    EXPECT_NEAR(home.y, rest.y, 1e-3f);
    EXPECT_GT(plant.CurrentCharge(), 0.f);
    EXPECT_FALSE(plant.IsMouthOpen());
    EXPECT_EQ(alert.Transform().LocalScale().x, 0.f);
}

// Each snap must cost the monster exactly 6: a second hit on the way home would already show as 12
// after the first. The cook stays in reach, so the second snap follows without any help, and the
// plant's own health must remain full.
TEST_F(SnatcherPlantTest, SnatcherPlant_BitesAMonsterInItsPathOncePerSnapAndNeverItself) {
    SnatcherPlantBehaviour& plant = Plant();
    engine::SceneObject& monster = Object("Monster");
    monster.SetLayer(ENEMY_LAYER);
    Place(monster, {-0.8f, 0.4f});
    monster.AddComponent<engine::CircleCollider>().SetIsTrigger(true);
    auto& health = monster.AddComponent<DamageableMono>();
    const float full = health.CurrentHP();
    const auto& own = *plant.GetComponent<DamageableMono>();

    Place(*cook, {-1.5f, 0.f});
    for (int snap = 1; snap <= 2; ++snap) {
        ASSERT_GT(StepsUntil([&] { return plant.IsAttacking(); }), 0);
        ASSERT_GT(StepsUntil([&] { return !plant.IsAttacking(); }), 0);
        EXPECT_EQ(health.CurrentHP(), full - 6.f * static_cast<float>(snap)) << snap;
    }
    EXPECT_EQ(own.CurrentHP(), own.MaxHealth());
}

TEST_F(SnatcherPlantTest, SnatcherPlant_ReleasedMidLungeComesBackAtRestHuntingNothing) {
    SnatcherPlantBehaviour& plant = Plant();
    const Vector2 rest = HeadAt(plant);
    Place(*cook, {-1.5f, 0.f});
    ASSERT_GT(StepsUntil([&] { return plant.IsAttacking(); }), 0);
    Step();
    // No frame runs between the release and the checks below, so the release itself has to clear
    // the target, the mouth and the alert.
    plant.GetComponent<Hazard>()->Release();
    EXPECT_FALSE(plant.target);
    EXPECT_FALSE(plant.IsMouthOpen());
    EXPECT_EQ(Part(plant, "Alert").Transform().LocalScale().x, 0.f);

    // Taken again out of the cook's reach: it stays at rest, and hunts what walks in.
    SnatcherPlantBehaviour& again = Plant({8.f, 0.f});
    ASSERT_EQ(&again, &plant);
    const Vector2 home = HeadAt(plant) - Vector2(8.f, 0.f);
    EXPECT_NEAR(home.x, rest.x, 1e-4f);
    EXPECT_NEAR(home.y, rest.y, 1e-4f);
    // 3 s is as long as a charge at the very rim takes, so a hunt surviving from the earlier life
    // would have time to show.
    Frames(150, STEP);
    EXPECT_FALSE(plant.target);
    EXPECT_FALSE(plant.IsAttackCommitted());
    EXPECT_FALSE(plant.IsAttacking());
    EXPECT_EQ(plant.CurrentCharge(), 0.f);

    // A hunt given from elsewhere ends with the release too.
    plant.target = cook;
    plant.GetComponent<Hazard>()->Release();
    ASSERT_EQ(&Plant({8.f, 0.f}), &plant);
    EXPECT_FALSE(plant.target);

    // One unit from the plant at x = 8, which charges in about 1.6 s, well inside the default
    // limit.
    Place(*cook, {7.f, 0.f});
    EXPECT_GT(StepsUntil([&] { return plant.IsAttackCommitted(); }), 0);
}

// Death has to undo itself on reuse: the head's collider is switched off and its visual shrinks,
// and both must be restored along with the health. The second kill proves that the dying state
// does not linger either.
TEST_F(SnatcherPlantTest, SnatcherPlant_DiesOnItsOwnMotionBackIntoThePoolAndCanBeKilledAgainWhenReused) {
    SnatcherPlantBehaviour& plant = Plant();
    auto& health = *plant.GetComponent<DamageableMono>();
    const float startY = HeadAt(plant).y;
    Place(*cook, {-1.5f, 0.f});
    ASSERT_GT(StepsUntil([&] { return plant.IsAttackCommitted(); }), 0);

    health.TakeDamage(1000.f, nullptr, false);
    EXPECT_TRUE(plant.IsDying());
    EXPECT_FALSE(plant.target);
    EXPECT_FALSE(Part(plant, "Head").GetComponent<engine::CircleCollider>()->Enabled());
    // The death feedback's 0.55 s and 0.3 s more: a rise, a drop and a long shrink.
    EXPECT_NEAR(plant.DeathDuration(), 0.85f, 1e-4f);
    // These frames last 1/60 s. After 10 + 38 = 48 of them, 0.8 s, the 0.85 s death is still
    // running; six more make 0.9 s, by which time the plant must be in the pool.
    Frames(10);
    EXPECT_GT(HeadAt(plant).y, startY + 0.1f);
    Frames(38); // 0.8 s
    EXPECT_TRUE(plant.Object().ActiveSelf());
    EXPECT_LT(Part(plant, "Head/Visual").Transform().LocalScale().x, 0.25f);
    Frames(6);
    EXPECT_FALSE(plant.Object().ActiveSelf());
    // Being inactive alone would not show this: the pool must also count the plant as one it can
    // hand out again.
    EXPECT_EQ(plants.CountInactive(), 1);

    SnatcherPlantBehaviour& again = Plant({8.f, 0.f});
    ASSERT_EQ(&again, &plant);
    EXPECT_FALSE(plant.IsDying());
    EXPECT_TRUE(health.Enabled());
    EXPECT_EQ(health.CurrentHP(), 20.f);
    EXPECT_TRUE(Part(plant, "Head").GetComponent<engine::CircleCollider>()->Enabled());
    EXPECT_NEAR(Part(plant, "Head/Visual").Transform().LocalScale().y, 1.3f, 0.07f);
    health.TakeDamage(1000.f, nullptr, false);
    EXPECT_TRUE(plant.IsDying());
}

// A kill ends the attack at once but leaves the jaws as they were, unlike a release, which shuts
// them. The mouth therefore cannot simply follow the attacking state.
TEST_F(SnatcherPlantTest, SnatcherPlant_KilledMidSnapDiesWithItsJawsOpen) {
    SnatcherPlantBehaviour& plant = Plant();
    Place(*cook, {-1.5f, 0.f});
    ASSERT_GT(StepsUntil([&] { return plant.IsAttacking(); }), 0);
    Step();
    ASSERT_TRUE(plant.IsMouthOpen());
    plant.GetComponent<DamageableMono>()->TakeDamage(1000.f, nullptr, false);
    EXPECT_TRUE(plant.IsDying());
    EXPECT_FALSE(plant.IsAttacking());
    EXPECT_TRUE(plant.IsMouthOpen());
    Frames(5, STEP);
    EXPECT_TRUE(plant.IsMouthOpen());
}

TEST_F(SnatcherPlantTest, SnatcherPlant_DyingStemFollowsTheHeadAsItStoodBeforeTheFramesMotion) {
    SnatcherPlantBehaviour& plant = Plant();
    Frames(3);
    plant.GetComponent<DamageableMono>()->TakeDamage(1000.f, nullptr, false);
    ASSERT_TRUE(plant.IsDying());
    const engine::Transform& stem = Part(plant, "Stem").Transform();
    const engine::Transform& visual = Part(plant, "Head/Visual").Transform();
    // The stem's expected position is the midpoint between a fixed point on the plant's root and
    // one on the head's visual, both given in local space and converted to world space.
    const auto stemMiddle = [&] {
        const Vector3 start = plant.Object().Transform().TransformPoint({0.02f, 0.33f, 0.f});
        const Vector3 end = visual.TransformPoint({-0.54f, -0.02f, 0.f});
        return (start + end) * 0.5f;
    };
    // Rising and tilting: each frame the stem reaches where the head was when the frame began.
    for (int frame = 0; frame < 3; ++frame) {
        // Sampled before the frame, because the stem is placed from the head's earlier pose. The
        // check on the head's movement keeps the test meaningful: with a still head, the old and
        // new midpoints would be the same.
        const Vector3 before = stemMiddle();
        Frame(STEP);
        EXPECT_GT(std::abs(stemMiddle().y - before.y), 1e-3f) << frame << ": the head did not move";
        EXPECT_NEAR(stem.Position().x, before.x, 1e-5f) << frame;
        EXPECT_NEAR(stem.Position().y, before.y, 1e-5f) << frame;
    }
}

// The delay is the lunge less the lead, but at least 0.35 of the lunge. For 0.08 and 0.06 the
// difference is 0.02, so the floor of 0.028 wins; for 0.2 and 0.06 it is 0.14, above the floor of
// 0.07. A lunge of zero gives zero.
TEST(SnatcherPlantRules, SnatcherPlant_TheMouthShutsAheadOfTheLungesEndButNotBeforeAThirdOfIt) {
    struct Case {
        float lunge;
        float lead;
        float closes;
    };
    for (const Case& c : {Case{0.2f, 0.06f, 0.14f}, Case{0.08f, 0.06f, 0.028f}, Case{0.2f, 0.f, 0.2f},
                          Case{0.f, 0.06f, 0.f}}) {
        EXPECT_NEAR(SnatcherPlantBehaviour::MouthCloseDelay(c.lunge, c.lead), c.closes, 1e-6f)
            << c.lunge << " " << c.lead;
    }
}

} // namespace
