/*
 * Checks a skill tree node on two levels: the functions that decide from the save and the bank
 * whether a node is shown, buyable or affordable, and the view that turns those answers into
 * sprites, colours, particles, a shake, a flash and a purchase. The tests write levels and bank
 * counts directly, then bind the view again or ask it to refresh, and read the result from parts
 * found by path. The order of calls matters, because a press, a hold or a running shake carries
 * over into the next call. Time is counted in frames, 3 of them lasting 0.05 s unless a step is
 * passed.
 */
#include <vector>

#include "skill_view_fixture.h"

#include <engine/audio/audio_system.h>
#include <engine/render/particles/particle_system.h>
#include <engine/scene/transform.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/ui_particles.h>
#include <game/progression/skill_tree/skill_view_data.h>

namespace {

using game::progression::ConnectionVisualState;
using game::progression::SkillView;
namespace Rules = game::progression::SkillViewExtensions;

using SkillViewTest = skill_tree_test::SkillViewTest;

// The colour of a connection to a locked node, whether it is a preview or held by an unlock
// animation.
const engine::Color GREY{0.55f, 0.55f, 0.55f, 1.f};

bool Pressable(const SkillView& view) {
    return view.Object().GetComponent<engine::Button>()->Interactable();
}
// The connection colour of a node that is in reach and can be paid for; the colours for too little
// gold and for a fully bought node are written out where they are checked.
const engine::Color GREEN{0.42f, 0.86f, 0.48f, 1.f};

TEST_F(SkillViewTest, SkillViewExtensions_ShowWhatCanBeBoughtAndOneRingOfLockedPreviews) {
    // Buyable and visible are separate answers: a locked preview is visible without being buyable.
    struct Case {
        std::vector<std::uint8_t> levels;
        std::int32_t node;
        bool buyable, visible;
    };
    const std::vector<Case> cases{
        {{0, 0, 0, 0, 0}, 0, true, true},   // a root is always shown and buyable
        {{0, 0, 0, 0, 0}, 1, false, true},  // no grandparent: a preview
        {{0, 0, 0, 0, 0}, 2, false, false}, // two rings below anything bought
        {{1, 0, 0, 0, 0}, 2, false, true},  // its grandparent bought: a preview
        {{1, 0, 0, 0, 0}, 3, false, false}, {{1, 3, 0, 0, 0}, 2, true, true},
    };
    for (const Case& c : cases) {
        // Two levels are enough to tell the cases apart, as the rest are zero throughout. The int
        // casts print numbers; a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message()
                     << "node " << c.node << " after " << int(c.levels[0]) << int(c.levels[1]));
        Levels() = c.levels;
        const auto data = Data(c.node);
        const game::model::SkillNode parent = Node(c.node).Parent();
        EXPECT_EQ(Rules::Buyable(data, parent), c.buyable);
        // The grandparent comes before the parent here. Node 2 with levels {1, 0, ...} has an
        // unbought parent but a bought grandparent, so it is visible and not buyable.
        EXPECT_EQ(Rules::Visible(data, parent.Parent(), parent), c.visible);
    }

    // The root has two levels, so 2 is its full count. Node 4 also has two, and 255 must still
    // read as full, not as a level to look a price up for.
    Levels() = {2, 0, 0, 0, 255};
    EXPECT_TRUE(Rules::FullyBought(Data(0)));
    EXPECT_FALSE(Rules::FullyBought(Data(1)));
    EXPECT_TRUE(Rules::FullyBought(Data(4))); // a save may hold any byte
    EXPECT_EQ(Rules::GetLevel(Data(4)), 255u);
    EXPECT_THROW(Rules::Affordable(Data(0)), engine::IndexOutOfRangeError); // nothing left to afford
    // Node 1 costs 5 gems: holding exactly the price is enough, one less is not.
    Give(Gems(), 5);
    EXPECT_TRUE(Rules::Affordable(Data(1)));
    Give(Gems(), 4);
    EXPECT_FALSE(Rules::Affordable(Data(1)));
    EXPECT_EQ(Rules::GetIcon(Data(1)), Sprite("props/red_block"));

