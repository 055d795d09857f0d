/*
 * Exercises the value queries: averages, nearest and farthest picks, minimum and maximum with
 * ties, lazy filters and a view over a pooled array. Most inputs are small literal vectors whose
 * answers can be worked out by hand. Empty input gets its own tests, because the outcome depends
 * on the query and on whether the elements are values or pointers. Exception texts are compared as
 * well as types, so rewording a message breaks these tests.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <support/ranges.h>

#include <engine/core/errors.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <foundation/containers/pooled_array_handle.h>
#include <foundation/query/value_query_distance.h>
#include <foundation/query/value_query_extensions.h>

namespace {

using engine::Vector2;
using engine::Vector3;
namespace VQ = foundation::ValueQueryExtensions;

constexpr float NAN_F = std::numeric_limits<float>::quiet_NaN();

using testing_support::ToVector;

// The id lets a test tell apart elements whose positions tie.
struct Thing {
    int id;
    Vector2 position;
};

TEST(ValueQuery, AverageIsTheComponentWiseMean) {
    EXPECT_EQ(VQ::Average(std::vector<Vector2>{{0.f, 0.f}, {2.f, 4.f}}), Vector2(1.f, 2.f));
    // A single element must come back exactly, since this is compared without a tolerance.
    EXPECT_EQ(VQ::Average(std::vector<Vector2>{{0.1f, 0.7f}}), Vector2(0.1f, 0.7f));
    EXPECT_EQ(VQ::Average(std::vector<Vector3>{{3.f, 0.f, 1.f}, {0.f, 3.f, 1.f}, {0.f, 0.f, 1.f}}),
              Vector3(1.f, 1.f, 1.f));
    const std::vector<Thing> things{{1, {2.f, 2.f}}, {2, {4.f, 0.f}}};
    // The member pointer selects what is averaged: x is (2 + 4) / 2 = 3 and y is (2 + 0) / 2 = 1.
    EXPECT_EQ(VQ::Average(things, &Thing::position), Vector2(3.f, 1.f));
}

TEST(ValueQuery, AverageOfNothingRaises) {
    try {
        VQ::Average(std::vector<Vector2>{});
        // FAIL returns from the test, so a call that doesn't throw can't slip through to a pass.
        FAIL() << "no error";
    } catch (const engine::ArgumentNullError& error) {
        EXPECT_STREQ(error.what(), "Value cannot be null.");
    }
}

TEST(ValueQuery, DistanceSelection) {
    struct Case {
        std::vector<Vector2> positions;
        int nearest, farthest; // indices into positions
    };
    // Ties go to the earliest element: distances 3, 1, 1 give nearest 1, not 2. NaN ranks below
    // every number, so it wins the nearest pick and loses the farthest one: NaN, 2, 5 give 0 and
    // 2. When all distances are NaN, the first element is taken for both.
    const Case cases[] = {
        {{{3.f, 0.f}, {1.f, 0.f}, {-1.f, 0.f}}, 1, 0},  {{{1.f, 0.f}, {-1.f, 0.f}}, 0, 0},
        {{{NAN_F, 0.f}, {2.f, 0.f}, {5.f, 0.f}}, 0, 2}, {{{2.f, 0.f}, {NAN_F, 0.f}, {1.f, 0.f}}, 1, 0},
        {{{NAN_F, 0.f}, {0.f, NAN_F}}, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<Thing> things;
        for (std::size_t i = 0; i < c.positions.size(); ++i)
            things.push_back({static_cast<int>(i), c.positions[i]});
        EXPECT_EQ(VQ::MinByDistance(things, Vector2(0.f), &Thing::position).id, c.nearest);
        EXPECT_EQ(VQ::MaxByDistance(things, Vector2(0.f), &Thing::position).id, c.farthest);
    }
    // Straight-line distances are about 1.73 and 2. Adding up the axes instead would give 3 and 2
    // and swap the two answers.
    const std::vector<Vector3> points{{1.f, 1.f, 1.f}, {0.f, 0.f, 2.f}};
    const auto identity = [](const Vector3& p) { return p; };
    EXPECT_EQ(VQ::MinByDistance(points, Vector3(0.f), identity), points[0]);
    EXPECT_EQ(VQ::MaxByDistance(points, Vector3(0.f), identity), points[1]);
}

TEST(ValueQuery, DistanceSelectionOfNothing) {
    try {
        VQ::MinByDistance(std::vector<Thing>{}, Vector2(0.f), &Thing::position);
        FAIL() << "no error";
    } catch (const engine::IndexOutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "Index was outside the bounds of the array.");
    }
    // With pointer elements there is a natural "none", so the empty sequence gives null here
    // instead of raising as it does for Thing values. The selector is not run, as there is no
    // pointer to follow.
    const auto position = [](const Thing* thing) { return thing->position; };
    EXPECT_EQ(VQ::MaxByDistance(std::vector<const Thing*>{}, Vector2(0.f), position), nullptr);
}

TEST(ValueQuery, MinAndMaxByManyKeepEveryTie) {
    const std::vector<Thing> things{{2, {}}, {1, {}}, {3, {}}, {1, {}}};
    const auto key = [](const Thing& thing) { return thing.id; };
    // Starts below every key in the list, so the later value of 1 shows that the argument is an
    // output and takes no part in the search.
    int minVal = 0;
    std::vector<int> order;
    for (const Thing& thing : VQ::MinByMany(things, key, minVal))
        order.push_back(static_cast<int>(&thing - things.data()));
    EXPECT_EQ(minVal, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));

    auto largest = VQ::MaxByMany(things, key, minVal);
    EXPECT_EQ(minVal, 3);
    EXPECT_EQ(std::ranges::distance(largest), 1);
    EXPECT_EQ(largest.front().id, 3);

    // When every key ties, the whole sequence comes back in its own order.
    const std::vector<int> same{4, 4, 4};
    EXPECT_EQ(ToVector(VQ::MinByMany(same, std::identity{}, minVal)), same);
}

TEST(ValueQuery, MinByManyOfNothing) {
    // Starts at a value other than 0 so that the reset to 0 for an empty pointer sequence can be
    // seen.
    int key = 9;
    try {
        VQ::MinByMany(std::vector<int>{}, std::identity{}, key);
        FAIL() << "no error";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Sequence contains no elements");
    }
    const std::vector<const Thing*> none;
    auto result = VQ::MaxByMany(none, [](const Thing* thing) { return thing->id; }, key);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(std::ranges::empty(result));
}

TEST(ValueQuery, FiltersAreLazyAndSkipEveryMatch) {
    const std::vector<char> letters{'a', 'b', 'a', 'c'};
    auto except = VQ::Except(letters, 'a');
    // The number of matches is unknown until the sequence is walked, and skipped elements leave
    // gaps. The filter must therefore promise neither a size nor contiguous storage.
    static_assert(!std::ranges::sized_range<decltype(except)>);
    static_assert(!std::ranges::contiguous_range<decltype(except)>);
    EXPECT_EQ(ToVector(except), (std::vector<char>{'b', 'c'}));

    // Counts runs of the key selector. It must still be 0 after the query is built, which proves
    // that the work waits until the result is walked.
    int calls = 0;
    const auto counted = [&calls](int value) {
        ++calls;
        return value;
    };
    const std::vector<int> numbers{1, 2, 3, 2};
    auto twos = VQ::WhereEquals(numbers, 2, counted);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ToVector(twos), (std::vector<int>{2, 2}));
    EXPECT_TRUE(std::ranges::empty(VQ::WhereEquals(numbers, 5, std::identity{})));
}

TEST(ValueQuery, AsValueQueryWalksOnlyTheLiveElements) {
    foundation::PooledArrayHandle<int> handle(3);
    for (int i = 0; i < 3; ++i)
        handle[i] = i + 1;
    // The query covers exactly the 3 requested elements and stays contiguous, so other queries can
    // be run on it, as MinByMany does below.
    const auto query = VQ::AsValueQuery(handle);
    static_assert(std::ranges::contiguous_range<decltype(query)>);
    EXPECT_EQ(query.size(), 3u);
    int smallest = 0;
    EXPECT_EQ(VQ::MinByMany(query, std::identity{}, smallest).front(), 1);
}

} // namespace
