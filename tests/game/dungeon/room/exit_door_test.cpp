// The exit door through a run: shut at the start, broken open by the room's
// kill score, shut again and hidden in the biome's last room; its look per
// biome, its trigger, its beat and where the boss comes out.
#include "../../flow/run_fixture.h"
#include "door_fixture.h"

#include <engine/physics/collider.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_colliders.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/sprite_atlas.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/transform.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/room/bump_pulse.h>

namespace room_test {
namespace {

using game::dungeon::ExitDoorManager;
using game::flow::RunManagerProbe;

// Lives outside the fixture because the door's event takes a lambda without captures, turned into
// a plain function pointer by the plus sign, which can't reach a fixture member.
int entries = 0;

// Adds to DoorTest what the door shows and who walks through it. The helpers read through the door
// pointer, which is null until StartRun has found the door, so call StartRun first.
class ExitDoorTest : public DoorTest {
protected:
    ExitDoorTest() {
        // The counter outlives each fixture, so an entry from an earlier test would otherwise be
        // counted here.
        entries = 0;
        ExitDoorManager::OnPlayerEnterDoor.Add(+[] { ++entries; });
    }

    engine::SpriteRenderer& Renderer(const char* path) const {
        return *DoorPart(path).GetComponent<engine::SpriteRenderer>();
    }
    engine::Vector3 PulseScale() const { return DoorPart("Visual").Transform().LocalScale(); }
    // True only if both renderers are on, so one of them being off is enough to read as hidden. It
    // looks at the renderers alone, which is why the leaf's own active flag is checked apart.
    bool Shown() const { return Renderer("Visual/Frame").Enabled() && Renderer("Visual/Leaf").Enabled(); }
    /// The room's kill score is reached.
    void ReachKillScore() { RunManagerProbe::Kill(*run, 5); }
};

TEST_F(ExitDoorTest, Door_ShutAtRunStartBrokenOpenByTheKillScoreThenHiddenInTheLastRoom) {
    StartRun(0);
    EXPECT_FALSE(Trigger().Enabled());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(DoorPart("Visual/Leaf").ActiveSelf());
    // The door's resting size, from which the bump starts: 2 * 1.25 gives the 2.5 expected after
    // the opening.
    EXPECT_EQ(PulseScale(), engine::Vector3(2.f, 2.f, 1.f));

    ReachKillScore();
    EXPECT_TRUE(Trigger().Enabled());
    EXPECT_TRUE(door->IsPulsing());
    EXPECT_EQ(PulseScale(), engine::Vector3(2.5f, 2.5f, 1.f)); // bumped at once, in x and y only
    EXPECT_TRUE(DoorPart("Break/First").GetComponent<engine::ParticleSystem>()->IsAlive());

    // The next room is the biome's last: the door hides, shut, and its beat ends at its own size.
    RunManagerProbe::EnterDoor(*run);
    Frames(60);
    // An assert, because the checks below speak of the second room and would mean nothing in the
    // first.
    ASSERT_EQ(run->CurrentLevelIndex(), 1);
    EXPECT_FALSE(Trigger().Enabled());
    EXPECT_FALSE(door->IsPulsing());
    // Compared exactly: ending the beat has to put the resting size back, not leave the scale of
    // its last frame.
    EXPECT_EQ(PulseScale(), engine::Vector3(2.f, 2.f, 1.f));
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(DoorPart("Visual/Leaf").ActiveSelf());
    EXPECT_FALSE(DoorPart("Break/First").ActiveSelf());

    // The boss comes out where the hidden door stands.
    engine::Vector2 position{9.f, 9.f};
    EXPECT_TRUE(ExitDoorManager::TryGetActiveDoorPosition(position));
    EXPECT_EQ(position, engine::Vector2(0.f, 7.f));
}

// A biome's only room is also its last, so the door is hidden from the start. The opening event is
// raised by hand, without any kills, to show that the door itself ignores it there.
TEST_F(ExitDoorTest, Door_OfASingleRoomBiomeNeverShowsNorOpens) {
    StartRun(3);
    EXPECT_FALSE(Shown());
    game::flow::RunManager::OnDoorOpened.Raise();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Trigger().Enabled());
    EXPECT_FALSE(door->IsPulsing());
}

// Biomes 0 and 1 have swapped looks, and biome 2 expects the same as biome 0, which is the
// fallback. It runs right after biome 1, so a door that just kept the previous look would fail.
TEST_F(ExitDoorTest, Door_WearsTheRunsBiomeLookAndFallsBackToTheFirst) {
    struct Case {
        int biome;
        const char* door;
        const char* blocker;
        const char* activeBreak;
        const char* inactiveBreak;
    };
    for (const Case& c : {Case{0, "props/red_block", "props/blue_block", "Break/First", "Break/Second"},
                          Case{1, "props/blue_block", "props/red_block", "Break/Second", "Break/First"},
                          Case{2, "props/red_block", "props/blue_block", "Break/First", "Break/Second"}}) {
        SCOPED_TRACE(c.biome);
        // Skipped on the first pass, when no run is going. Later passes end the run and go back to
        // the kitchen, each with frames for the change, before the next biome can be started.
        if (run->RoundInProgress()) {
            run->EndRunExternal();
            Frames(70);
            run->ReturnToKitchen();
            Frames(70);
        }
        StartRun(c.biome);
        // The door has to be opened before the checks, since the break particles are alive only
        // once it has burst.
        ReachKillScore();
        EXPECT_EQ(Renderer("Visual/Frame").GetSprite(), engine::SpriteAtlases::Find(c.door));
        EXPECT_EQ(Renderer("Visual/Leaf").GetSprite(), engine::SpriteAtlases::Find(c.blocker));
        EXPECT_TRUE(DoorPart(c.activeBreak).ActiveSelf());
        EXPECT_TRUE(DoorPart(c.activeBreak).GetComponent<engine::ParticleSystem>()->IsAlive());
        EXPECT_FALSE(DoorPart(c.inactiveBreak).ActiveSelf());
    }
}

// Both bodies stand in the doorway before it opens. Shut, it must count nobody. Open, it must
// count exactly one: two would mean that the stranger was let through or that the player was
// counted twice. It also shows that a player already waiting inside is noticed.
TEST_F(ExitDoorTest, Door_LetsOnlyThePlayerThroughAndOnlyWhileOpen) {
    StartRun(0);
    game::combat::PlayerManager& player = *game::combat::PlayerManager::Instance();
    player.Transform().SetPosition({0.f, 7.f, 0.f});
    engine::SceneObject& stranger = Object("Stranger");
    stranger.SetLayer(1);
    stranger.AddComponent<engine::RigidBody>();
    stranger.AddComponent<engine::CircleCollider>().SetRadius(0.3f);
    stranger.Transform().SetPosition({0.5f, 7.f, 0.f});
    Frames(5);
    EXPECT_EQ(entries, 0);

    ReachKillScore();
    Frames(5);
    EXPECT_EQ(entries, 1);
}

// Without a door the call returns false and also sets the position to zero. As (0, 0) is an
// ordinary point in a room, callers have to go by the return value.
TEST_F(ExitDoorTest, Door_ThatIsGoneGivesNoPosition) {
    StartRun(0);
    engine::Destroy(door->Object());
    // Lets the destruction be carried out before the door is looked up.
    Frame();
    engine::Vector2 position{9.f, 9.f};
    EXPECT_FALSE(ExitDoorManager::TryGetActiveDoorPosition(position));
    EXPECT_EQ(position, engine::Vector2(0.f, 0.f));
}

// Pure arithmetic, so it needs no world. The scale is the base times a beat that depends only on
// the time, times a bump that fades from its start. In the first case x is 2 * 1.25 * 1.04 = 2.6.
TEST(BumpPulse, BumpsThenBeatsWithTheAbsoluteGameTime) {
    const game::dungeon::BumpPulse beat;
    const engine::Vector3 base{2.f, 3.f, 1.f};
    const float crest = 1.f / (4.f * 0.9f); // the pulse at its top
    struct Case {
        float bumpStart;
        float time;
        engine::Vector3 expected;
    };
    // The last two cases share the time and so the beat of 1.08. One bump began a second earlier
    // and is over; the other began 0.06 earlier and has half its extra size left, 1.125 instead of
    // 1.25.
    for (const Case& c :
         {Case{0.f, 0.f, base * engine::Vector3(1.25f * 1.04f, 1.25f * 1.04f, 1.f)},
          Case{crest - 1.f, crest, base * engine::Vector3(1.08f, 1.08f, 1.f)},
          Case{crest - 0.06f, crest, base * engine::Vector3(1.08f * 1.125f, 1.08f * 1.125f, 1.f)}}) {
        SCOPED_TRACE(c.time);
        const engine::Vector3 scale = beat.Scale(base, c.bumpStart, c.time);
        EXPECT_NEAR(scale.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(scale.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(scale.z, c.expected.z, 1e-4f);
    }
    // The bump alone, without the beat: 2 * 1.25 = 2.5 and 3 * 1.25 = 3.75, with z untouched.
    EXPECT_EQ(beat.StartScale(base), engine::Vector3(2.5f, 3.75f, 1.f));
    // A bump that lasts no time must not show even for the first frame.
    const game::dungeon::BumpPulse noBump{.bumpDuration = 0.f};
    EXPECT_EQ(noBump.StartScale(base), base);
}

} // namespace
} // namespace room_test
