/*
 * Checks that a pooled shot goes back to its pool on the hit that reaches its limit, and that it
 * counts from zero when it is taken again. A shot is taken from the pool below a row of targets
 * and then moved onto one target after another until it turns inactive or the row ends. The number
 * of targets it touched is compared with the limit, with the health the targets lost and with the
 * state of the pool.
 */
#include <vector>

#include <gtest/gtest.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/physics/shape_colliders.h>
#include <engine/scene/scene_object.h>
#include <foundation/pooling/multi_pool.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/damage/limit_hit_count.h>
#include <game/dungeon/hazards/hazard.h>

namespace {

using game::combat::DamageableMono;
using game::combat::LimitHitCount;
using game::dungeon::Hazard;

constexpr int TARGET_LAYER = 2;

class ShotPool final : public foundation::MultiPool<Hazard> {};

/// The shots of hit_limit_fixtures/ in a pool of their own, and a row of targets one unit
/// apart that a shot is moved across, one target at a time.
class LimitHitCountTest : public testing_support::WorldTest {
protected:
    LimitHitCountTest() {
        // Eight targets at x = 0, 3, 6 and so on up to 21, more than the largest limit tested, so
        // the row does not run out before a fresh shot does.
        for (int i = 0; i < 8; ++i)
            targets.push_back(&Target(static_cast<float>(3 * i)));
    }

    DamageableMono& Target(float x) {
        engine::SceneObject& object = Object("Target");
        object.SetActive(false);
        object.SetLayer(TARGET_LAYER);
        object.Transform().SetPosition({x, 10.f, 0.f});
        DamageableMono& target = object.AddComponent<DamageableMono>();
        target.SetMainCollider(&object.AddComponent<engine::BoxCollider>());
        object.SetActive(true);
        return target;
    }

    Hazard& Shot(const char* name) {
        // Starts at y = -10, well below the row at y = 10, so the shot touches nothing until Fly
        // moves it.
        return pool[engine::TemplateRef<Hazard>(*library.FindTemplate(name))].Get(
            engine::Vector3(0.f, -10.f, 0.f));
    }

    /// Moves the shot onto each target in turn, from `first` on, while it is active; returns
    /// how many targets it touched.
    int Fly(Hazard& shot, std::size_t first = 0) {
        int touched = 0;
        for (std::size_t i = first; i < targets.size() && shot.IsActive(); ++i) {
            shot.Transform().SetPosition(targets[i]->Transform().Position());
            // Gives physics time to find the contact. The touch is counted afterwards, so the one
            // that ends the shot is included.
            Frames(3);
            ++touched;
        }
        return touched;
    }

    engine::ContentLibrary& library =
        game_testing::LoadGameContent(world, "tests/game/combat/damage/hit_limit_fixtures");
    ShotPool& pool = Object("Shots").AddComponent<ShotPool>();
    std::vector<DamageableMono*> targets;
};

TEST_F(LimitHitCountTest, LimitHitCount_GivesTheShotBackOnTheHitThatReachesTheLimit) {
    struct Case {
        const char* shot;
        int hits;
    };
    // The last case expects one hit: a shot is given back on a hit, so even the smallest limit
    // allows the first.
    for (const Case& c :
         {Case{"shots/shot", 5}, Case{"shots/shot_3", 3}, Case{"shots/shot_1", 1}, Case{"shots/shot_0", 1}}) {
        for (DamageableMono* target : targets) { // an enable heals fully
            target->Object().SetActive(false);
            target->Object().SetActive(true);
        }
        Hazard& shot = Shot(c.shot);
        EXPECT_EQ(Fly(shot), c.hits) << c.shot;
        EXPECT_FALSE(shot.IsActive()) << c.shot;
        // The shot is back in the pool of its own template, ready to be taken again, and was not
        // destroyed.
        EXPECT_EQ(pool[engine::TemplateRef<Hazard>(*library.FindTemplate(c.shot))].CountInactive(), 1)
            << c.shot;
        // Each touched target lost exactly 1 and the rest nothing: for a limit of 3, targets 0 to
        // 2 are hurt and 3 to 7 are full.
        for (int i = 0; i < static_cast<int>(targets.size()); ++i)
            EXPECT_EQ(targets[i]->CurrentHP(), targets[i]->MaxHealth() - (i < c.hits ? 1.f : 0.f))
                << c.shot << ", target " << i;
    }
}

TEST_F(LimitHitCountTest, LimitHitCount_CountsAfreshEachTimeTheShotIsTakenAgain) {
    Hazard& shot = Shot("shots/shot_3");
    // Starting at index 6 leaves targets 6 and 7, so the shot ends the row with two of its three
    // hits used.
    EXPECT_EQ(Fly(shot, 6), 2) << "two targets left in the row";
    ASSERT_TRUE(shot.IsActive());
    EXPECT_EQ(shot.GetComponent<LimitHitCount>()->HitCount(), 2u);
    shot.Release(); // the room changed

    Hazard& again = Shot("shots/shot_3");
    // The pool must return the same object, or the fresh count below would prove nothing. With the
    // old count of 2 kept, the shot would end after one touch instead of three.
    ASSERT_EQ(&again, &shot);
    EXPECT_EQ(again.GetComponent<LimitHitCount>()->HitCount(), 0u);
    EXPECT_EQ(Fly(again), 3);
    EXPECT_FALSE(again.IsActive());
}

} // namespace
