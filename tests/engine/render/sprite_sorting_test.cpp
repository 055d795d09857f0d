#include "render_fixture.h"

#include <engine/render/sorting_layer.h>

namespace {

using namespace testing_support;
using engine::SortingLayer;

class SpriteSortingTest : public RenderTest {
protected:
    SpriteSortingTest() { engine::SortingLayers::Define({"Floor", "Default", "Front"}); }
};

TEST_F(SpriteSortingTest, Sorting_DrawsAnEmptyWorldInTheCameraBackground) {
    camera->SetBackgroundColor({0.f, 0.f, 1.f, 1.f});
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), BLUE);
}

struct SortCase {
    const char* name;
    const char* layerA;
    int orderA;
    float yA;
    const char* layerB;
    int orderB;
    float yB;
    bool aOnTop;
};

class SortCases : public SpriteSortingTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortCases, Sorting_LayerThenOrderThenLowerYInFront) {
    const SortCase& c = GetParam();
    // Overlapping squares: A is red, B green; their centres differ only by the y of the case.
    auto& a = AddSprite(Solid(RED), {0.f, c.yA}, "A");
    a.SetSortingLayer(SortingLayer(c.layerA));
    a.SetSortingOrder(c.orderA);
    auto& b = AddSprite(Solid(GREEN), {0.f, c.yB}, "B");
    b.SetSortingLayer(SortingLayer(c.layerB));
    b.SetSortingOrder(c.orderB);
    Frame();
    const float overlap = (c.yA + c.yB) * 0.5f;
    EXPECT_EQ(At({0.f, overlap}), c.aOnTop ? RED : GREEN);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortCases,
    ::testing::Values(SortCase{"LaterLayer", "Front", -5, 0.4f, "Default", 5, 0.f, true},
                      SortCase{"EarlierLayer", "Floor", 9, -0.4f, "Default", 0, 0.f, false},
                      SortCase{"HigherOrder", "Default", 2, 0.4f, "Default", 1, 0.f, true},
                      SortCase{"LowerY", "Default", 0, -0.4f, "Default", 0, 0.f, true},
                      SortCase{"HigherY", "Default", 0, 0.4f, "Default", 0, 0.f, false},
                      SortCase{"SameKeyLaterEnabledOnTop", "Default", 0, 0.f, "Default", 0, 0.f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteSortingTest, Sorting_BatchingNeverLiftsADrawPastOneItOverlaps) {
    // A row of red and green squares of one texture each, ordered left to right, each half over
    // the one before: every later square stays on top of its neighbour, though the reds (and the
    // greens) could share a batch. A red square far off shares the first reds' batch freely.
    const engine::Sprite red = Solid(RED), green = Solid(GREEN);
    for (int i = 0; i < 6; ++i)
        AddSprite(i % 2 ? green : red, {-3.f + 0.5f * static_cast<float>(i), 0.f}).SetSortingOrder(i);
    AddSprite(red, {3.f, 3.f}).SetSortingOrder(6);
    // Touching edges count as overlapping: the square right of this one starts where it ends.
    AddSprite(green, {2.f, -3.f}).SetSortingOrder(7);
    AddSprite(red, {3.f, -3.f}).SetSortingOrder(8);
    Frame();
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(At({-3.f + 0.5f * static_cast<float>(i) - 0.25f, 0.f}), i % 2 ? GREEN : RED) << i;
    EXPECT_EQ(At({3.f, 3.f}), RED);
    EXPECT_EQ(At({2.25f, -3.f}), GREEN);
    EXPECT_EQ(At({2.75f, -3.f}), RED);
}

TEST_F(SpriteSortingTest, Sorting_AnUnknownLayerNameIsRefused) {
    EXPECT_THROW(SortingLayer("Ceiling"), engine::ArgumentError);
    EXPECT_EQ(SortingLayer().Name(), "Default");
    EXPECT_EQ(SortingLayer("Front").Index(), 2);
}

TEST_F(SpriteSortingTest, Sorting_DisabledAndCulledRenderersAreNotDrawn) {
    auto& hidden = AddSprite(Solid(RED), {0.f, 0.f});
    hidden.SetEnabled(false);
    auto& culled = AddSprite(Solid(GREEN), {2.f, 0.f});
    culled.Object().SetLayer(3);
    camera->SetCullingMask(~(1u << 3));
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), BLACK);
    EXPECT_EQ(At({2.f, 0.f}), BLACK);
    hidden.SetEnabled(true);
    camera->SetCullingMask(~0u);
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), RED);
    EXPECT_EQ(At({2.f, 0.f}), GREEN);
}

} // namespace
