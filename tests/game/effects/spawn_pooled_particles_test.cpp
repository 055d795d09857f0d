/*
 * Plays feedback players of one step, or whole effect templates, and checks the particle effects
 * they take from a pool: where they appear, what happens while there is no pool, and which names
 * the step is read under. The tests see a spawn only through the children of the pool's object, so
 * they compare child counts or look at the last child.
 */
#include <cstddef>

#include "effects_fixture.h"
#include <support/log_capture.h>

#include <engine/feedback/feedback_player.h>
#include <engine/render/particles/particle_system.h>
#include <game/effects/spawn_pooled_particles.h>
#include <game/effects/vfx_particle_system.h>

namespace {

using engine::Vector3;
using game::effects::SpawnPooledParticles;
using game::effects::VFXParticleSystem;
using game::effects::VFXPool;

class SpawnPooledParticlesTest : public effects_test::EffectsTest {
protected:
    /// A player of one step that spawns the sparks.
    engine::FeedbackPlayer& Player(engine::SceneObject* spawnAt, engine::Vector2 offset) {
        auto& player = Object("Feedback").AddComponent<engine::FeedbackPlayer>();
        SpawnPooledParticles step;
        step.ParticlesPrefab = Named<VFXParticleSystem>("effects/sparks");
        step.spawnPosition = spawnAt;
        step.offset = offset;
        player.EditSteps().Add(std::move(step));
        // Comes after the step is added, so that the list it works on already holds it, and before
        // the tests play it.
        player.ReadInitialValues();
        return player;
    }

    // Gives the newest effect only right after a play that made a new one, which then is the last
    // child. The pool must have at least one child, or the index is out of range.
    static VFXParticleSystem& Spawned(VFXPool& pool) {
        return *pool.Object().Child(pool.Object().ChildCount() - 1).GetComponent<VFXParticleSystem>();
    }
};

TEST_F(SpawnPooledParticlesTest, SpawnPooledParticles_SpawnsWhereThePlayerPlaysOrAtTheOffsetInItsTransform) {
    VFXPool& pool = AddPool();
    engine::SceneObject& muzzle = Object("Muzzle");
    muzzle.Transform().SetPosition(Vector3(1.f, 1.f, 0.f));
    muzzle.Transform().SetEulerAngles(Vector3(0.f, 0.f, 90.f));
    muzzle.Transform().SetLocalScale(Vector3(2.f, 2.f, 1.f));

    struct Case {
        engine::SceneObject* spawnAt;
        Vector3 expected;
    };
    // Played at (5, 0, 0) with an offset of (1, 0): the offset turns and scales with the muzzle.
    for (const Case& c : {Case{nullptr, Vector3(5.f, 0.f, 0.f)}, Case{&muzzle, Vector3(1.f, 3.f, 0.f)}}) {
        // For the muzzle, (1, 0) scaled by 2 is (2, 0), turned by 90 degrees is (0, 2), and added
        // to (1, 1) gives (1, 3). Without a spawn object the offset is ignored: x stays 5, not 6.
        Player(c.spawnAt, {1.f, 0.f}).Play(Vector3(5.f, 0.f, 0.f));
        // No frame passes between the cases, so the first effect is still out and the second play
        // adds another child.
        VFXParticleSystem& effect = Spawned(pool);
        EXPECT_NEAR(effect.Transform().Position().x, c.expected.x, 1e-5f);
        EXPECT_NEAR(effect.Transform().Position().y, c.expected.y, 1e-5f);
        EXPECT_TRUE(effect.ParticleSystem()->IsPlaying());
    }
}

TEST_F(SpawnPooledParticlesTest, SpawnPooledParticles_WithoutAPoolSkipsTheEffectUntilOneExists) {
    engine::FeedbackPlayer& player = Player(nullptr, {});
    {
        testing_support::LogCapture log;
        player.Play();
        player.Play();
        // Two plays, one warning: it isn't repeated with every skipped play.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no effect pool"), 1u);
    }
    VFXPool& pool = AddPool();
    player.Play();
    // A count of one also shows that the two skipped plays weren't saved up for later.
    EXPECT_EQ(pool.Object().ChildCount(), 1u);
}

TEST_F(SpawnPooledParticlesTest, SpawnPooledParticles_ReadsItsEffectAlsoUnderTheFormerName) {
    VFXPool& pool = AddPool();
    std::size_t spawned = 0;
    for (const char* name : {"bursts/sparks", "bursts/former"}) {
        engine::Instantiate(*library.FindTemplate(name)).GetComponent<engine::FeedbackPlayer>()->Play();
        // The earlier effect is still in use, so each name has to add a child of its own.
        EXPECT_EQ(pool.Object().ChildCount(), ++spawned) << name;
    }
}

} // namespace
