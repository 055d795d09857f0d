/*
 * Takes effects from a pool through a handle for each prefab and follows them back into it, by
 * hand or when their particles or clip end. Whether an effect is out shows in its active state,
 * and whether it waits for reuse in the handle's inactive count. Comparing addresses tells a
 * reused effect from a new one.
 */
#include "effects_fixture.h"

#include <engine/render/particles/particle_system.h>
#include <game/effects/vfx_animation.h>
#include <game/effects/vfx_particle_system.h>
#include <game/effects/vfx_sprite.h>

namespace {

using engine::Vector3;
using game::effects::VFX;
using game::effects::VFXAnimation;
using game::effects::VFXParticleSystem;
using game::effects::VFXPool;
using game::effects::VFXSprite;

using VFXPoolTest = effects_test::EffectsTest;

TEST_F(VFXPoolTest, VFXPool_AnEffectReleasedTwiceWaitsOnce) {
    VFXPool& pool = AddPool();
    const VFXPool::Handle markers = pool[Named<VFXSprite>("effects/marker")];
    VFX& first = markers.Get();
    first.Release();
    first.Release();
    EXPECT_FALSE(first.IsActive());
    // Had the second release counted, two entries would lead to the same object, and the two calls
    // below would hand it out twice.
    EXPECT_EQ(markers.CountInactive(), 1);

    VFX& reused = markers.Get(Vector3(1.f, 2.f, 0.f));
    VFX& made = markers.Get();
    EXPECT_EQ(&reused, &first);
    EXPECT_NE(&made, &first);
    EXPECT_TRUE(reused.IsActive());
    EXPECT_EQ(reused.Transform().Position(), Vector3(1.f, 2.f, 0.f));
}

TEST_F(VFXPoolTest, VFXPool_TheLatestPoolIsTheInstanceAndReleasesWithoutOneAreIgnored) {
    EXPECT_EQ(VFXPool::Instance(), nullptr);
    VFXPool& old = AddPool();
    VFXPool& latest = AddPool();
    EXPECT_EQ(VFXPool::Instance(), &latest);

    VFX& effect = old[Named<VFXSprite>("effects/marker")].Get();
    // Taken out from under the pool's object first, so that the effect outlives the pool destroyed
    // on the next line.
    effect.Object().SetParent(nullptr);
    engine::Destroy(old.Object());
    Frame();
    effect.Release(); // its pool is gone
    // Still being active shows that the release did nothing at all, rather than switching the
    // effect off with nowhere to wait.
    EXPECT_TRUE(effect.IsActive());

    VFX& dying = latest[Named<VFXSprite>("effects/marker")].Get();
    engine::Destroy(dying.Object());
    dying.Release(); // going already
    // An effect about to be destroyed must not wait in the pool, or a later Get would hand out a
    // dead object.
    EXPECT_EQ(latest[Named<VFXSprite>("effects/marker")].CountInactive(), 0);

    engine::Destroy(latest.Object());
    Frame();
    EXPECT_EQ(VFXPool::Instance(), nullptr);
}

TEST_F(VFXPoolTest, VFXParticleSystem_GoesBackOnceItsLastParticleHasDied) {
    VFXPool& pool = AddPool();
    const VFXPool::Handle sparks = pool[Named<VFXParticleSystem>("effects/sparks")];
    auto& effect = static_cast<VFXParticleSystem&>(sparks.Get(Vector3(2.f, 0.f, 0.f)));
    effect.ParticleSystem()->Play();
    Frames(6); // 0.1 s: the particles live 0.2 s
    EXPECT_TRUE(effect.IsActive());
    // Now 18 frames, 0.3 s, have passed since the start, which is beyond the particles' 0.2 s.
    Frames(12);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ(sparks.CountInactive(), 1);
    EXPECT_EQ(&sparks.Get(), &effect);
}

TEST_F(VFXPoolTest, VFXAnimation_GoesBackWhenTheClipOfItsOwnActivationEnds) {
    VFXPool& pool = AddPool();
    const VFXPool::Handle puffs = pool[Named<VFXAnimation>("effects/puff")]; // a 0.5 s clip
    VFX& effect = puffs.Get();
    EXPECT_TRUE(static_cast<VFXAnimation&>(effect).Animation()->IsPlaying());
    Frames(12);
    effect.Release(); // early, by its user
    // The same object comes back, so whatever still waits for the first clip's end could now hit
    // the second activation.
    EXPECT_EQ(&puffs.Get(), &effect);

    // That makes 36 frames, 0.6 s, since the first activation but only 0.4 s since the second. The
    // 12 frames after it bring the second to 0.6 s, past its 0.5 s clip.
    Frames(24); // past the end of the first activation's clip, not of the second's
    EXPECT_TRUE(effect.IsActive());
    Frames(12);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ(puffs.CountInactive(), 1);
}

TEST_F(VFXPoolTest, VFXAnimation_WithoutAClipGoesBackAtTheNextFrame) {
    VFXPool& pool = AddPool();
    VFX& effect = pool[Named<VFXAnimation>("effects/blank_puff")].Get();
    EXPECT_TRUE(effect.IsActive());
    Frame();
    EXPECT_FALSE(effect.IsActive());
}

} // namespace
