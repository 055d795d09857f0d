/*
 * Checks the random dressing of rooms: which children of a decorated room are switched on, and
 * which pair of sprites a sack wears. Chance is tested by repetition, with many draws gathered in
 * sets and counts, so that the checks speak of the whole range of results. Rooms are redrawn by
 * raising the run manager's events or by calling RandomizeChildren directly, and read back as a
 * string of the active children's names. Sacks redraw when they are switched off and on. The last
 * test loads a broken content folder and reads the error it reports.
 */
#include <array>
#include <set>

#include "../../model/support/baked_art.h"
#include <gtest/gtest.h>
#include <support/game_content.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/core/random.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/sprite_renderer.h>
#include <game/dungeon/room/room_decoration_variation.h>
#include <game/flow/run_manager.h>

namespace {

using game::dungeon::RoomDecorationVariation;
using game::flow::RunManager;

class RoomDecorationTest : public testing_support::WorldTest {
protected:
    engine::SceneObject& Make(const char* name) { return engine::Instantiate(*library.FindTemplate(name)); }

    // Joins the names in child order, so the same choice gives the same string. The tests take its
    // length for the number of children shown, which holds only while each name in the fixture is
    // a single letter. It reads each child's own flag and so works on a room that is switched off.
    static std::string Shown(const engine::SceneObject& room) {
        std::string shown;
        for (std::size_t i = 0; i < room.ChildCount(); ++i)
            if (room.Child(i).ActiveSelf()) shown += room.Child(i).Name();
        return shown;
    }