    // A save with fewer levels than the tree has nodes throws for the nodes past its end; they are
    // not read as level 0.
    Levels().resize(2);
    EXPECT_THROW(Rules::GetLevel(Data(4)), engine::IndexOutOfRangeError);
}

TEST_F(SkillViewTest, SkillView_ShowsItselfByVisibilityAndALockedPreviewIsGreyAndUnpressable) {
    SkillView& root = MakeView(0);
    SkillView& child = MakeView(1);
    SkillView& grandchild = MakeView(2);
    EXPECT_TRUE(root.IsVisible());
    EXPECT_TRUE(root.Object().ActiveSelf());
    EXPECT_FALSE(grandchild.Object().ActiveSelf());

    EXPECT_TRUE(child.IsPreviewOnly());
    EXPECT_FALSE(Pressable(child));
    EXPECT_TRUE(Part(child, "Motion/Scale/Hidden").ActiveSelf());
    EXPECT_FALSE(Part(child, "Motion/Scale/Icon").ActiveSelf());
    EXPECT_EQ(child.GetConnectionState(true), ConnectionVisualState::Locked);
    EXPECT_EQ(child.ConnectionColor(), GREY);
    EXPECT_EQ(child.LockedConnectionColor(), GREY);

    EXPECT_TRUE(Pressable(root));
    EXPECT_FALSE(Part(root, "Motion/Scale/Hidden").ActiveSelf());
    EXPECT_TRUE(Part(root, "Motion/Scale/Icon").ActiveSelf());
    EXPECT_EQ(PartComponent<engine::Image>(root, "Motion/Scale/Icon").GetSprite(),
              Sprite("props/blue_block"));

    // A selected node that stops being pressable gives the selection up.
    events->SetSelectedObject(&root.Object());
    // The hold makes a buyable root look like a locked preview. ConnectionColor follows the hold,
    // while UnlockedConnectionColor still tells what the colour would be without it.
    root.SetUnlockAnimationLocked(true);
    EXPECT_EQ(events->SelectedObject(), nullptr);
    EXPECT_FALSE(Pressable(root));
    EXPECT_TRUE(Part(root, "Motion/Scale/Hidden").ActiveSelf());
    EXPECT_EQ(root.ConnectionColor(), GREY);
    EXPECT_EQ(root.UnlockedConnectionColor(), engine::Color(0.95f, 0.36f, 0.36f, 1.f)); // no gold

    // Once the root is bought its children are bound again: the grandchild becomes a preview.
    Levels()[0] = 1;
    grandchild.SetView(Data(2));
    EXPECT_TRUE(grandchild.IsPreviewOnly());
    child.SetView(Data(1));
    EXPECT_TRUE(child.IsVisible());
    EXPECT_TRUE(Pressable(child));
}

