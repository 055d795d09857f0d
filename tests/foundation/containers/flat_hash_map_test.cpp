/*
 * Checks the hash map against a standard map under heavy collisions, then its storage over long
 * use, then the lifetime of the values it holds. TryEmplace returns a pointer to the stored value
 * with a flag that tells whether the key was new, and Find returns null for an absent key. The
 * long runs mix adding and erasing because an erase must not cut off other keys that collided with
 * the erased one.
 */
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <gtest/gtest.h>

#include <engine/core/errors.h>
#include <foundation/containers/flat_hash_map.h>

namespace {

using foundation::FlatHashMap;

/// Sends every key to one of three hashes, so that probe runs are long and overlap.
struct Crowded {
    // The keys used here are 0 to 63, so the remainder is 0, 1 or 2.
    std::size_t operator()(std::int32_t key) const noexcept { return static_cast<std::size_t>(key % 3); }
};

TEST(FlatHashMap, AgreesWithAReferenceMapThroughLongRunsOfAddsAndRemovals) {
    FlatHashMap<std::int32_t, std::int32_t, Crowded> map(48);
    std::unordered_map<std::int32_t, std::int32_t> model;
    // A fixed seed makes every run the same, so a reported step number can be reproduced.
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // Drops the low eight bits, which vary least in this kind of generator, and keeps a key
        // from 0 to 63. So small a range makes repeated adds and erases of one key common.
        return static_cast<std::int32_t>((state >> 8) % 64);
    };
    for (int step = 0; step < 20000; ++step) {
        const std::int32_t key = next();
        if (step % 3 == 0) {
            // The model holds no more than 48 entries, the size the map was built for.
            EXPECT_EQ(map.Erase(key), model.erase(key) == 1);
        } else if (model.size() < 48) {
            const auto [value, added] = map.TryEmplace(key, step);
            const bool modelAdded = model.try_emplace(key, step).second;
            ASSERT_EQ(added, modelAdded);
            // For a key already present both maps keep the older value, so the comparison is with
            // the model and not with step.
            EXPECT_EQ(*value, model[key]);
        }
        ASSERT_EQ(map.Count(), static_cast<std::int32_t>(model.size()));
        // The full comparison is run only on some steps to save time. It looks up absent keys as
        // well as present ones.
        if (step % 97 != 0) continue;
        for (std::int32_t probe = 0; probe < 64; ++probe) {
            const auto at = model.find(probe);
            const std::int32_t* found = map.Find(probe);
            ASSERT_EQ(found != nullptr, at != model.end()) << "key " << probe << " at step " << step;
            if (found) EXPECT_EQ(*found, at->second);
        }
    }
}

TEST(FlatHashMap, KeepsItsStorageOnceGrownAndThroughClear) {
    FlatHashMap<std::int32_t, std::int32_t> map;
    EXPECT_EQ(map.Capacity(), 0);
    for (std::int32_t key = 0; key < 100; ++key)
        map.TryEmplace(key, key);
    const std::int32_t grown = map.Capacity();
    EXPECT_GE(grown, 100);

    // Churn through fresh keys at the same fill: no growth, and no slowing markers left behind.
    for (std::int32_t key = 100; key < 100000; ++key) {
        // Erasing before adding keeps the count at 100: key 0 goes, then key 100 arrives. At the
        // end only 99900 to 99999 remain.
        ASSERT_TRUE(map.Erase(key - 100));
        ASSERT_TRUE(map.TryEmplace(key, key).second);
    }
    EXPECT_EQ(map.Capacity(), grown);
    EXPECT_EQ(map.Count(), 100);
    EXPECT_EQ(map.Find(5), nullptr);
    EXPECT_EQ(*map.Find(99999), 99999);

    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map.Capacity(), grown);
    EXPECT_FALSE(map.Contains(99999));

    FlatHashMap<std::int32_t, std::int32_t> reserved(1000);
    EXPECT_GE(reserved.Capacity(), 1000);
    using Map = FlatHashMap<std::int32_t, std::int32_t>;
    // The alias keeps the comma between the template arguments out of the macro, which would read
    // it as an argument separator.
    EXPECT_THROW(Map(-1), engine::ArgumentOutOfRangeError);
}

TEST(FlatHashMap, APresentKeyKeepsItsValueAndARemovedOneKeepsNothingAlive) {
    FlatHashMap<std::int32_t, std::shared_ptr<int>> map;
    auto first = std::make_shared<int>(1);
    EXPECT_TRUE(map.TryEmplace(7, first).second);
    const auto [value, added] = map.TryEmplace(7, std::make_shared<int>(2));
    EXPECT_FALSE(added);
    EXPECT_EQ(*value, first);

    // One owner is first and the other is the map's copy. Erasing must release that copy at once,
    // not when the slot is next used, so the count falls to 1.
    EXPECT_EQ(first.use_count(), 2);
    EXPECT_TRUE(map.Erase(7));
    EXPECT_FALSE(map.Erase(7));
    EXPECT_EQ(first.use_count(), 1);
}

} // namespace
