// The outline's arithmetic: width and steps, buffer sizes, the targets' screen
// rectangles, how they are gathered into a few that never overlap, and the
// projection that fits a buffer to one.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <game/effects/outline/outline_maths.h>
#include <game/effects/outline/outline_settings.h>

namespace {

using engine::Bounds;
using engine::Vector2Int;
using game::effects::JumpFloodOutlineSettings;
using game::effects::PixelRect;
using game::effects::ScreenRectBuilder;
using game::effects::ScreenRectSet;
namespace SettingsExtensions = game::effects::SettingsExtensions;

/// A 128-pixel square screen showing 8 world units across, centred on the origin: 16 pixels a unit.
const engine::Matrix4 VIEW_PROJECTION = glm::ortho(-4.f, 4.f, -4.f, 4.f, -100.f, 100.f);
constexpr Vector2Int SCREEN{128, 128};

TEST(OutlineMaths, Steps_FollowTheEffectiveWidthAndTheScale) {
    struct Case {
        float width;
        bool invariant;
        float height, scale;
        float effective;
        std::vector<float> axisWidths; // in the order the steps run
    };
    const Case cases[] = {
        {5.f, true, 2160.f, 1.f, 10.f, {8.5f, 4.5f, 2.5f, 1.5f}},
        {5.f, true, 1080.f, 1.f, 5.f, {4.5f, 2.5f, 1.5f}},
        {5.f, false, 2160.f, 1.f, 5.f, {4.5f, 2.5f, 1.5f}},
        {5.f, true, 2160.f, 0.5f, 10.f, {4.5f, 2.5f, 1.5f}}, // the buffer is half as wide
        {1.f, false, 720.f, 1.f, 1.f, {1.5f}},
        {0.2f, false, 720.f, 1.f, 0.2f, {1.5f}}, // never fewer than one step
    };
    for (const Case& c : cases) {
        JumpFloodOutlineSettings settings;
        settings.width = c.width;
        settings.resolutionInvariant = c.invariant;
        const float effective = SettingsExtensions::GetEffectiveWidth(settings, c.height);
        EXPECT_NEAR(effective, c.effective, 1e-4f) << c.width << " at " << c.height;
        std::vector<float> axisWidths;
        for (int i = game::effects::StepCount(c.scale * effective); i >= 0; --i)
            axisWidths.push_back(game::effects::AxisWidthOf(i));
        EXPECT_EQ(axisWidths, c.axisWidths) << c.width << " at " << c.height << ", scale " << c.scale;
    }
    EXPECT_EQ(game::effects::StepCount(std::numeric_limits<float>::infinity()), 15) << "bounded";
    EXPECT_EQ(game::effects::StepCount(std::nanf("")), 0);
}

TEST(OutlineMaths, Visible_NeedsAWidthAndSomeAlpha) {
    JumpFloodOutlineSettings settings;
    EXPECT_TRUE(SettingsExtensions::Visible(settings));
    settings.width = 0.f;
    EXPECT_FALSE(SettingsExtensions::Visible(settings));
    settings.width = 5.f;
    settings.color.a = 0.f;
    EXPECT_FALSE(SettingsExtensions::Visible(settings));
}

TEST(OutlineMaths, BufferSize_ScalesRoundsHalvesToEvenAndKeepsAPixel) {
    struct Case {
        float resolutionScale;
        PixelRect rect;
        Vector2Int size;
    };
    const Case cases[] = {
        {1.f, {3, 4, 40, 30}, {40, 30}},
        {0.5f, {0, 0, 41, 43}, {20, 22}},      // 20.5 and 21.5: halves to even
        {0.1f, {0, 0, 40, 14}, {10, 4}},       // taken as 0.25; 3.5 rounds to 4
        {0.1f, {127, 0, 1, 128}, {1, 32}},     // a 1-pixel strip at the screen's edge keeps a pixel
        {std::nanf(""), {0, 0, 7, 9}, {7, 9}}, // not a number: full resolution
        {3.f, {0, 0, 7, 9}, {7, 9}},
    };
    for (const Case& c : cases) {
        const float scale = game::effects::ClampedScale(c.resolutionScale);
        EXPECT_EQ(game::effects::BufferSize(c.rect, scale), c.size) << c.resolutionScale;
    }
    // Pooled targets come in steps, so that a rectangle that changes size reuses them.
    EXPECT_EQ(game::effects::PooledTargetSize({1, 129}), Vector2Int(128, 256));
    EXPECT_EQ(game::effects::PooledTargetSize({128, 127}), Vector2Int(128, 128));
}

TEST(OutlineMaths, ScreenRect_CoversTheBoxesGrownSnappedAndClamped) {
    struct Case {
        const char* what;
        std::vector<Bounds> boxes;
        float expand;
        bool found;
        PixelRect rect;
    };
    const Case cases[] = {
        // (0, 0) ± 1 unit is pixels 48 to 80; grown by 3.5 and snapped outwards.
        {"one box", {{{0.f, 0.f, 0.f}, {1.f, 1.f, 0.f}}}, 3.5f, true, {44, 44, 40, 40}},
        {"two boxes",
         {{{-2.f, 0.f, 0.f}, {0.5f, 0.5f, 0.f}}, {{1.f, 2.f, 0.f}, {0.5f, 0.25f, 0.f}}},
         0.f,
         true,
         {24, 56, 64, 44}},
        {"at the edge", {{{3.9f, 0.f, 0.f}, {0.5f, 0.5f, 0.f}}}, 7.f, true, {111, 49, 17, 30}},
        {"off screen", {{{9.f, 0.f, 0.f}, {0.5f, 0.5f, 0.f}}}, 7.f, false, {}},
        {"none", {}, 7.f, false, {}},
        {"not a number", {{{std::nanf(""), 0.f, 0.f}, {1.f, 1.f, 0.f}}}, 2.f, false, {}},
    };
    for (const Case& c : cases) {
        ScreenRectBuilder builder(VIEW_PROJECTION, SCREEN);
        for (const Bounds& box : c.boxes)
            EXPECT_TRUE(builder.Add(box)) << c.what;
        PixelRect rect{1, 2, 3, 4};
        EXPECT_EQ(builder.TryGetRect(c.expand, rect), c.found) << c.what;
        EXPECT_EQ(rect, c.rect) << c.what;
    }
}

TEST(OutlineMaths, ScreenRect_ABoxReachingBehindTheCameraTakesTheWholeScreen) {
    // Looking down -z from z = 0: a box from z = -5 to z = 1 reaches behind the camera.
    const engine::Matrix4 perspective = glm::perspective(1.f, 1.f, 0.1f, 100.f);
    ScreenRectBuilder builder(perspective, SCREEN);
    EXPECT_TRUE(builder.Add({{0.f, 0.f, -10.f}, {1.f, 1.f, 1.f}}));
    EXPECT_FALSE(builder.Add({{0.f, 0.f, -2.f}, {1.f, 1.f, 3.f}}));
    PixelRect rect;
    ASSERT_TRUE(builder.TryGetRect(5.f, rect));
    EXPECT_EQ(rect, (PixelRect{0, 0, 128, 128}));
}

/// Whether the two share a pixel.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Whether `inner` lies wholly inside `outer`.
bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

TEST(OutlineMaths, RectSet_KeepsApartWhatIsApartAndMergesWhatOverlaps) {
    struct Case {
        const char* what;
        std::vector<PixelRect> added;
        std::vector<PixelRect> rects;
    };
    const Case cases[] = {
        {"apart", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {{0, 0, 10, 10}, {20, 0, 10, 10}}},
        {"side by side, sharing no pixel",
         {{0, 0, 10, 10}, {10, 0, 10, 10}},
         {{0, 0, 10, 10}, {10, 0, 10, 10}}},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        // The box of the first two reaches the third, which neither touched.
        {"a merge that reaches another",
         {{0, 20, 10, 10}, {20, 0, 10, 10}, {5, 5, 20, 20}},
         {{0, 0, 30, 30}}},
        {"empty", {{0, 0, 0, 10}, {3, 3, 10, 0}}, {}},
    };
    for (const Case& c : cases) {
        ScreenRectSet set;
        for (const PixelRect& rect : c.added)
            set.Add(rect);
        EXPECT_EQ(std::vector<PixelRect>(set.Rects().begin(), set.Rects().end()), c.rects) << c.what;
    }
}

TEST(OutlineMaths, RectSet_PastItsLimitMergesThePairThatWastesLeast) {
    // A row of small squares far apart, and one more close to the first.
    ScreenRectSet set;
    std::vector<PixelRect> added;
    for (std::size_t i = 0; i < ScreenRectSet::MAX_RECTS; ++i)
        added.push_back({static_cast<std::int32_t>(i) * 100, 0, 10, 10});
    added.push_back({12, 0, 10, 10});
    for (const PixelRect& rect : added)
        set.Add(rect);
    ASSERT_EQ(set.Rects().size(), ScreenRectSet::MAX_RECTS);
    EXPECT_NE(std::find(set.Rects().begin(), set.Rects().end(), PixelRect{0, 0, 22, 10}), set.Rects().end());

    // However many come, every one added ends inside one of a few that never overlap.
    set.Clear();
    added.clear();
    for (std::int32_t i = 0; i < 200; ++i)
        added.push_back({(i * 7919) % 1200, (i * 104729) % 640, 20 + i % 60, 20 + (i * 3) % 50});
    for (const PixelRect& rect : added)
        set.Add(rect);
    const auto rects = set.Rects();
    EXPECT_LE(rects.size(), ScreenRectSet::MAX_RECTS);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << i << " and " << j;
    }
    for (const PixelRect& rect : added) {
        EXPECT_TRUE(
            std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) { return Holds(r, rect); }))
            << rect.x << ", " << rect.y;
    }
}

TEST(OutlineMaths, ScissorProjection_MapsTheRectangleOntoTheWholeSquare) {
    const PixelRect rect{44, 20, 40, 16};
    const engine::Matrix4 scissor = game::effects::MakeScissorProjection(VIEW_PROJECTION, rect, SCREEN);
    // World points at the rectangle's corners: pixel / 16 - 4.
    auto world = [](float pixelX, float pixelY) {
        return engine::Vector4{pixelX / 16.f - 4.f, pixelY / 16.f - 4.f, 0.f, 1.f};
    };
    struct Case {
        engine::Vector4 point;
        float x, y;
    };
    const Case cases[] = {{world(44.f, 20.f), -1.f, -1.f},
                          {world(84.f, 36.f), 1.f, 1.f},
                          {world(64.f, 28.f), 0.f, 0.f},
                          {world(54.f, 24.f), -0.5f, -0.5f}};
    for (const Case& c : cases) {
        const engine::Vector4 clip = scissor * c.point;
        EXPECT_NEAR(clip.x / clip.w, c.x, 1e-5f);
        EXPECT_NEAR(clip.y / clip.w, c.y, 1e-5f);
    }
}

} // namespace
