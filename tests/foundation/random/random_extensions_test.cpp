/*
 * Checks the yes-or-no rolls, signs, directions and positions drawn from the engine's shared
 * random generator. Script queues the values that the next draws return, which turns each random
 * decision into a fixed calculation. DrawCount shows how many values a call used up, and that is
 * part of the tested behaviour. Once the queue is used up, draws are random again, and the loops
 * over many draws rely on that.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include <engine/core/random.h>
#include <foundation/math/angles.h>
#include <foundation/random/random_extensions.h>

namespace {

namespace RandomExtensions = foundation::RandomExtensions;
using engine::Vector2;

class RandomDecisions : public ::testing::Test {
protected:
    // The script is global state. Emptying it here keeps unused draws from reaching the next test,
    // even when an assertion ends this one early.
    ~RandomDecisions() override { engine::Random::Script({}); }

    /// Draws taken by the call.
    template <class F>
    std::uint64_t Draws(F&& call) {
        // The counter keeps running across tests, so only the difference over the call means
        // anything.
        const std::uint64_t before = engine::Random::DrawCount();
        call();
        return engine::Random::DrawCount() - before;
    }
};

TEST_F(RandomDecisions, TryRollSucceedsWhenTheChanceReachesTheDraw) {
    struct Case {
        float chance, draw;
        bool expected;
        std::uint64_t draws;
    };
    // A chance of 1 or more succeeds without drawing. Otherwise one value is drawn and the roll
    // succeeds if it is no greater than the chance: 0.3 against 0.3 passes, 0.31 fails, and 0
    // against 0 passes. NaN still draws, and fails because comparisons with it are false.
    for (const Case& c :
         {Case{1, 0.5f, true, 0}, Case{2, 0.5f, true, 0}, Case{-0.5f, 0, false, 1}, Case{0, 0, true, 1},
          Case{0, 0.01f, false, 1}, Case{0.3f, 0.3f, true, 1}, Case{0.3f, 0.31f, false, 1},
          Case{std::numeric_limits<float>::quiet_NaN(), 0, false, 1}}) {
        engine::Random::Script({c.draw});
        bool result = false;
        EXPECT_EQ(Draws([&] { result = RandomExtensions::TryRoll(c.chance); }), c.draws) << c.chance;
        EXPECT_EQ(result, c.expected) << c.chance << " against " << c.draw;
        // Chances of 1 and above leave their scripted value unused, so it is dropped before the
        // next case.
        engine::Random::Script({});
    }
    // Without a chance, the high draw is the one that succeeds: 0.4 fails here, though it would
    // pass TryRoll(0.5f).
    engine::Random::Script({0.4f, 0.6f});
    EXPECT_FALSE(RandomExtensions::TryRoll());
    EXPECT_TRUE(RandomExtensions::TryRoll());
}

TEST_F(RandomDecisions, RollManyCountsSuccesses) {
    EXPECT_EQ(Draws([] { EXPECT_EQ(RandomExtensions::RollMany(5, 1), 5u); }), 0u);
    // Unlike TryRoll(0), which draws once, a chance of 0 is settled here without a draw.
    EXPECT_EQ(Draws([] { EXPECT_EQ(RandomExtensions::RollMany(5, 0), 0u); }), 0u);
    EXPECT_EQ(Draws([] { EXPECT_EQ(RandomExtensions::RollMany(0, 0.5f), 0u); }), 0u);
    // Against 0.5, the draws 0.1 and 0.5 succeed while 0.9 and 0.6 fail, which makes 2.
    engine::Random::Script({0.1f, 0.9f, 0.5f, 0.6f});
    EXPECT_EQ(Draws([] { EXPECT_EQ(RandomExtensions::RollMany(4, 0.5f), 2u); }), 4u);
}

TEST_F(RandomDecisions, PolarityAndIntegerOdds) {
    engine::Random::Script({0.9f, 0.1f});
    EXPECT_EQ(RandomExtensions::GetRandomPolarity(3), 3.f);
    EXPECT_EQ(RandomExtensions::GetRandomPolarity(3), -3.f);

    // The pick is bounded by the numerator and tested against the denominator.
    engine::Random::Script({0.f, 0.5f, 0.74f, 0.99f});
    EXPECT_FALSE(RandomExtensions::RandomInt(4, 2)); // pick 0
    EXPECT_TRUE(RandomExtensions::RandomInt(4, 2));  // pick 2
    EXPECT_FALSE(RandomExtensions::RandomInt(4, 3)); // pick 2
    EXPECT_FALSE(RandomExtensions::RandomInt(2, 4)); // pick 1
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(RandomExtensions::RandomInt(2, 4));

    // The unsigned form turns at the same place: 0.5 of 4 is pick 2, which reaches 2, while 0.49
    // of 4 is 1.96, pick 1, which doesn't.
    engine::Random::Script({0.5f, 0.49f});
    EXPECT_TRUE(RandomExtensions::RandomInt(4u, 2u));
    EXPECT_FALSE(RandomExtensions::RandomInt(4u, 2u));
}

TEST_F(RandomDecisions, DirectionsAndPositions) {
    EXPECT_EQ(RandomExtensions::GetRandomDirection2DRad(0), Vector2(1, 0));
    // The draw scales the given arc, starting from the positive x axis: 1 of 90 degrees points up,
    // and 0.5 of a full circle points left.
    engine::Random::Script({1.f, 0.5f});
    const Vector2 up = RandomExtensions::GetRandomDirection2DDeg(90);
    EXPECT_NEAR(up.x, 0.f, 1e-6f);
    EXPECT_NEAR(up.y, 1.f, 1e-6f);
    const Vector2 left = RandomExtensions::GetRandomDirection2DRad(foundation::Math::Radians::CIRCLE);
    EXPECT_NEAR(left.x, -1.f, 1e-6f);
    for (int i = 0; i < 50; ++i) {
        const Vector2 quadrant =
            RandomExtensions::GetRandomDirection2DRad(foundation::Math::Radians::QUARTER_CIRCLE);
        // Near the end of the arc the cosine may round to just below zero, so x has a tolerance.
        // The sine doesn't need one.
        EXPECT_TRUE(quadrant.x >= -1e-6f && quadrant.y >= 0.f);
        EXPECT_NEAR(glm::length(quadrant), 1.f, 1e-6f);
    }
    // One draw per axis, x first: 0 gives the low x of 1, and 1 gives the high y of 4.
    engine::Random::Script({0.f, 1.f});
    EXPECT_EQ(RandomExtensions::GetRandomPositionInBounds({1, 2}, {3, 4}), Vector2(1, 4));
}

} // namespace
