// Tweens bound to engine objects' properties, and the two value adapters.
#include <cmath>
#include <limits>
#include <vector>

#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/render/camera.h>
#include <engine/render/sorting_layer.h>
#include <engine/render/sprite_renderer.h>
#include <engine/render/texture.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/rect_transform.h>
#include <foundation/tween/tween_extensions.h>

namespace {

namespace TE = foundation::TweenExtensions;
using engine::Vector2;
using engine::Vector3;
using foundation::MinMax;

/// Integer values along the way, rounded to the nearest.
std::int32_t Counting(const std::int32_t& from, const std::int32_t& to, float progress) {
    // Rounding absorbs small float errors: from 0 to 9 at a progress of 0.33333 gives 2.99997,
    // which becomes 3 where truncation would give 2.
    return from + static_cast<std::int32_t>(std::lround(static_cast<float>(to - from) * progress));
}

// The members are built in the order they are declared, so the object must stay above the renderer
// that is added to it. The log capture lets tests count the errors a stopped tween reports.
class TweenExtensions : public testing_support::WorldTest {
protected:
    engine::SceneObject& object = Object("Target");
    engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
    testing_support::LogCapture log;
};

struct StepCase {
    float progress;
    std::int32_t expected;
};

class StepAdapter : public testing::TestWithParam<StepCase> {};

// Exactly 0.5 still gives the start, and the next float above it already gives the end. Progress
// outside 0 to 1 gives the nearer end, never a value beyond it.
TEST_P(StepAdapter, HoldsTheStartUpToHalfWay) {
    EXPECT_EQ(TE::StepAdapter(3, 7, GetParam().progress), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Progress, StepAdapter,
                         testing::Values(StepCase{0.f, 3}, StepCase{0.5f, 3},
                                         StepCase{std::nextafter(0.5f, 1.f), 7}, StepCase{1.f, 7},
                                         StepCase{-1.f, 3}, StepCase{2.f, 7}));

class Ranged final : public engine::Component {
public:
    MinMax range;
};

TEST_F(TweenExtensions, RangesMoveBothEndsAndOvershootUnclamped) {
    auto& ranged = object.AddComponent<Ranged>();
    // The two ends differ, so a swapped or shared end would show: a quarter of the way the minimum
    // is still 0 and the maximum is 2 x 0.25 = 0.5.
    TE::Create({0.f, 0.f}, {0.f, 2.f}, 1.f).Bind(engine::Ref<Ranged>(ranged), &Ranged::range);
    Frame(0.25);
    EXPECT_EQ(ranged.range, (MinMax{0.f, 0.5f}));
    // Progress of 1.5 runs past the end: 1 + 2 x 1.5 = 4 and 2 + 4 x 1.5 = 8.
    EXPECT_EQ(TE::MinMaxMotionAdapter({1.f, 2.f}, {3.f, 6.f}, 1.5f), (MinMax{4.f, 8.f}));
}

TEST_F(TweenExtensions, FlipbookCyclesThroughItsSprites) {
    std::vector<engine::Sprite> frames;
    {
        const std::vector<std::uint8_t> white(4 * 16, 255);
        const auto texture = engine::Texture::FromPixels({4, 4}, white);
        for (int i = 0; i < 4; ++i)
            frames.push_back(
                engine::Sprite::Create(texture, {static_cast<float>(i), 0, 1, 1}, {0.5f, 0.5f}, 1.f));
        std::vector<engine::Sprite> passed = frames; // the binding keeps its own copy
        // The texture handle and the passed vector both go out of scope right after this, before
        // the first frame plays.
        TE::BindFlipbook(engine::Tween(0, 9, 0.9f, &Counting), renderer, passed);
    }
    std::vector<int> shown;
    // Reads the sprite before stepping, so the first entry is the one set by the binding itself.
    // The tween counts from 0 to 9 in steps of 0.1 seconds, and the value wraps round the four
    // sprites: 4 shows sprite 0 and 9 shows sprite 1.
    for (int value = 0; value <= 9; ++value) {
        for (int i = 0; i < 4; ++i) {
            if (renderer.GetSprite() == frames[static_cast<std::size_t>(i)]) shown.push_back(i);
        }
        Frame(0.1);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
}

TEST_F(TweenExtensions, FlipbookRefusesNoSpritesAndANegativeFrame) {
    // An empty list is refused when binding, before any frame index could be worked out from it.
    EXPECT_THROW(TE::BindFlipbook(engine::Tween(0, 3, 1.f, &Counting), renderer, {}), engine::ArgumentError);
    const std::vector<std::uint8_t> white(4, 255);
    const std::vector<engine::Sprite> one{
        engine::Sprite::Create(engine::Texture::FromPixels({1, 1}, white), {0, 0, 1, 1}, {0.5f, 0.5f}, 1.f)};
    // Both ends are -1, so the first write is already negative. With one sprite, -1 % 1 is 0, a
    // usable index, so the refusal must come from the negative value and not from its remainder.
    const engine::TweenHandle negative =
        TE::BindFlipbook(engine::Tween(-1, -1, 1.f, &Counting), renderer, one);
    EXPECT_FALSE(negative.IsActive());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Index was outside"), 1u);
}

TEST_F(TweenExtensions, RelativePositionFollowsItsReferenceAtDepthZero) {
    engine::SceneObject& reference = Object("Reference");
    reference.Transform().SetPosition({1.f, 2.f, 5.f});
    object.Transform().SetPosition({0.f, 0.f, 3.f});
    // A Vector2 tween sets the depth to 0, whatever the depth of the object (3) or of its
    // reference (5).
    const engine::TweenHandle flat =
        TE::BindToPositionRelative(engine::Tween(Vector2{0.f}, Vector2{1.f}, 1.f), object, reference);
    EXPECT_EQ(object.Transform().Position(), (Vector3{1.f, 2.f, 0.f}));
    // Moving the reference during the tween shows that its position is read at each write: half
    // way, 2 + 0.5 gives 2.5 on both axes, where a position stored at the start would give 1.5 for
    // x.
    reference.Transform().SetPosition({2.f, 2.f, 5.f});
    Frames(2, 0.25);
    EXPECT_EQ(object.Transform().Position(), (Vector3{2.5f, 2.5f, 0.f}));

    engine::Destroy(reference); // at the end of the next frame, after this frame's write
    Frame(0.25);
    // The frame before wrote 2 + 0.75 = 2.75 while the reference still existed. This one finds it
    // gone, so the tween stops without another write.
    Frame(0.1);
    EXPECT_FALSE(flat.IsActive()); // its reference is gone: it stops where it is
    EXPECT_EQ(object.Transform().Position(), (Vector3{2.75f, 2.75f, 0.f}));

    engine::SceneObject& other = Object("Other");
    other.Transform().SetPosition({0.f, 0.f, 5.f});
    // A Vector3 tween keeps the depth: the reference's 5 plus half of 1 gives 5.5.
    TE::BindToPositionRelative(engine::Tween(Vector3{0.f}, Vector3{0.f, 0.f, 1.f}, 1.f), object, other);
    Frames(2, 0.25);
    EXPECT_EQ(object.Transform().Position(), (Vector3{0.f, 0.f, 5.5f}));
}

TEST_F(TweenExtensions, AlphaKeepsTheTint) {
    renderer.SetColor({0.2f, 0.4f, 0.6f, 1.f});
    TE::BindToAlpha(engine::Tween(1.f, 0.f, 1.f), renderer);
    Frames(2, 0.25);
    // Only the alpha moves, from 1 to 0.5 at half way; red, green and blue stay as they were set.
    EXPECT_EQ(renderer.GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(TweenExtensions, AlphaOfAnInterfaceGraphicKeepsItsTintToo) {
    engine::SceneObject& panel = Object("Panel");
    panel.AddComponent<engine::RectTransform>();
    auto& image = panel.AddComponent<engine::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1.f});
    // The image is passed as a reference to its base type, so this covers the binding for
    // interface graphics rather than the one for sprite renderers.
    TE::BindToAlpha(engine::Tween(1.f, 0.f, 1.f), engine::Ref<engine::Graphic>(image));
    Frames(2, 0.25);
    EXPECT_EQ(image.GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(TweenExtensions, SliderValueChecksItsSliderAndNotifies) {
    // The empty reference is refused by the call itself, so no frame is needed to see the error.
    EXPECT_THROW(TE::BindToValue(engine::Tween(0.f, 1.f, 1.f), engine::Ref<engine::Slider>()),
                 engine::NullReferenceError);
    engine::SceneObject& track = Object("Track");
    track.AddComponent<engine::RectTransform>();
    auto& slider = track.AddComponent<engine::Slider>();
    int changes = 0;
    slider.OnValueChanged.Add(slider, [&changes](float) { ++changes; });
    TE::BindToValue(engine::Tween(0.f, 1.f, 1.f), slider);
    Frames(2, 0.25);
    EXPECT_EQ(slider.Value(), 0.5f);
    EXPECT_EQ(changes, 2); // the start value is the slider's own, so only the moves notify
}

TEST_F(TweenExtensions, ScaleSortingLayerAndMaterialVectorBindings) {
    engine::SortingLayers::Define({"Floor", "Default", "Top"});
    TE::BindToLocalScale(engine::Tween(1.f, 3.f, 1.f), object);
    // The numbers are places in the list defined above: 0 is Floor and 2 is Top. The step adapter
    // goes straight from one to the other, so Default is never shown on the way.
    TE::BindToSortingLayer(engine::Tween(0, 2, 1.f, &TE::StepAdapter), renderer);
    TE::BindToMaterialVector(engine::Tween(Vector2{0.f}, Vector2{2.f, 4.f}, 1.f), renderer, "_Offset");
    EXPECT_EQ(renderer.GetSortingLayer().Name(), "Floor");
    Frames(2, 0.25);
    EXPECT_EQ(object.Transform().LocalScale(), Vector3{2.f});
    // At exactly half way the step adapter still holds the start. The change to Top comes with the
    // next frame, at 0.75.
    EXPECT_EQ(renderer.GetSortingLayer().Name(), "Floor");
    // The two components fill x and y, and z and w are 0. The value goes to the renderer's own
    // material, so the shared default one must not gain the property.
    EXPECT_EQ(renderer.MaterialInstance().GetVector("_Offset"), (engine::Vector4{1.f, 2.f, 0.f, 0.f}));
    EXPECT_FALSE(engine::Material::DefaultSprite()->HasProperty("_Offset"));
    Frame(0.25);
    EXPECT_EQ(renderer.GetSortingLayer().Name(), "Top");

    // There are three layers, so place 7 does not exist. The first write fails while binding,
    // which stops the tween and logs one error.
    const engine::TweenHandle past =
        TE::BindToSortingLayer(engine::Tween(7, 7, 1.f, &TE::StepAdapter), renderer);
    EXPECT_FALSE(past.IsActive());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(TweenExtensions, FieldOfViewChecksItsCameraFirst) {
    EXPECT_THROW(TE::BindToFoV(engine::Tween(5.f, 10.f, 1.f), engine::Ref<engine::Camera>()),
                 engine::NullReferenceError);
    auto& camera = Object("Camera").AddComponent<engine::Camera>();
    TE::BindToFoV(engine::Tween(5.f, 10.f, 1.f), camera);
    Frames(2, 0.25);
    // What the tween moves here is the camera's orthographic size: half way from 5 to 10 is 7.5.
    EXPECT_EQ(camera.OrthographicSize(), 7.5f);
}

} // namespace
