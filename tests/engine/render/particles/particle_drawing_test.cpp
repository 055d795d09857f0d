#include "../render_fixture.h"
#include "particle_fixture.h"

#include <engine/render/particles/particle_renderer.h>

namespace {

using namespace testing_support;
using engine::ParticleSystem;

class ParticleDrawing : public particle_test::ParticleTest<RenderTest> {
protected:
    /// One still particle at the object, drawn by a renderer beside its system.
    ParticleSystem& Still(const std::string& more, engine::Vector2 at = {0.f, 0.f}) {
        ParticleSystem& system = MakeSystem(
            "{ looping: false, rateOverTime: 0, bursts: [{ count: 1 }], startSpeed: 0, " + more + " }");
        system.Transform().SetPosition({at.x, at.y, 0.f});
        system.Object().AddComponent<engine::ParticleRenderer>();
        return system;
    }

    static bool Near(Pixel a, Pixel b, int tolerance = 3) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
    }
};

TEST_F(ParticleDrawing, Drawing_AParticleShowsItsStartColourTimesItsGradientAtItsAge) {
    Still("startSize: 2, startLifetime: 2, startColor: '#ff0000', "
          "colorOverLifetime: [{ time: 0, color: '#ffffff' }, { time: 1, color: '#000000' }]");
    Frame();
    EXPECT_TRUE(Near(At({0.f, 0.f}), {251, 0, 0, 255}, 4)) << ::testing::PrintToString(At({0.f, 0.f}));
    Seconds(1.0);
    // Halfway through its life, halfway to black.
    EXPECT_TRUE(Near(At({0.f, 0.f}), {126, 0, 0, 255}, 4)) << ::testing::PrintToString(At({0.f, 0.f}));
    Seconds(1.1);
    EXPECT_EQ(At({0.f, 0.f}), BLACK);
}

TEST_F(ParticleDrawing, Drawing_SizeFollowsItsCurveAndAQuadIsItsSizeWide) {
    // Hermite keys with flat tangents: half the size at half the life.
    Still("startSize: 2, startLifetime: 2, sizeOverLifetime: [{ time: 0, value: 1 }, { time: 1, value: 0 }]",
          {1.f, 1.f});
    Frame();
    EXPECT_EQ(At({1.9f, 1.9f}), WHITE);
    EXPECT_EQ(At({2.1f, 1.f}), BLACK);
    Seconds(1.0 - 1.0 / 60);
    EXPECT_EQ(At({1.4f, 1.4f}), WHITE);
    EXPECT_EQ(At({1.6f, 1.f}), BLACK);
    EXPECT_EQ(At({1.f, 1.6f}), BLACK);
}

TEST_F(ParticleDrawing, Drawing_ASpriteKeepsItsProportionsAndTurnsWithTheParticle) {
    ParticleSystem& system = Still("startSize: 2, startLifetime: 9, startRotation: 90");
    // Two units wide and one tall, turned a quarter: one wide and two tall.
    system.GetComponent<engine::ParticleRenderer>()->SetSprite(
        engine::Sprite::Create(SolidTexture(GREEN, {32, 16}), {0, 0, 32, 16}, {0.5f, 0.5f}, PIXELS_PER_UNIT));
    Frame();
    EXPECT_EQ(At({0.f, 0.9f}), GREEN);
    EXPECT_EQ(At({0.f, -0.9f}), GREEN);
    EXPECT_EQ(At({0.6f, 0.f}), BLACK);
    EXPECT_EQ(At({0.f, 1.1f}), BLACK);
}

TEST_F(ParticleDrawing, Drawing_LocalParticlesAreDrawnThroughTheObjectsPose) {
    ParticleSystem& system = Still("startSize: 1, startLifetime: 9", {-2.f, 0.f});
    Frame();
    EXPECT_EQ(At({-2.f, 0.f}), WHITE);
    // Moved and grown: the particle goes with it.
    system.Transform().SetPosition({2.f, 1.f, 0.f});
    system.Transform().SetLocalScale({2.f, 2.f, 1.f});
    Frame();
    EXPECT_EQ(At({-2.f, 0.f}), BLACK);
    EXPECT_EQ(At({2.9f, 1.9f}), WHITE);
    EXPECT_EQ(At({3.1f, 1.f}), BLACK);
}

TEST_F(ParticleDrawing, Drawing_NothingIsDrawnOnceTheParticlesAreGone) {
    ParticleSystem& system = Still("startSize: 1, startLifetime: 9");
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), WHITE);
    system.Clear();
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), BLACK);
}

// The interface's way in: a draw list filled through a map into its own pixels, with its key and clip.
TEST_F(ParticleDrawing, Drawing_ACanvasFillsItsListInItsOwnPixels) {
    ParticleSystem& system = MakeSystem("{ rateOverTime: 0, bursts: [{ count: 1 }], startSpeed: 0, "
                                        "startSize: 2, startLifetime: 9, simulationSpace: World }");
    system.Transform().SetPosition({1.f, 2.f, 0.f});
    Frame();
    engine::DrawList list;
    engine::ParticleDrawSettings settings;
    // World units to pixels: 10 to the unit, the world's origin at (100, 50).
    settings.worldToList = glm::mat3(10.f, 0.f, 0.f, 0.f, 10.f, 0.f, 100.f, 50.f, 1.f);
    settings.key = {0, 7, 0.f};
    settings.state.clip = {0, 0, 64, 64};
    system.Draw(list, settings);
    ASSERT_EQ(list.ItemCount(), 1u);
    EXPECT_EQ(list.ItemAt(0).key.order, 7);
    EXPECT_EQ(list.ItemAt(0).state.clip, (engine::ClipRect{0, 0, 64, 64}));
    const std::span<const engine::Vertex> quad = list.Vertices();
    ASSERT_EQ(quad.size(), 4u);
    EXPECT_EQ(quad[0].position, engine::Vector2(100.f, 60.f));
    EXPECT_EQ(quad[2].position, engine::Vector2(120.f, 80.f));
    EXPECT_EQ(quad[2].uv, engine::Vector2(1.f, 1.f));
}

} // namespace