TEST_F(SkillViewTest, SkillView_LooksItsStateAndFollowsTheBankByItsKey) {
    SkillView& root = MakeView(0);
    auto& background = PartComponent<engine::Image>(root, "Motion/Scale/Background");
    auto& idle = PartComponent<engine::ParticleSystem>(root, "Motion/Scale/Idle");
    auto& particles = PartComponent<engine::UiParticles>(root, "Motion/Scale/Idle");
    EXPECT_EQ(root.AffordabilityKey(), 2); // not affordable
    EXPECT_EQ(background.GetSprite(), Sprite("props/red_block"));
    EXPECT_TRUE(idle.IsPlaying());
    EXPECT_EQ(particles.GroupId(), SkillView::LOOPING_PARTICLES_MESH_GROUP_BASE);
    EXPECT_FALSE(Part(root, "Motion/Scale/Badge").ActiveSelf()); // paid in gold
    EXPECT_TRUE(PartComponent<engine::Image>(root, "Motion/Scale/Foreground").Enabled());

    // Exactly the price of the root's first level.
    Give(Gold(), 10);
    // The result tells whether the connection's colour changed, not whether anything did: the
    // locked child below returns false although its key moves from 0 to 4. A second call with the
    // same bank has nothing to report.
    EXPECT_TRUE(root.RefreshAffordability()); // the connection's colour changes with it
    EXPECT_FALSE(root.RefreshAffordability());
    EXPECT_EQ(root.AffordabilityKey(), 5);
    EXPECT_EQ(background.GetSprite(), Sprite("props/blue_block"));
    EXPECT_EQ(particles.GroupId(), SkillView::LOOPING_PARTICLES_MESH_GROUP_BASE + 1);
    EXPECT_EQ(root.ConnectionColor(), GREEN);

    // Both levels bought. The view is not bound again, so the refresh alone has to pick up the new
    // level.
    Levels()[0] = 2;
    root.RefreshVisualState();
    EXPECT_EQ(root.AffordabilityKey(), 11);
    EXPECT_EQ(background.GetSprite(), engine::Sprite());
    EXPECT_FALSE(idle.IsEmitting());
    EXPECT_EQ(particles.GroupId(), 0);
    EXPECT_FALSE(PartComponent<engine::Image>(root, "Motion/Scale/Foreground").Enabled());
    EXPECT_EQ(root.ConnectionColor(), engine::Color(1.f, 0.82f, 0.35f, 1.f));

    // A locked preview keeps its key apart by affordability; a change there leaves the colour.
    Levels()[0] = 0;
    SkillView& child = MakeView(1);
    EXPECT_EQ(child.AffordabilityKey(), 0);
    // The price of node 1 is met, but with the root back at level 0 it stays a locked preview.
    Give(Gems(), 5);
    EXPECT_FALSE(child.RefreshAffordability());
    EXPECT_EQ(child.AffordabilityKey(), 4);

    // Bought into reach: big, rare, paid in gems.
    Levels()[0] = 1;
    child.SetView(Data(1));
    EXPECT_EQ(child.AffordabilityKey(), 5);
    EXPECT_TRUE(Part(child, "Motion/Scale/Badge").ActiveSelf());
    EXPECT_EQ(PartComponent<engine::Image>(child, "Motion/Scale/Badge/CostIcon").GetSprite(),
              Sprite("props/blue_block"));
    EXPECT_EQ(Part(child, "Motion/Scale").Transform().LocalScale(), engine::Vector3(1.5f));
    EXPECT_TRUE(PartComponent<engine::ParticleSystem>(child, "Motion/Scale/Idle/Rare").IsPlaying());
    // Node 1 is rare and lands in another mesh group than the plain root, which had base + 1 when
    // affordable.
    EXPECT_EQ(PartComponent<engine::UiParticles>(child, "Motion/Scale/Idle").GroupId(),
              SkillView::LOOPING_PARTICLES_MESH_GROUP_BASE + 3);

    // The badge follows the first level's currency whatever the level: gold, so none.
    SkillView& plain = MakeView(4);
    // At level 1 the next price of node 4 is 5 gems, yet its first price was 5 gold, and the first
    // one decides.
    Levels()[4] = 1;
    plain.RefreshVisualState();
    EXPECT_FALSE(Part(plain, "Motion/Scale/Badge").ActiveSelf());
    EXPECT_FALSE(Part(plain, "Motion/Scale/Icon").ActiveSelf()); // it has no icon
}

TEST_F(SkillViewTest, SkillView_APointerPressOpensTheTooltipInsteadOfBuyingAndASubmitBuys) {
    SkillView& root = MakeView(0);
    Give(Gold(), 100);
    engine::PointerEventData press;
    root.OnPointerDown(press);
    // The press leaves a mark which this call uses up instead of buying, so both the level and the
    // gold stay as they were.
    root.TryPurchase(); // the click after the press
    EXPECT_EQ(Levels()[0], 0u);
    EXPECT_EQ(Held(Gold()), 100u);

    root.OnPointerDown(press);
    root.OnPointerExit(press); // left before release: the mark is gone
    root.TryPurchase();
    EXPECT_EQ(Levels()[0], 1u);

    // No mark is left, so this buys the second level: 100 - 10 - 20 leaves 70 gold.
    root.TryPurchase(); // a submit
    EXPECT_EQ(Levels()[0], 2u);
    EXPECT_EQ(Held(Gold()), 70u);

    root.OnPointerDown(press);
    root.PurchaseFromTooltip(); // the tooltip's buy button ignores the mark
    // Asking also clears the mark, so the two calls differ and their order matters. The first one
    // returns true because PurchaseFromTooltip left the mark in place.
    EXPECT_TRUE(root.ShouldSuppressTouchPurchase());
    EXPECT_FALSE(root.ShouldSuppressTouchPurchase());
}

