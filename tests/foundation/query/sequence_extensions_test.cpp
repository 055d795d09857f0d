#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <support/ranges.h>
#include <support/world_fixture.h>

#include <engine/core/errors.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <foundation/containers/set_span.h>
#include <foundation/query/sequence_extensions.h>

namespace {

using engine::Vector2;
using engine::Vector3;
namespace SE = foundation::SequenceExtensions;

using testing_support::ToVector;

TEST(SequenceExtensions, ExceptLeavesOutEveryEqualElement) {
    const std::vector<std::string> letters{"a", "b", "a", "c"};
    EXPECT_EQ(ToVector(SE::Except(letters, std::string("a"))), (std::vector<std::string>{"b", "c"}));
}

TEST(SequenceExtensions, TakeUntilIncludesTheFirstMatch) {
    struct Case {
        std::vector<int> source;
        int stopAt;
        std::vector<int> expected;
        int tests; // predicate calls for a full walk
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, 2, {1, 2}, 2},
        {{1, 2, 3, 4}, 9, {1, 2, 3, 4}, 4},
        {{1, 2, 3, 4}, 1, {1}, 1},
        {{}, 1, {}, 0},
    };
    for (const Case& c : cases) {
        int tests = 0;
        auto taken = SE::TakeUntil(c.source, [&](int value) {
            ++tests;
            return value == c.stopAt;
        });
        EXPECT_EQ(ToVector(taken), c.expected);
        EXPECT_EQ(tests, c.tests);
    }
}

TEST(SequenceExtensions, TakeUntilTestsAnElementOnlyWhenTheNextIsRequested) {
    const std::vector<int> source{1, 2, 3};
    std::vector<int> tested;
    auto taken = SE::TakeUntil(source, [&](int value) {
        tested.push_back(value);
        return false;
    });
    auto it = taken.begin();
    EXPECT_EQ(*it, 1);
    EXPECT_TRUE(tested.empty());
    ++it;
    EXPECT_EQ(*it, 2);
    EXPECT_EQ(tested, (std::vector<int>{1}));
}

TEST(SequenceExtensions, StepTakesEveryStepFromTheStart) {
    const std::vector<int> source{0, 1, 2, 3, 4, 5, 6};
    struct Case {
        std::uint32_t start, step;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {1, 3, {1, 4}}, {0, 1, source}, {0, 4, {0, 4}}, {6, 2, {6}}, {7, 1, {}}, {100, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToVector(SE::Step(source, c.start, c.step)), c.expected) << c.start << ", " << c.step;
}

// The lazy operators are views, so they compose with each other and with std::views.
using Numbers = const std::vector<int>&;
static_assert(std::ranges::forward_range<decltype(SE::Step(std::declval<Numbers>(), 0, 1))>);
static_assert(std::ranges::view<decltype(SE::TakeUntil(std::declval<Numbers>(), [](int) { return true; }))>);

TEST(SequenceExtensions, StepOfZeroRaisesWhenTheWalkBegins) {
    const std::vector<int> source{1, 2};
    auto stepped = SE::Step(source, 0, 0);
    try {
        stepped.begin();
        FAIL() << "no error";
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Steps parameters can only be a positive value");
    }
}

TEST(SequenceExtensions, ByKeysKeepsThePairsWhoseKeyIsListed) {
    const std::vector<std::pair<int, char>> pairs{{1, 'a'}, {2, 'b'}, {3, 'c'}, {2, 'd'}};
    const std::vector<std::pair<int, char>> expected{{2, 'b'}, {3, 'c'}, {2, 'd'}};
    const std::set<int> lookup{3, 2};
    const std::vector<int> scanned{3, 2};
    foundation::SetSpan<int> members;
    members.Add(2);
    members.Add(3);
    EXPECT_EQ(ToVector(SE::ByKeys(pairs, lookup)), expected);
    EXPECT_EQ(ToVector(SE::ByKeys(pairs, scanned)), expected);
    EXPECT_EQ(ToVector(SE::ByKeys(pairs, members)), expected);
    EXPECT_TRUE(ToVector(SE::ByKeys(pairs, std::views::empty<int>)).empty());

    const std::map<int, char> map{{1, 'a'}, {4, 'b'}};
    EXPECT_EQ(ToVector(SE::ByKeys(map, std::views::single(4))).size(), 1u);
}

TEST(SequenceExtensions, AverageOfVectors) {
    EXPECT_EQ(SE::Average(std::vector<Vector2>{{0.f, 0.f}, {2.f, 4.f}}), Vector2(1.f, 2.f));
    EXPECT_EQ(SE::Average(std::vector<Vector2>{{0.1f, 0.3f}}), Vector2(0.1f, 0.3f));
    EXPECT_EQ(SE::Average(std::vector<Vector2>{}), Vector2(0.f));
    EXPECT_EQ(SE::Average(std::vector<Vector3>{{1.f, 2.f, 3.f}, {3.f, 2.f, 1.f}}), Vector3(2.f));
}

class Marker final : public engine::Component {};
class NotNullQuery : public testing_support::WorldTest {};

TEST_F(NotNullQuery, KeepsSetReferencesEvenToDestroyedObjects) {
    int value = 1;
    const std::vector<const int*> pointers{&value, nullptr, &value};
    EXPECT_EQ(ToVector(SE::NotNull(pointers)).size(), 2u);

    engine::Ref<Marker> live = Object("Live").AddComponent<Marker>();
    engine::Ref<Marker> gone = Object("Gone").AddComponent<Marker>();
    engine::Destroy(gone);
    Frame();
    const std::vector<engine::Ref<Marker>> refs{live, engine::Ref<Marker>(), gone};
    EXPECT_EQ(ToVector(SE::NotNull(refs)), (std::vector<engine::Ref<Marker>>{live, gone}));
}

} // namespace
