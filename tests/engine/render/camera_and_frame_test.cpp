/*
 * Runs small scenes and checks the camera's arithmetic and the colours read back from a square
 * surface of 128 pixels. World positions reach pixels through the fixture's camera, so an expected
 * colour depends on the camera as much as on the sprites. Render features and an overlay defined
 * here register with the render system, which calls them back at their place in the frame, after
 * the sprites. A change to a sprite, feature or component shows only in the next picture, so the
 * pixel checks run a frame first.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "render_fixture.h"
#include <support/log_capture.h>

#include <engine/core/paths.h>
#include <engine/render/bloom.h>
#include <engine/render/render_context.h>
#include <engine/render/screen_fade.h>

namespace {

using namespace testing_support;
using engine::Vector2;

class CameraAndFrameTest : public RenderTest {};

TEST_F(CameraAndFrameTest, Camera_ConvertsBetweenScreenAndWorldFromTheBottomLeft) {
    // Away from the origin, so that a conversion which ignored the camera's position would fail.
    camera->Transform().SetPosition({10.f, -2.f, -5.f});
    struct Case {
        Vector2 world, screen;
    };
    // 16 pixels to the unit on a 128-pixel square: the camera's position is the middle.
    const Case cases[] = {{{10.f, -2.f}, {64.f, 64.f}},
                          {{6.f, -6.f}, {0.f, 0.f}},
                          {{14.f, 2.f}, {128.f, 128.f}},
                          {{11.f, -2.5f}, {80.f, 56.f}}};
    // Both directions are checked with the same pairs. For the last one, one unit right and half a
    // unit down of the camera give 64 + 16 = 80 and 64 - 8 = 56.
    for (const Case& c : cases) {
        const Vector2 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
        const Vector2 world = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-3f);
        EXPECT_NEAR(world.y, c.world.y, 1e-3f);
        const Vector2 viewport = camera->WorldToViewportPoint(c.world);
        // Viewport coordinates run from 0 to 1 across the surface, so pixel 80 is 0.625.
        EXPECT_NEAR(viewport.x, c.screen.x / 128.f, 1e-5f);
    }
    // What is drawn agrees: a sprite at (11, -2.5) covers pixel (80, 56).
    AddSprite(Solid(RED), {11.f, -2.5f});
    Frame();
    EXPECT_EQ(ReadPixel(80, 56), RED);
    EXPECT_EQ(ReadPixel(64, 64), BLACK);
}

TEST_F(CameraAndFrameTest, Camera_ASizeBelowTheMinimumIsTakenAsTheMinimum) {
    constexpr float MIN = engine::Camera::MIN_ORTHOGRAPHIC_SIZE;
    struct Case {
        float size, taken;
    };
    // Half the minimum is included because it is positive: the limit is the minimum itself, not
    // zero.
    for (const Case c : {Case{-3.f, MIN}, Case{0.f, MIN}, Case{MIN / 2.f, MIN}, Case{2.f, 2.f}}) {
        camera->SetOrthographicSize(c.size);
        EXPECT_EQ(camera->OrthographicSize(), c.taken) << c.size;
    }
    // NaN and infinity are refused, not clamped. NaN compares false with everything, so a clamp
    // made of comparisons could let it through.
    EXPECT_THROW(camera->SetOrthographicSize(std::nanf("")), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(camera->SetOrthographicSize(std::numeric_limits<float>::infinity()),
                 engine::ArgumentOutOfRangeError);
}

TEST_F(CameraAndFrameTest, Camera_AFitAreaGrowsTheViewUntilTheAreaFits) {
    // The surface is square: a wide area is held by its width, a tall one by its height,
    // and an area smaller than the size leaves the size alone.
    struct Case {
        Vector2 area;
        float halfHeight;
    };
    // On a square surface the half-height is the largest of the set size and half of either side.
    // 35 wide gives 17.5, 20 tall gives 10, and 2 by 2 would need only 1, so the size of 4 stays.
    const Case cases[] = {{{35.f, 15.45f}, 17.5f}, {{4.f, 20.f}, 10.f}, {{2.f, 2.f}, 4.f}};
    camera->SetOrthographicSize(4.f);
    for (const Case& c : cases) {
        // The areas go from large to small on one camera, so each result has to be worked out from
        // the set size and not from the view before it.
        camera->SetFitArea(c.area);
        EXPECT_FLOAT_EQ(camera->ShownHalfHeight(), c.halfHeight);
        EXPECT_FLOAT_EQ(camera->WorldRect().height, 2.f * c.halfHeight);
        EXPECT_GE(camera->WorldRect().width, c.area.x - 1e-4f);
    }
}

TEST_F(CameraAndFrameTest, Camera_AnEndlessShakeFrequencyStaysWithinItsStrength) {
    camera->Shake(0.5f, 1.f, std::numeric_limits<float>::infinity());
    for (int i = 0; i < 3; ++i) {
        Frame(0.01);
        const Vector2 offset = camera->ShakeOffset();
        // Infinity multiplied by the elapsed time stays infinite, and a sine of that is NaN, which
        // would spread into the view matrix.
        EXPECT_TRUE(std::isfinite(offset.x) && std::isfinite(offset.y));
        // The strength bounds each axis by itself, so a diagonal offset may reach 0.5 times the
        // root of 2, about 0.71.
        EXPECT_LE(glm::length(offset), 0.5f * std::sqrt(2.f));
    }
}

TEST_F(CameraAndFrameTest, Camera_ShakeWandersWithinItsStrengthAndDiesOut) {
    camera->Shake(0.5f, 0.4f);
    float largest = 0.f;
    // Twenty frames of 0.01 s cover the first half of the 0.4 s shake. The largest offset is kept,
    // since a single frame may pass close to zero.
    for (int i = 0; i < 20; ++i) {
        Frame(0.01);
        largest = std::max(largest, glm::length(camera->ShakeOffset()));
        EXPECT_LE(std::abs(camera->ShakeOffset().x), 0.5f);
    }
    EXPECT_GT(largest, 0.05f);
    // Thirty more frames bring the total to 0.5 s, past the end of the shake, where the offset has
    // to be exactly zero.
    Frames(30, 0.01);
    EXPECT_EQ(camera->ShakeOffset(), Vector2(0.f));
    // Moving the view one unit right brings the world point (1, 0) to the middle of the screen.
    camera->SetShakeOffset({1.f, 0.f});
    EXPECT_EQ(camera->WorldToScreenPoint({1.f, 0.f}), Vector2(64.f, 64.f)) << "the view follows the shake";
}

TEST_F(CameraAndFrameTest, Frame_CanSkipAllDrawingAndReadThePictureBack) {
    AddSprite(Solid(RED), {0.f, 0.f});
    Render().SetDrawingEnabled(false);
    const auto before = Render().PicturesDrawn();
    Frame();
    EXPECT_EQ(Render().PicturesDrawn(), before);
    // Draws at once although drawing in frames is still switched off; the picture read below comes
    // from this call.
    ASSERT_TRUE(Render().DrawNow());
    engine::Picture picture;
    ASSERT_TRUE(Render().ReadPicture(picture));
    EXPECT_EQ(picture.size, engine::Vector2Int(128, 128));
    EXPECT_EQ(picture.At(64, 64), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(0, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
    // Rows are stored from the top: the bottom row comes last.
    EXPECT_EQ(picture.rgba[(127 * 128 + 64) * 4], 0);
}

/// Draws the renderers of rendering layer 4 as a silhouette in blue over the picture.
class SilhouetteFeature final : public engine::RenderFeature {
public:
    SilhouetteFeature()
        : RenderFeature("Silhouettes", engine::FeatureSlot::AfterPostProcess) {}
    // Raised on each call of Render, so the test can tell how often the frame asked for this
    // feature.
    int calls = 0;

    void Render(engine::RenderContext& context) override {
        ++calls;
        const engine::Camera& camera = *context.CurrentCamera();
        // One channel is enough: the shader reads only red, as the silhouette's coverage. The
        // local handle keeps the target for the whole call.
        auto target = context.TemporaryTarget(context.PictureSize(), engine::TextureFormat::R8);
        context.SetTarget(target.get());
        // Clearing comes before drawing, so nothing an earlier use left in the target can show up
        // as a silhouette.
        context.Clear(engine::Color::Clear());
        // A renderer passes when its mask shares a bit with 4, so 1 | 4 is drawn and a mask
        // without that bit is skipped.
        context.DrawRenderers({.renderingLayerMask = 4, .passTag = "Silhouette"}, camera.ViewProjection());
        // Back to the picture before the full-screen draw; otherwise the shader would sample the
        // texture it is writing to.
        context.SetTarget(nullptr);
        context.SetViewport(0, 0, 64, 128); // only the left half
        // Made on the first call and kept, so the shader is compiled once.
        if (!_material)
            _material = engine::Material::Create(engine::Shader::FromSource("show", "show.glsl", SHOW));
        _material->SetTexture("_Silhouette", target);
        context.DrawFullScreen(*_material, 0);
    }

private:
    // Vertex ids 0, 1 and 2 give the corners (0, 0), (2, 0) and (0, 2), one triangle that covers
    // the viewport without a vertex buffer. The silhouette is sampled by gl_FragCoord over 128 and
    // not by v_uv, which would squeeze the whole texture into the half-width viewport. Its red
    // becomes the alpha of the blue.
    static constexpr const char* SHOW = R"(uniform sampler2D _Silhouette;
#ifdef VERTEX
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#endif
#ifdef FRAGMENT
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = vec4(0.0, 0.0, 1.0, texture(_Silhouette, gl_FragCoord.xy / vec2(128.0)).r); }
#endif
)";
    std::shared_ptr<engine::Material> _material;
};

TEST_F(CameraAndFrameTest, Feature_DrawsSilhouettesOfMarkedRenderersAndObeysItsActiveFlag) {
    auto& feature = Render().AddFeature<SilhouetteFeature>();
    EXPECT_EQ(Render().FindFeature("Silhouettes"), &feature);
    EXPECT_EQ(Render().FindFeature<engine::ScreenFade>(), &Render().Fade());
    auto& marked = AddSprite(Solid(RED), {-2.f, 0.f});
    // Bit 1 is kept beside the marking bit, so the sprite's mask holds more than the feature asks
    // for.
    marked.SetRenderingLayerMask(1 | 4);
    AddSprite(Solid(GREEN), {-2.f, 2.f});
    // At 16 pixels to the unit x = 2 is column 96, beyond the 64 the feature draws in, so this
    // sprite stays red though it is marked.
    auto& markedRight = AddSprite(Solid(RED), {2.f, 0.f});
    markedRight.SetRenderingLayerMask(4);
    Frame();
    EXPECT_EQ(At({-2.f, 0.f}), BLUE);
    EXPECT_EQ(At({-2.f, 2.f}), GREEN) << "not marked";
    EXPECT_EQ(At({2.f, 0.f}), RED) << "outside the viewport";
    feature.SetActive(false);
    Frame();
    EXPECT_EQ(At({-2.f, 0.f}), RED);
    // Both calls belong to the first frame; the one with the feature inactive added none.
    EXPECT_EQ(feature.calls, 2) << "once for the frame's digest, once to draw it";
}

/// Redraws every renderer with a one-pass material's pass `pass`.
class OverrideFeature final : public engine::RenderFeature {
public:
    explicit OverrideFeature(int pass)
        : RenderFeature("Override", engine::FeatureSlot::AfterPostProcess)
        , _pass(pass) {}

    void Render(engine::RenderContext& context) override {
        engine::RendererFilter filter;
        filter.overrideMaterial = _material.get();
        // Passed on unchecked, so that refusing a bad index is left to DrawRenderers.
        filter.overridePass = _pass;
        context.DrawRenderers(filter, context.CurrentCamera()->ViewProjection());
    }

private:
    int _pass;
    std::shared_ptr<engine::Material> _material = engine::Material::Create(engine::Shader::Find("sprite"));
};

TEST_F(CameraAndFrameTest, Feature_AnOverridePassOutsideTheShaderIsRefused) {
    AddSprite(Solid(RED), {0.f, 0.f});
    // Passes are numbered from 0, so their count is the first index past the end.
    const int passes = static_cast<int>(engine::Shader::Find("sprite")->Passes().size());
    for (int pass : {-1, passes, 1000}) {
        LogCapture log;
        auto& feature = Render().AddFeature<OverrideFeature>(pass);
        Frame();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no pass " + std::to_string(pass))) << pass;
        // The refused redraw leaves the sprite's own drawing in place.
        EXPECT_EQ(At({0.f, 0.f}), RED) << pass;
        // The feature stays registered, so it is switched off to keep its error out of the next
        // round's log.
        feature.SetActive(false);
    }
}

TEST_F(CameraAndFrameTest, Frame_TheFadeCoversEverythingLast) {
    AddSprite(Solid(RED), {0.f, 0.f});
    // Half blue over red leaves about 128 of each, with two steps allowed for rounding.
    Render().Fade().SetColor({0.f, 0.f, 1.f, 0.5f});
    Frame();
    const Pixel faded = At({0.f, 0.f});
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_NEAR(faded.b, 128, 2);
    // Changes the opacity alone; the blue set before is kept.
    Render().Fade().SetOpacity(1.f);
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), BLUE);
}

/// Paints the whole screen green after the overlay.
class PaintFeature final : public engine::RenderFeature {
public:
    PaintFeature()
        : RenderFeature("Paint", engine::FeatureSlot::AfterOverlay) {}

    void Render(engine::RenderContext& context) override { context.DrawFullScreen(*_material, 0); }

private:
    // The same three-vertex triangle as above, with a constant opaque green, so nothing drawn
    // earlier shows through.
    static constexpr const char* PAINT = R"(#ifdef VERTEX
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#endif
#ifdef FRAGMENT
out vec4 o_color;
void main() { o_color = vec4(0.0, 1.0, 0.0, 1.0); }
#endif
)";
    std::shared_ptr<engine::Material> _material =
        engine::Material::Create(engine::Shader::FromSource("paint", "paint.glsl", PAINT));
};

TEST_F(CameraAndFrameTest, Frame_TheFadeDrawsAfterFeaturesAddedLaterInItsSlot) {
    // Registered after the fade, which the render system already has; by order of adding alone
    // this would paint over it.
    Render().AddFeature<PaintFeature>();
    Frame();
    // A fade that has not been given a colour leaves the paint as it is.
    EXPECT_EQ(At({0.f, 0.f}), GREEN);
    Render().Fade().SetColor({0.f, 0.f, 1.f, 1.f});
    Frame();
    EXPECT_EQ(At({0.f, 0.f}), BLUE);
}

TEST_F(CameraAndFrameTest, Bloom_SpreadsWhatIsBrightInEitherQuality) {
    AddSprite(Solid(WHITE), {0.f, 0.f});
    auto& bloom = camera->Object().AddComponent<engine::Bloom>();
    // White is well above the threshold, and the raised intensity makes the glow strong enough to
    // measure beside the sprite.
    bloom.SetThreshold(0.5f);
    bloom.SetIntensity(2.f);
    // One component is switched between the two filters, so the second round also shows that the
    // change takes hold while running.
    for (bool high : {true, false}) {
        bloom.SetHighQualityFiltering(high);
        Frame();
        EXPECT_EQ(At({0.f, 0.f}), WHITE);
        // About 10 pixels from the sprite's middle, just outside its edge, where the scene itself
        // is black and red can come only from the glow.
        EXPECT_GT(At({0.65f, 0.f}).r, 10) << "glow beside the sprite, high quality " << high;
        EXPECT_LT(At({3.5f, 3.5f}).r, 10) << "none far off";
    }
    bloom.SetEnabled(false);
    Frame();
    EXPECT_EQ(At({0.8f, 0.f}), BLACK);
}

TEST_F(CameraAndFrameTest, Bloom_ABrokenShaderSwitchesOffOnlyBloomAndIsReportedAtStart) {
    // The content's shaders, with a bloom shader that does not compile.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "broken_bloom";
    // The folder's name is fixed, and copying onto files left by an earlier run would throw.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "shaders");
    // The whole shader folder is copied, because the variable set below replaces the content
    // folder for the sprite shaders too. The source path is read before that.
    std::filesystem::copy(engine::Paths::ContentFolder() / "shaders", folder / "shaders",
                          std::filesystem::copy_options::recursive);
    // Opening for output empties the copied file first, and the unnamed stream closes it at the
    // end of the statement.
    std::ofstream(folder / "shaders" / "bloom.glsl") << "#ifdef VERTEX\nvoid main() { nonsense; }\n#endif\n";
    ::setenv("SIMMERDEEP_CONTENT", folder.c_str(), 1);
    LogCapture log;
    AddSprite(Solid(RED), {0.f, 0.f});
    camera->Object().AddComponent<engine::Bloom>();
    // Two frames, so that an error repeated in each frame would push the count past two.
    Frames(2);
    ::unsetenv("SIMMERDEEP_CONTENT");
    EXPECT_EQ(At({0.f, 0.f}), RED);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << "once at start, once switching bloom off";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "bloom.glsl"), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bloom effect is switched off"));
}

} // namespace

namespace {

using namespace testing_support;

/// An interface stand-in: one quad in pixels, clipped to a rectangle.
class Panel final : public engine::Component, public engine::OverlayDrawer {
public:
    // Left at its default the clip cuts nothing off: the first frame shows the whole quad.
    engine::ClipRect clip;

    void DrawOverlay(engine::DrawList& list, engine::Vector2Int) override {
        // The list hands back the vertices of the one quad asked for, to be filled in place.
        std::span<engine::Vertex> quad = list.AddQuads({}, {.clip = clip}, 1);
        const engine::Color32 green{0, 255, 0, 255};
        // Corners run round the quad from the bottom left, in the same pixels that ReadPixel
        // counts: 40 wide and 20 high.
        quad[0] = {{10.f, 10.f}, {0.f, 0.f}, green};
        quad[1] = {{50.f, 10.f}, {1.f, 0.f}, green};
        quad[2] = {{50.f, 30.f}, {1.f, 1.f}, green};
        quad[3] = {{10.f, 30.f}, {0.f, 1.f}, green};
    }

private:
    // The render system is given a reference to this panel, so OnDisable has to take it out again,
    // or a disabled panel would still be drawn.
    void OnEnable() override { engine::RenderSystem::Current().AddOverlay(*this); }
    void OnDisable() override { engine::RenderSystem::Current().RemoveOverlay(*this); }
};

class OverlayTest : public RenderTest {};

TEST_F(OverlayTest, Overlay_DrawsInScreenPixelsOverTheWorldWithinItsClip) {
    // Scaled up to lie behind the quad, so a pixel the overlay leaves alone reads red.
    AddSprite(Solid(RED), {0.f, 0.f}).Transform().SetLocalScale({8.f, 8.f, 1.f});
    auto& panel = Object("Panel").AddComponent<Panel>();
    Frame();
    EXPECT_EQ(ReadPixel(12, 12), GREEN);
    EXPECT_EQ(ReadPixel(49, 29), GREEN);
    EXPECT_EQ(ReadPixel(51, 12), RED);
    // Only columns below 30 remain: 12 is still inside, while 40 is within the quad but cut off.
    panel.clip = {0, 0, 30, 128};
    Frame();
    EXPECT_EQ(ReadPixel(12, 12), GREEN);
    EXPECT_EQ(ReadPixel(40, 12), RED) << "clipped";
    panel.SetEnabled(false);
    Frame();
    EXPECT_EQ(ReadPixel(12, 12), RED);
}

} // namespace