TEST_F(SkillViewTest, SkillView_OnlyAPurchaseShortOfTheResourceShakes) {
    SkillView& root = MakeView(0);
    SkillView& child = MakeView(1);
    engine::SceneObject& motion = Part(root, "Motion");
    const engine::Vector3 base = motion.Transform().LocalPosition();
    root.TryPurchase(); // no gold
    // Three frames into the shake; the same moment is measured again after the restart below.
    Frames(3);
    const engine::Vector3 early = motion.Transform().LocalPosition();
    EXPECT_NE(early, base);
    // A second failure restarts the shake from its beginning: it retraces the first one's path.
    Frames(2);
    EXPECT_NE(motion.Transform().LocalPosition(), early);
    root.TryPurchase();
    // Three frames after the restart the position must equal the early one exactly. A shake that
    // had simply run on would be 8 frames in.
    Frames(3);
    EXPECT_EQ(motion.Transform().LocalPosition(), early);
    Frames(20);
    EXPECT_EQ(motion.Transform().LocalPosition(), base);

    // Refusals for other reasons are quiet: a locked preview, and a node held by an unlock.
    engine::SceneObject& childMotion = Part(child, "Motion");
    const engine::Vector3 childBase = childMotion.Transform().LocalPosition();
    child.TryPurchase();
    // The root still has no gold, so without the hold this attempt would shake.
    root.SetUnlockAnimationLocked(true);
    root.TryPurchase();
    Frames(3);
    EXPECT_EQ(childMotion.Transform().LocalPosition(), childBase);
    EXPECT_EQ(motion.Transform().LocalPosition(), base);

    // Disabled mid-shake, the node is back at its base.
    root.SetUnlockAnimationLocked(false);
    // The hold has to be released first, or this attempt would be refused quietly and there would
    // be no shake to interrupt.
    root.TryPurchase();
    Frames(3);
    // No frame runs between disabling and the check, so the position has to be restored at once.
    root.Object().SetActive(false);
    EXPECT_EQ(motion.Transform().LocalPosition(), base);
}

TEST_F(SkillViewTest, SkillView_FlashesAddUpAndARevealPendingNodeHidesItsAnimatedPart) {
    SkillView& root = MakeView(0);
    engine::SceneObject& flash = Part(root, "Motion/Scale/Flash");
    // Three calls add up to 0.3 s, or 0.1 s each: the flash is still on after 29 steps of 0.01 s
    // and off after 32. A flash that only restarted would be over long before.
    root.PlayWhiteFlashFeedback();
    root.PlayWhiteFlashFeedback();
    root.PlayWhiteFlashFeedback();
    EXPECT_TRUE(flash.ActiveSelf());
    Frames(29, 0.01);
    EXPECT_TRUE(flash.ActiveSelf()); // 0.3 s in all
    Frames(3, 0.01);
    EXPECT_FALSE(flash.ActiveSelf());

    root.PlayRevealFeedback(); // no screen and no sound manager here: the flash alone
    EXPECT_TRUE(flash.ActiveSelf());
    // Becoming reveal-pending also cuts off the flash started just above.
    root.SetRevealPending(true);
    EXPECT_FALSE(flash.ActiveSelf());
    EXPECT_FALSE(Part(root, "Motion").ActiveSelf());
    EXPECT_FALSE(Pressable(root));
    EXPECT_FALSE(Part(root, "Motion/Scale/Hidden").ActiveSelf()); // no locked overlay either
    EXPECT_EQ(root.GetConnectionState(false), ConnectionVisualState::Locked);
    root.PlayWhiteFlashFeedback();
    EXPECT_FALSE(flash.ActiveSelf()); // not while reveal-pending

    root.SetRevealPending(false);
    EXPECT_TRUE(Part(root, "Motion").ActiveSelf());
    EXPECT_TRUE(Pressable(root));
    EXPECT_TRUE(PartComponent<engine::ParticleSystem>(root, "Motion/Scale/Idle").IsPlaying());

    // The animations' pose is undone by a reset and by disabling; so are both holds.
    root.PrepareMotionTarget({0.2f, 0.3f}, 45.f);
    EXPECT_EQ(root.MotionTarget().Transform().LocalScale(), engine::Vector3(0.2f, 0.3f, 1.f));
    root.ResetMotionTargetPresentation();
    EXPECT_EQ(root.MotionTarget().Transform().LocalScale(), engine::Vector3(1.f));
    root.PrepareMotionTarget({0.2f, 0.3f}, 45.f);
    // The pose and the hold are both in force when the node is disabled, so one disabling has to
    // undo the two together.
    root.SetRevealPending(true);
    root.Object().SetActive(false);
    EXPECT_TRUE(Part(root, "Motion").ActiveSelf());
    EXPECT_EQ(root.MotionTarget().Transform().LocalScale(), engine::Vector3(1.f));
    EXPECT_NEAR(root.MotionTarget().Transform().LocalEulerAngles().z, 0.f, 1e-3f);
    root.Object().SetActive(true);
    EXPECT_TRUE(Pressable(root));
}

