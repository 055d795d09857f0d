#include "particle_fixture.h"

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>

namespace {

using engine::Color;
using engine::ParticleSystem;

class ParticleContent : public particle_test::ParticleTest<> {
protected:
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        return registry;
    }

    // Cloning copies fields through the library's schemas.
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, Registry());
};

TEST_F(ParticleContent, Content_RangesGradientsAndCurvesReadAsWrittenAndCopyWithTheirObject) {
    ParticleSystem& system =
        MakeSystem("{ playOnEnable: false, startSpeed: [1, 3], startSize: 0.5, startColor: { min: '#ff0000', "
                   "max: '#0000ff80' }, "
                   "colorOverLifetime: [{ time: 1, color: '#00000000' }, { time: 0, color: '#ffffff' }], "
                   "sizeOverLifetime: [{ time: 0, value: 2 }, { time: 1, value: 0 }] }");
    // Gradients blend linearly between their keys, in order of time.
    EXPECT_EQ(system.StartColor(),
              engine::ColorRange(Color{1.f, 0.f, 0.f, 1.f}, Color{0.f, 0.f, 1.f, 128.f / 255.f}));
    // A copy plays the same picture from the same fields.
    ParticleSystem& copy = engine::Clone(system);
    author.Into(system, "{ seed: 4, rateOverTime: 0, bursts: [{ count: 3 }] }");
    author.Into(copy, "{ seed: 4, rateOverTime: 0, bursts: [{ count: 3 }] }");
    system.Play();
    copy.Play();
    Frame();
    ASSERT_EQ(copy.ParticleCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.Particles()[i].velocity, system.Particles()[i].velocity);
        EXPECT_GE(glm::length(system.Particles()[i].velocity), 1.f - 1e-5f);
        EXPECT_LE(glm::length(system.Particles()[i].velocity), 3.f + 1e-5f);
        EXPECT_EQ(system.Particles()[i].size, 0.5f);
    }
    const engine::Gradient gradient{{1.f, Color::Clear()}, {0.f, Color::White()}};
    EXPECT_EQ(gradient.Evaluate(0.25f), (Color{0.75f, 0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(gradient.Evaluate(-1.f), Color::White());
    EXPECT_EQ(gradient.Evaluate(2.f), Color::Clear());
    EXPECT_EQ(engine::Gradient().Evaluate(0.5f), Color::White());
}

TEST_F(ParticleContent, Content_BadRangesColoursAndKeysAreErrorsOfTheirField) {
    ParticleSystem& system = MakeSystem("{ playOnEnable: false }");
    const engine::ContentErrors errors = author.Try(system, R"({
        startSpeed: [1, 2, 3],
        startSize: [-1, 1],
        startColor: { min: '#ff0000', most: '#00ff00' },
        colorOverLifetime: [{ time: .nan, color: '#ffffff' }],
        bursts: [{ count: -2 }] })");
    std::vector<std::string> texts;
    for (const engine::ContentError& error : errors.All())
        texts.push_back(error.Text());
    const std::vector<std::string> expected = {
        "test:2: ParticleSystem.startSpeed: expected a list of 2 numbers, got a list of 3",
        "test:3: ParticleSystem.startSize[0]: ",
        "test:4: ParticleSystem.startColor.most: unknown key",
        "test:4: ParticleSystem.startColor.max: a colour range needs both min and max",
        "test:5: ParticleSystem.colorOverLifetime[0].time: expected a finite number, got \".nan\"",
        "test:6: ParticleSystem.bursts[0].count: ",
    };
    ASSERT_EQ(texts.size(), expected.size()) << errors.Text();
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(texts[i].rfind(expected[i], 0), 0u) << texts[i];
}

} // namespace
