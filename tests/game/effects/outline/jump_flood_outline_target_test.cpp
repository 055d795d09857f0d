// Outline targets: the outline bits of their renderers' masks, the shared set
// the outline reads, and finding the outline feature the frame runs.
#include <algorithm>

#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/render/particles/particle_renderer.h>
#include <engine/render/render_system.h>
#include <engine/render/screen_fade.h>
#include <engine/render/sprite_renderer.h>
#include <game/effects/outline/jump_flood_outline_feature.h>
#include <game/effects/outline/jump_flood_outline_target.h>
#include <game/effects/outline/outline_feature_settings.h>
#include <game/effects/outline/renderer_feature_lookup.h>

namespace {

using engine::Ref;
using engine::Renderer;
using game::effects::JumpFloodOutlineTarget;

// The set returned by All() is static and shared by all targets, so these tests check its size as
// well as its members: a renderer left over from another target would show up in the count.
class OutlineTargetTest : public testing_support::WorldTest {
protected:
    // Demands exactly one entry, so a renderer listed twice fails just like one that is absent.
    static bool Listed(Renderer& renderer) {
        const auto all = JumpFloodOutlineTarget::All();
        return std::count(all.begin(), all.end(), Ref<Renderer>(renderer)) == 1;
    }

    JumpFloodOutlineTarget& AddTarget(engine::SceneObject& object, std::vector<Ref<Renderer>> renderers) {
        auto& target = object.AddComponent<JumpFloodOutlineTarget>();
        // Replaces the list that creation filled with the renderers below the object. The target
        // is still off at this point, so no mask or shared entry has to be undone.
        target.Renderers = std::move(renderers);
        return target;
    }
};

TEST_F(OutlineTargetTest, Enable_SetsTheRightOutlineBitAndKeepsTheOthers) {
    engine::SceneObject& enemy = Object("Enemy");
    auto& sprite = enemy.AddComponent<engine::SpriteRenderer>();
    sprite.SetRenderingLayerMask(1 | 2 | 8); // bit 2 by mistake, bit 8 authored
    auto& particles = Object("Sparks", &enemy).AddComponent<engine::ParticleRenderer>();
    auto& target = AddTarget(enemy, {Ref<Renderer>(sprite), Ref<Renderer>(particles)});

    target.SetEnabled(true);
    // From 1 | 2 | 8 the stray 2 is cleared and 4 is set, while 1 and 8 stay. A sprite thus takes
    // bit 4, and the particle renderer below takes bit 2.
    EXPECT_EQ(sprite.RenderingLayerMask(), 1u | 4u | 8u);
    EXPECT_EQ(particles.RenderingLayerMask(), 1u | 2u);
    EXPECT_TRUE(Listed(sprite));
    EXPECT_TRUE(Listed(particles));
    EXPECT_EQ(JumpFloodOutlineTarget::All().size(), 2u);

    target.SetEnabled(false);
    // Switching off clears the outline bits and does not bring back the 2 that was there before
    // enabling.
    EXPECT_EQ(sprite.RenderingLayerMask(), 1u | 8u);
    EXPECT_EQ(particles.RenderingLayerMask(), 1u);
    EXPECT_TRUE(JumpFloodOutlineTarget::All().empty());
    // With no renderer to judge by, the answer is the same bit that the particle renderer gets.
    EXPECT_EQ(JumpFloodOutlineTarget::LayerBitFor(nullptr), 2u);
}

TEST_F(OutlineTargetTest, Create_StartsOffAndTakesEveryRendererBelowWhenNoneAreListed) {
    engine::SceneObject& enemy = Object("Enemy");
    auto& body = enemy.AddComponent<engine::SpriteRenderer>();
    engine::SceneObject& hidden = Object("Hat", &enemy);
    // Made inactive before the target is created, so the search for renderers has to look into
    // inactive children.
    hidden.SetActive(false);
    auto& hat = hidden.AddComponent<engine::SpriteRenderer>();
    auto& target = enemy.AddComponent<JumpFloodOutlineTarget>();

    EXPECT_FALSE(target.Enabled());
    // Creation fills the list but leaves the masks alone; they change on enabling.
    EXPECT_EQ(body.RenderingLayerMask(), 1u);
    ASSERT_EQ(target.Renderers.size(), 2u);
    target.SetEnabled(true);
    EXPECT_TRUE(Listed(body));
    EXPECT_TRUE(Listed(hat)) << "inactive renderers count too";
}

TEST_F(OutlineTargetTest, SharedRenderer_IsListedOnceAndLeavesWithEitherTarget) {
    engine::SceneObject& enemy = Object("Enemy");
    auto& sprite = enemy.AddComponent<engine::SpriteRenderer>();
    auto& first = AddTarget(enemy, {Ref<Renderer>(sprite)});
    auto& second = AddTarget(Object("Other"), {Ref<Renderer>(sprite)});
    first.SetEnabled(true);
    second.SetEnabled(true);
    // Both targets name the same sprite, yet the shared set holds it once.
    EXPECT_EQ(JumpFloodOutlineTarget::All().size(), 1u);

    // Targets are not counted per renderer: switching off the second removes the sprite and its
    // bit although the first is still enabled.
    second.SetEnabled(false);
    EXPECT_FALSE(Listed(sprite));
    EXPECT_EQ(sprite.RenderingLayerMask(), 1u);
}

TEST_F(OutlineTargetTest, DestroyedRenderer_IsSkippedYetLeavesTheSet) {
    engine::SceneObject& enemy = Object("Enemy");
    auto& kept = enemy.AddComponent<engine::SpriteRenderer>();
    auto& lost = Object("Arm", &enemy).AddComponent<engine::SpriteRenderer>();
    // The renderer to be destroyed comes first, so stopping at it, instead of skipping it, would
    // leave the second one unhandled.
    auto& target = AddTarget(enemy, {Ref<Renderer>(lost), Ref<Renderer>(kept)});
    target.SetEnabled(true);
    engine::Destroy(lost);
    Frame();
    target.SetEnabled(false);
    // The destroyed renderer's entry must go too, although its mask can no longer be reached;
    // otherwise the set would keep a dead reference.
    EXPECT_TRUE(JumpFloodOutlineTarget::All().empty());

    // The target's own list still names the destroyed renderer, but enabling again adds just the
    // living one.
    target.SetEnabled(true);
    EXPECT_EQ(JumpFloodOutlineTarget::All().size(), 1u);
    EXPECT_TRUE(Listed(kept));
}

TEST_F(OutlineTargetTest, ResolveActive_FindsTheFeatureTheFrameRuns) {
    using game::effects::JumpFloodOutlineFeature;
    namespace Lookup = game::effects::RendererFeatureLookup;
    // A null pointer gives nothing to deduce the feature type from, so it is spelled out here;
    // with &stray below it is deduced.
    EXPECT_EQ(Lookup::ResolveActive<JumpFloodOutlineFeature>(nullptr), nullptr) << "none added";

    auto& added = engine::RenderSystem::Current().AddFeature<JumpFloodOutlineFeature>();
    EXPECT_EQ(Lookup::ResolveActive<JumpFloodOutlineFeature>(nullptr), &added);
    JumpFloodOutlineFeature stray; // of the same name, but not the frame's
    // The argument is no more than a hint: a feature that the render system does not run is passed
    // over for the one of the same type that it does.
    EXPECT_EQ(Lookup::ResolveActive(&stray), &added);
    // The fade is found without being added by the test, since the render system has its own.
    EXPECT_EQ(Lookup::ResolveActive<engine::ScreenFade>(nullptr), &engine::RenderSystem::Current().Fade());
}

// The outline's tuning is content: its asset hands the frame's feature its settings when enabled.
TEST_F(OutlineTargetTest, Settings_FromContentReachTheFramesFeature) {
    using game::effects::JumpFloodOutlineFeature;
    // Added before the content loads, so that the settings asset finds a feature to hand its
    // values to when it is enabled.
    auto& feature = engine::RenderSystem::Current().AddFeature<JumpFloodOutlineFeature>();
    engine::ContentLibrary& library =
        game_testing::LoadGameContent(world, "tests/game/effects/outline/fixtures/settings");
    // Separates a missing asset from one that loaded but did not pass its settings on.
    ASSERT_NE(library.FindAsset<game::effects::OutlineFeatureSettings>("outline"), nullptr);
    Frame();
    const auto& settings = feature.OutlineSettings();
    EXPECT_EQ(settings.color, engine::Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(settings.width, 12.f);
    EXPECT_EQ(settings.resolutionScale, 0.5f);
    EXPECT_FALSE(settings.resolutionInvariant);
}

} // namespace
