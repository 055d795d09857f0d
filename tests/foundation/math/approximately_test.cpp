/*
 * Checks approximate float equality in both argument orders, so the result must not depend on
 * which value comes first.
 */
#include <limits>

#include <gtest/gtest.h>

#include <foundation/math/approximately.h>

namespace {

struct Closeness {
    float a;
    float b;
    bool equal;
};

TEST(Approximately, ComparesByRelativeSizeAndAFloorNearZero) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float inf = std::numeric_limits<float>::infinity();
    // A gap of 0.0005 passes at 1000, while 0.00001 fails at 1. Near zero the limit is strict:
    // seven smallest steps pass, eight do not.
    for (const Closeness& c :
         {Closeness{1.f, 1.f + 1e-7f, true}, Closeness{1.f, 1.00001f, false},
          Closeness{1000.f, 1000.0005f, true}, Closeness{0.f, 7.f * tiny, true},
          Closeness{0.f, 8.f * tiny, false}, Closeness{inf, inf, true}, Closeness{inf, 1e30f, false}}) {
        EXPECT_EQ(foundation::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(foundation::Approximately(c.b, c.a), c.equal) << c.b << " vs " << c.a;
    }
}

} // namespace