TEST_F(SkillViewTest, SkillView_FailuresInAQuickRowShakeEachTimeButAreHeardOnce) {
    engine::AudioSystem& audio = engine::AudioSystem::Current();
    // Since started sounds stay on, the number of playing one-shots below is the number of
    // failures heard so far.
    audio.Open({engine::AudioOutput::Kind::Loopback, {}, 48000}); // nothing mixes: sounds stay on
    engine::SceneObject& object = engine::Instantiate(*library.FindTemplate("node_with_sound"),
                                                      engine::Placement::Under(canvasObject.Transform()));
    auto& root = *object.GetComponent<SkillView>();
    root.SetView(Data(0));
    engine::SceneObject& motion = Part(root, "Motion");
    const engine::Vector3 base = motion.Transform().LocalPosition();

    root.TryPurchase();
    EXPECT_EQ(audio.PlayingOneShots(), 1);
    Frames(3); // 0.05 s: within the cooldown
    const engine::Vector3 shaken = motion.Transform().LocalPosition();
    root.TryPurchase();
    EXPECT_EQ(audio.PlayingOneShots(), 1);
    // Six frames after the first failure but three after the second, so an equal position shows
    // that the silent failure restarted the shake too.
    Frames(3);
    EXPECT_EQ(motion.Transform().LocalPosition(), shaken) << "the second shake started over";
    EXPECT_NE(shaken, base);

    // 3 + 3 + 2 frames make 0.13 s. The cooldown therefore has to be longer than 0.05 s and no
    // longer than this.
    Frames(2); // 0.13 s since the sound: heard again
    root.TryPurchase();
    EXPECT_EQ(audio.PlayingOneShots(), 2);
}

TEST_F(SkillViewTest, SkillView_ABigSkillBoundBeforeItsCreationGrowsOnce) {
    Levels()[0] = 1; // node 1, big, is in reach
    engine::SceneObject& closed = Object("Closed");
    // The parent is switched off before the node is made below it, so the view is bound while
    // inactive and only comes to life when the parent is switched on.
    closed.SetActive(false);
    closed.SetParent(&canvasObject);
    engine::SceneObject& object =
        engine::Instantiate(*library.FindTemplate("node"), engine::Placement::Under(closed.Transform()));
    auto& view = *object.GetComponent<SkillView>();
    view.SetView(Data(1));
    closed.SetActive(true);
    EXPECT_EQ(Part(view, "Motion/Scale").Transform().LocalScale(), engine::Vector3(1.5f));
    // Binding and refreshing again must leave the size alone; another growth by 1.5 would give
    // 2.25.
    view.SetView(Data(1));
    view.RefreshVisualState();
    EXPECT_EQ(Part(view, "Motion/Scale").Transform().LocalScale(), engine::Vector3(1.5f));
}

} // namespace