    // Declared before the library so that the atlases exist when the content is loaded, which
    // happens in the initialiser below.
    model_test::TestAtlases atlases;
    engine::ContentLibrary& library =
        game_testing::LoadGameContent(world, "tests/game/dungeon/room/fixtures/decoration");
};

TEST_F(RoomDecorationTest, RoomDecorationVariation_ShowsANewChoiceAtEachRunAndRoomButNotWhenSwitchedOnAgain) {
    engine::SceneObject& room = Make("decor/room");
    std::set<std::string> seen;
    std::array<int, 3> counts{};
    for (int i = 0; i < 400; ++i) {
        (i % 2 == 0 ? RunManager::OnRunStarted : RunManager::DuringLevelTransition).Raise();
        const std::string shown = Shown(room);
        ASSERT_GE(shown.size(), 1u);
        // Asserts rather than expects, because the length is the index into the three counts below
        // and a larger one would write past the array.
        ASSERT_LE(shown.size(), 2u);
        ++counts[shown.size()];
        seen.insert(shown);
    }
    // One or two of the four, every pair and single among them, each count about as often.
    EXPECT_EQ(seen.size(), 4u + 6u);
    // About 200 of each are expected, with a usual spread of about 10, so chance alone hardly ever
    // falls to 150.
    EXPECT_GT(counts[1], 150);
    EXPECT_GT(counts[2], 150);

    const std::string before = Shown(room);
    room.SetActive(false);
    room.SetActive(true);
    EXPECT_EQ(Shown(room), before);
    // Switched off, it no longer follows the run.
    room.SetActive(false);
    for (int i = 0; i < 20; ++i)
        RunManager::DuringLevelTransition.Raise();
    EXPECT_EQ(Shown(room), before);
}

// The fixture's room has four children. A range of 7 to 9 therefore shows all four, a reversed
// range of 3 to 1 acts as 1 to 3, and 0 to 0 shows none.
TEST_F(RoomDecorationTest, RoomDecorationVariation_CountsAreClampedToTheChildren) {
    engine::SceneObject& room = Make("decor/room");
    auto& variation = *room.GetComponent<RoomDecorationVariation>();
    struct Case {
        int min;
        int max;
        std::size_t shownAtLeast;
        std::size_t shownAtMost;
    };
    for (const Case& c : {Case{0, 1, 0, 1}, Case{7, 9, 4, 4}, Case{3, 1, 1, 3}, Case{0, 0, 0, 0}}) {
        variation.minEnabledChildren = c.min;
        variation.maxEnabledChildren = c.max;
        std::set<std::size_t> counts;
        // Enough draws for both ends of the range to turn up; the set is sorted, so its first and
        // last entries are the smallest and largest counts seen.
        for (int i = 0; i < 200; ++i) {
            variation.RandomizeChildren();
            counts.insert(Shown(room).size());
        }
        EXPECT_EQ(*counts.begin(), c.shownAtLeast) << c.min << ".." << c.max;
        EXPECT_EQ(*counts.rbegin(), c.shownAtMost) << c.min << ".." << c.max;
    }

    // A room without children has nothing to choose from, and the call must simply do nothing.
    engine::SceneObject& bare = engine::SceneObject::Create("Bare");
    bare.AddComponent<RoomDecorationVariation>().RandomizeChildren();
    EXPECT_EQ(bare.ChildCount(), 0u);
}

// The choices follow from the game's seed but must not use up numbers of its generator, or the
// dressing would shift every later draw in the game.
TEST_F(RoomDecorationTest, RoomDecorationVariation_ASeedReplaysItsRoomsAndLeavesTheGamesDrawsAlone) {
    engine::SceneObject& room = Make("decor/room");
    auto& variation = *room.GetComponent<RoomDecorationVariation>();
    const auto rooms = [&](std::uint64_t seed) {
        engine::Random::Seed(seed);
        // Read after seeding, so that only the dressing could change it.
        const std::uint64_t draws = engine::Random::DrawCount();
        std::string shown;
        for (int i = 0; i < 24; ++i) {
            variation.RandomizeChildren();
            // The separator keeps the rooms apart: without it, one child followed by two could
            // read the same as two followed by one.
            shown += Shown(room) + "|";
        }
        EXPECT_EQ(engine::Random::DrawCount(), draws) << "the dressing drew from the game's generator";
        return shown;
    };
    // Seed 8 runs between the two runs of seed 7, so the replay has to come from the seed and not
    // from something the component kept.
    const std::string first = rooms(7);
    EXPECT_NE(rooms(8), first);
    EXPECT_EQ(rooms(7), first);
}

// Body, spill and dust must come from the same entry. Chosen independently, body and spill would
// sooner or later show the same sprite, or the dust would have the wrong colour.
TEST_F(RoomDecorationTest, AssignRandomSpriteOnEnable_GivesOneMatchingPairAtEveryEnable) {
    engine::SceneObject& sack = Make("decor/sack");
    const auto& body = *sack.GetComponent<engine::SpriteRenderer>();
    const auto& spill = *sack.FindChild("Spill")->GetComponent<engine::SpriteRenderer>();
    const auto& dust = *sack.FindChild("Dust")->GetComponent<engine::ParticleSystem>();
    std::set<std::string> looks;
    for (int i = 0; i < 60; ++i) {
        // The look is drawn on enabling, so each pass has to switch the sack off first.
        sack.SetActive(false);
        sack.SetActive(true);
        const std::string look = body.GetSprite().Name() + "+" + spill.GetSprite().Name();
        looks.insert(look);
        const bool red = body.GetSprite().Name() == "props/red_block";
        EXPECT_NE(body.GetSprite(), spill.GetSprite());
        // The dust takes the body's colour: full red and no blue for the red block, the reverse
        // for the other.
        EXPECT_EQ(dust.StartColor().min.r, red ? 1.f : 0.f) << look;
        EXPECT_EQ(dust.StartColor().max.b, red ? 0.f : 1.f) << look;
    }
    EXPECT_EQ(looks.size(), 2u);
}

// Doesn't share the fixture above, because that one has already loaded its working content by the
// time a test begins.
class DecorationContentTest : public testing_support::WorldTest {};

TEST_F(DecorationContentTest, AssignRandomSpriteOnEnable_WithoutPairsIsAContentError) {
    model_test::TestAtlases atlases;
    testing_support::LogCapture log;
    // Installed and loaded by hand, so that the errors come back as a value that can be read.
    engine::ContentLibrary& broken = engine::ContentLibrary::Install(world, game_testing::GameRegistry());
    const engine::ContentErrors errors =
        broken.Load(testing_support::SourceFolder("tests/game/dungeon/room/fixtures/decoration_broken"));
    log.Clear();
    // Exactly one: the empty list must not set off further errors. The text has to name the file,
    // the line and the field, so that whoever edits the content can find the place.
    EXPECT_EQ(errors.Count(), 1u) << errors.Text();
    EXPECT_NE(
        errors.Text().find("bare_sack.yaml:5: AssignRandomSpriteOnEnable._spritePairs: at least one entry "
                           "is required"),
        std::string::npos)
        << errors.Text();
}

} // namespace
