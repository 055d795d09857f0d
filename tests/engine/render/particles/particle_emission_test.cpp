/*
 * Checks how many particles a system gives birth to, when they die and which start values they
 * get, by reading its live particle list after a known stretch of game time. A test writes its
 * settings as a short text, which MakeSystem reads into a new system before enabling it; Frame,
 * Frames and Seconds then move the clock on. Systems made in one test share a world, so frames run
 * for one also age the others. Totals such as 63 frames of 1/60 s, or 1.05 s, stop a little past a
 * birth time so that rounding does not decide the count.
 */
#include "particle_fixture.h"

#include <engine/core/random.h>
#include <engine/core/time.h>

namespace {

using engine::ParticleSystem;

class ParticleEmission : public particle_test::ParticleTest<> {};

// A run lasts frames times frameSeconds. Four frames of 0.26 s cover 1.04 s and expect the same 10
// births as 63 short ones, so a long frame has to emit several particles at once.
struct RateCase {
    const char* name;
    const char* fields;
    int frames;
    double frameSeconds;
    std::size_t expected;
};

class RateCases : public ParticleEmission, public ::testing::WithParamInterface<RateCase> {};

// The count is taken after the limit: in 30 frames, or 0.5 s, a rate of 100 and a burst of 20 ask
// for about 70 particles, and maxParticles: 25 leaves 25.
TEST_P(RateCases, Emission_CountsFollowTheRateAndBurstTimes) {
    const RateCase& c = GetParam();
    ParticleSystem& system = MakeSystem(c.fields);
    Frames(c.frames, c.frameSeconds);
    EXPECT_EQ(system.ParticleCount(), c.expected);
}

// Lifetimes outlast every case, so the count is everything born.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateCases,
    ::testing::Values(
        RateCase{"TenASecondForASecond", "{ rateOverTime: 10, startLifetime: 9, duration: 5 }", 63, 1.0 / 60,
                 10},
        RateCase{"LongFramesEmitAsMany", "{ rateOverTime: 10, startLifetime: 9, duration: 5 }", 4, 0.26, 10},
        RateCase{"OneBurstAtTheStart", "{ rateOverTime: 0, startLifetime: 9, bursts: [{ count: 12 }] }", 1,
                 1.0 / 60, 12},
        RateCase{"BurstCyclesAnIntervalApart",
                 "{ rateOverTime: 0, startLifetime: 9, duration: 5, "
                 "bursts: [{ time: 0.1, count: 2, cycles: 3, interval: 0.2 }] }",
                 24, 1.0 / 60, 4}, // at 0.1 and 0.3 by 0.4 s; the third comes at 0.5
        RateCase{"BurstsComeAgainEachCycle",
                 "{ rateOverTime: 0, startLifetime: 9, duration: 0.5, bursts: [{ count: 3 }] }", 63, 1.0 / 60,
                 9}, // at 0, 0.5 and 1
        RateCase{
            "ABurstAtTheDurationNeverComes",
            "{ rateOverTime: 0, startLifetime: 9, looping: false, duration: 0.5, bursts: [{ time: 0.5 }] }",
            60, 1.0 / 60, 0},
        RateCase{"NoMoreThanMaxParticles",
                 "{ rateOverTime: 100, startLifetime: 9, maxParticles: 25, bursts: [{ count: 20 }] }", 30,
                 1.0 / 60, 25},
        RateCase{"EndlessCyclesAtOnceFillOnlyToTheMaximum",
                 "{ rateOverTime: 0, startLifetime: 9, maxParticles: 50, "
                 "bursts: [{ count: 1, cycles: 2000000000, interval: 0 }] }",
                 30, 1.0 / 60, 50},
        RateCase{"EndlessCyclesLongPastAreSkipped",
                 "{ rateOverTime: 0, startLifetime: 9, duration: 1000, "
                 "bursts: [{ count: 1, cycles: 2000000000, interval: 0.5 }] }",
                 63, 1.0 / 60, 3}, // at 0, 0.5 and 1
        RateCase{"StillbornAtAHugeRate", "{ rateOverTime: 1e9, startLifetime: 0 }", 30, 1.0 / 60, 0},
        RateCase{"OneCycleWithoutLooping",
                 "{ rateOverTime: 10, startLifetime: 9, looping: false, duration: 0.5 }", 120, 1.0 / 60, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleEmission, Emission_ParticlesDieAtTheirLifetimeAndStepSizeDoesNotMatter) {
    // Born at 0.1, 0.2, ... and living 0.25 s: three alive at any time once going.
    const char* fields = "{ rateOverTime: 10, startLifetime: 0.25, startSpeed: 2, damping: 1.5, seed: 3 }";
    ParticleSystem& fine = MakeSystem(fields);
    // 61 frames end at about 1.017 s. The particles born at 0.8, 0.9 and 1.0 s are alive then; the
    // one from 0.7 s died at 0.95 s.
    Frames(61, 1.0 / 60);
    ASSERT_EQ(fine.ParticleCount(), 3u);
    // Copied, because the fine system goes on running during the coarse one's frames and its own
    // list has changed by the time of the comparison.
    const std::vector<engine::Particle> expected(fine.Particles().begin(), fine.Particles().end());
    // The same stretch of time in four long frames: the same particles in the same places.
    ParticleSystem& coarse = MakeSystem(fields);
    // Each frame is about 0.254 s, longer than a life. The three survivors are all born inside the
    // last one, so their ages, about 0.217, 0.117 and 0.017 s, must come from their birth times
    // and not from the frame's start.
    Frames(4, 61.0 / 60 / 4);
    ASSERT_EQ(coarse.ParticleCount(), 3u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(coarse.Particles()[i].age, expected[i].age, 1e-4f);
        EXPECT_NEAR(glm::distance(coarse.Particles()[i].position, expected[i].position), 0.f, 1e-4f);
    }
}

TEST_F(ParticleEmission, Emission_ASeedGivesOnePictureAndZeroFollowsTheGameGenerator) {
    const char* fields =
        "{ rateOverTime: 0, bursts: [{ count: 8 }], startSpeed: [1, 3], startSize: [0.1, 0.5], "
        "startRotation: [0, 90], emitRadius: 1, seed: %s }";
    auto make = [&](const char* seed) {
        char text[256];
        std::snprintf(text, sizeof text, fields, seed);
        return &MakeSystem(text);
    };
    ParticleSystem* a = make("42");
    ParticleSystem* b = make("42");
    ParticleSystem* c = make("43");
    // Both seed 0 systems find the generator in the same state when they are made, yet they emit
    // in the same Frame() below. They match only if what they need from the generator is taken
    // while they are being made.
    engine::Random::Seed(9);
    ParticleSystem* d = make("0");
    engine::Random::Seed(9);
    ParticleSystem* e = make("0");
    Frame();
    // Compares exactly and in list order, with no tolerance, since equal seeds and equal steps
    // must give equal bits. Taking spans lets a live list be held against a saved vector.
    auto same = [](std::span<const engine::Particle> x, std::span<const engine::Particle> y) {
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const engine::Particle& p = x[i];
            const engine::Particle& q = y[i];
            if (p.position != q.position || p.velocity != q.velocity || p.size != q.size ||
                p.rotation != q.rotation)
                return false;
        }
        return true;
    };
    ASSERT_EQ(a->ParticleCount(), 8u);
    EXPECT_TRUE(same(a->Particles(), b->Particles()));
    EXPECT_FALSE(same(a->Particles(), c->Particles()));
    EXPECT_TRUE(same(d->Particles(), e->Particles()));
    // Playing again starts the same picture over.
    const std::vector<engine::Particle> first(a->Particles().begin(), a->Particles().end());
    // Play() does nothing on a system that is still playing, so it has to be stopped first.
    // Clearing removes the old eight, which would otherwise be counted with the new burst.
    a->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    a->Play();
    Frame();
    EXPECT_TRUE(same(a->Particles(), first));
}

TEST_F(ParticleEmission, Emission_StartValuesComeFromTheirRanges) {
    ParticleSystem& system =
        MakeSystem("{ rateOverTime: 0, bursts: [{ count: 200 }], startLifetime: [2, 3], startSpeed: [1, 2], "
                   "startSize: [0.5, 0.75], startRotation: [10, 20], emitAngle: [90, 90], emitRadius: 0.5, "
                   "startColor: { min: '#ff0000', max: '#0000ff' } }");
    Frame();
    ASSERT_EQ(system.ParticleCount(), 200u);
    for (const engine::Particle& p : system.Particles()) {
        EXPECT_GE(p.lifetime, 2.f);
        EXPECT_LE(p.lifetime, 3.f);
        EXPECT_GE(p.size, 0.5f);
        EXPECT_LE(p.size, 0.75f);
        EXPECT_GE(p.rotation, 10.f);
        EXPECT_LE(p.rotation, 20.f);
        // Straight up, at 1 to 2 units a second.
        EXPECT_NEAR(p.velocity.x, 0.f, 1e-5f);
        EXPECT_GE(p.velocity.y, 1.f - 1e-5f);
        EXPECT_LE(p.velocity.y, 2.f + 1e-5f);
        // Born inside the disc, and moved for what was left of the frame.
        EXPECT_LE(glm::length(p.position - p.velocity * p.age), 0.5f + 1e-4f);
        // Red and blue add up to 1 only if one random factor mixes the whole colour: a quarter of
        // the way gives 0.75 red and 0.25 blue. Separate factors for the channels would break the
        // sum.
        EXPECT_NEAR(p.color.r + p.color.b, 1.f, 1e-5f);
        EXPECT_EQ(p.color.g, 0.f);
    }
}

TEST_F(ParticleEmission, Emission_StartColourSetByCodeColoursTheParticlesBornAfter) {
    ParticleSystem& system = MakeSystem("{ rateOverTime: 0, startLifetime: 9, bursts: [{ count: 1 }], "
                                        "duration: 0.5 }");
    Frame();
    system.SetStartColor(engine::Color{0.f, 1.f, 0.f, 1.f});
    // With the frame before, this reaches about 0.517 s, just into the second 0.5 s cycle, whose
    // burst brings the second particle.
    Seconds(0.5);
    ASSERT_EQ(system.ParticleCount(), 2u);
    EXPECT_EQ(system.Particles()[0].color, engine::Color::White());
    EXPECT_EQ(system.Particles()[1].color, (engine::Color{0.f, 1.f, 0.f, 1.f}));
}

} // namespace
