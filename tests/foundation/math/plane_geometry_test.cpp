/*
 * Checks plane helpers: a walk round a rectangle's edge, the sign of the 2D cross product, and
 * rectangle and box calculations.
 */
#include <gtest/gtest.h>

#include <foundation/math/plane_geometry.h>

namespace {

namespace Math = foundation::Math;
using engine::Vector2;
using engine::Vector3;

TEST(PlaneGeometry, LerpPerimeterWalksClockwiseFromTheTopLeft) {
    const engine::Rect rect{0, 0, 4, 2};
    struct Case {
        float t;
        Vector2 expected;
    };
    // The perimeter is 12, so 0.25 is 3 units along the top and 5/12 is 4 along the top plus 1
    // down. Values outside 0 to 1 wrap: -0.25 equals 0.75.
    for (const Case& c :
         {Case{0, {0, 2}}, Case{0.25f, {3, 2}}, Case{0.5f, {4, 0}}, Case{0.75f, {1, 0}}, Case{1.25f, {3, 2}},
          Case{1.f / 3, {4, 2}}, Case{5.f / 12, {4, 1}}, Case{-0.25f, {1, 0}}}) {
        const Vector2 point = Math::LerpPerimeter(rect, c.t);
        EXPECT_NEAR(point.x, c.expected.x, 1e-5f) << c.t;
        EXPECT_NEAR(point.y, c.expected.y, 1e-5f) << c.t;
    }
    EXPECT_EQ(Math::LerpPerimeter({1, 2, 0, 0}, 0.6f), Vector2(1, 2));
}

TEST(PlaneGeometry, CrossIsPositiveClockwise) {
    EXPECT_EQ(Math::Cross({1, 0}, {0, 1}), -1.f);
    EXPECT_EQ(Math::Cross({1, 0}, {0, -1}), 1.f);
}

TEST(PlaneGeometry, RectangleAndBoxHelpers) {
    // The free space is the size difference, 10 - 4 by 8 - 3; the inner position plays no part.
    EXPECT_EQ(Math::GetMovementExtents({1, 2, 10, 8}, {5, 5, 4, 3}), (engine::Rect{1, 2, 6, 5}));
    EXPECT_EQ(Math::ToRect({{1, 2, 3}, {4, 5, 6}}), (engine::Rect{1, 2, 8, 10}));
    const engine::Bounds box{{0, 0, 0}, {1, 2, 3}};
    EXPECT_EQ(Math::FarthestPoint(box, {5, -5, 0}), Vector3(-1, 2, 3));
}

} // namespace
