#include <array>
#include <vector>

#include <gtest/gtest.h>

#include <engine/core/random.h>
#include <engine/scene/world.h>
#include <foundation/query/select_random.h>
#include <foundation/query/sequence_extensions.h>

namespace {

namespace VQ = foundation::ValueQueryExtensions;

class SelectRandom : public ::testing::Test {
protected:
    engine::World world; // a fresh generator for every test
    const std::vector<int> five{0, 1, 2, 3, 4};
};

TEST_F(SelectRandom, YieldsExactlyTheReportedCountInSourceOrder) {
    for (std::uint32_t count : {0u, 1u, 2u, 4u}) {
        for (int walk = 0; walk < 50; ++walk) {
            auto selection = VQ::SelectRandom(five, count);
            EXPECT_FALSE(selection.All());
            EXPECT_EQ(selection.size(), count);
            std::vector<int> taken;
            for (int item : selection)
                taken.push_back(item);
            ASSERT_EQ(taken.size(), count);
            EXPECT_TRUE(std::ranges::is_sorted(taken) && std::ranges::adjacent_find(taken) == taken.end());
        }
    }
}

TEST_F(SelectRandom, EveryElementIsTakenAboutEquallyOften) {
    std::array<int, 5> taken{};
    constexpr int WALKS = 2000;
    for (int walk = 0; walk < WALKS; ++walk) {
        for (int item : VQ::SelectRandom(five, 2))
            ++taken[static_cast<std::size_t>(item)];
    }
    for (int count : taken) // 2 of 5: 800 expected each
        EXPECT_NEAR(count, 800, 120);
}

TEST_F(SelectRandom, RequestCoveringTheSourcePassesEverythingWithoutDrawing) {
    for (std::uint32_t count : {5u, 9u, 4'000'000'000u}) {
        const std::uint64_t draws = engine::Random::DrawCount();
        auto selection = VQ::SelectRandom(five, count);
        EXPECT_TRUE(selection.All());
        EXPECT_EQ(selection.size(), 5u);
        std::vector<int> taken;
        for (int item : selection)
            taken.push_back(item);
        EXPECT_EQ(taken, five);
        EXPECT_EQ(engine::Random::DrawCount(), draws);
    }
    auto none = VQ::SelectRandom(std::vector<int>{}, 0);
    EXPECT_TRUE(none.All());
    EXPECT_TRUE(std::ranges::empty(none));
}

TEST_F(SelectRandom, SourceOfUnknownSizeIsCountedFirst) {
    const std::vector<int> numbers{1, 2, 1, 3, 1, 4};
    auto selection = VQ::SelectRandom(foundation::SequenceExtensions::Except(numbers, 1), 2);
    EXPECT_EQ(selection.size(), 2u);
    std::vector<int> taken;
    for (int item : selection)
        taken.push_back(item);
    EXPECT_EQ(taken.size(), 2u);
    for (int item : taken)
        EXPECT_NE(item, 1);
}

} // namespace
