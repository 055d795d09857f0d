// The outline as drawn: its width in pixels, with and without the scaling to
// the picture's height and at half resolution, the rectangle it works in, the
// renderers that hide it, when it draws nothing, and the shader that stands in
// for a missing one.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/core/paths.h>
#include <engine/platform/display.h>
#include <engine/render/camera.h>
#include <engine/render/render_system.h>
#include <engine/render/sprite.h>
#include <engine/render/sprite_renderer.h>
#include <game/effects/outline/jump_flood_outline_feature.h>
#include <game/effects/outline/jump_flood_outline_target.h>

namespace {

using engine::Vector2Int;
using game::effects::JumpFloodOutlineFeature;
using game::effects::JumpFloodOutlineTarget;
using game::effects::PixelRect;
using Pixel = std::array<std::uint8_t, 4>;

constexpr Pixel BACKGROUND{0, 0, 0, 255};
constexpr Pixel BODY{255, 0, 0, 255};
constexpr Pixel OUTLINE{0, 255, 0, 255};
constexpr Pixel SHIELD{0, 0, 255, 255};

/// A quarter of 1080 pixels high, so that a scaled width of 20 is 5 pixels.
struct QuarterHdDisplay {
    static constexpr int SIZE = 270;
    engine::Display display{
        engine::DisplayOptions{.title = "test", .size = {SIZE, SIZE}, .visible = false, .offscreen = true}};
};

/// A camera at 16 pixels to the unit, centred on pixel 135, and a 20-pixel red square there
/// (pixels 125 to 144) with a target that outlines it in green.
class OutlineFeatureTest : protected QuarterHdDisplay, public testing_support::WorldTest {
protected:
    static constexpr int CENTRE = 135, LOW = 125, HIGH = 145;

    OutlineFeatureTest() {
        auto& camera = Object("Camera").AddComponent<engine::Camera>();
        camera.SetOrthographicSize(SIZE / 2.f / 16.f);
        camera.SetBackgroundColor(engine::Color::Black());
        engine::SceneObject& enemy = Object("Enemy");
        enemy.AddComponent<engine::SpriteRenderer>().SetSprite(Square(BODY, 20));
        target = &enemy.AddComponent<JumpFloodOutlineTarget>();
        target->SetEnabled(true);
        feature = &engine::RenderSystem::Current().AddFeature<JumpFloodOutlineFeature>();
    }

    static engine::Sprite Square(Pixel color, int pixels) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < pixels * pixels; ++i)
            rgba.insert(rgba.end(), color.begin(), color.end());
        auto texture = engine::Texture::FromPixels({pixels, pixels}, rgba, engine::FilterMode::Point);
        const auto side = static_cast<float>(pixels);
        return engine::Sprite::Create(texture, {0.f, 0.f, side, side}, {0.5f, 0.5f}, 16.f);
    }

    void Outline(float width, bool invariant, float scale = 1.f) {
        JumpFloodOutlineFeature::Settings settings;
        settings.color = engine::Color(0.f, 1.f, 0.f, 1.f);
        settings.width = width;
        settings.resolutionInvariant = invariant;
        settings.resolutionScale = scale;
        feature->SetSettings(settings);
    }

    const engine::Picture& Draw() {
        Frame();
        EXPECT_TRUE(engine::RenderSystem::Current().ReadPicture(picture));
        return picture;
    }

    /// Outline pixels in a row from (x, y) on, stepping by (dx, dy), until the first that is not.
    /// Loosely: mostly green over the black, as an edge blended with the silhouette is.
    int Run(int x, int y, int dx, int dy, bool loosely = false) const {
        auto outlined = [&](Pixel p) {
            return loosely ? p[1] > 160 && p[0] < 96 && p[2] < 96 : p == OUTLINE;
        };
        int count = 0;
        while (x >= 0 && y >= 0 && x < SIZE && y < SIZE && outlined(picture.At(x, y))) {
            ++count;
            x += dx;
            y += dy;
        }
        return count;
    }

    /// The outline's width on each side of the square, measured through its middle.
    std::array<int, 4> Widths(bool loosely = false) const {
        return {Run(HIGH, CENTRE, 1, 0, loosely), Run(LOW - 1, CENTRE, -1, 0, loosely),
                Run(CENTRE, HIGH, 0, 1, loosely), Run(CENTRE, LOW - 1, 0, -1, loosely)};
    }

    JumpFloodOutlineTarget* target = nullptr;
    JumpFloodOutlineFeature* feature = nullptr;
    engine::Picture picture;
};

TEST_F(OutlineFeatureTest, Width_IsThatManyPixelsOnEverySide) {
    ASSERT_NE(feature->OutlineMaterial(), nullptr);
    struct Case {
        float width;
        bool invariant;
        int pixels;
    };
    // 20 at 1080 pixels high is 5 at 270.
    for (const Case c : {Case{2.f, false, 2}, Case{7.f, false, 7}, Case{20.f, true, 5}}) {
        Outline(c.width, c.invariant);
        Draw();
        EXPECT_EQ(Widths(), (std::array<int, 4>{c.pixels, c.pixels, c.pixels, c.pixels}))
            << c.width << (c.invariant ? " scaled" : "");
        EXPECT_EQ(picture.At(CENTRE, CENTRE), BODY) << "nothing inside the silhouette";
        EXPECT_EQ(picture.At(HIGH + c.pixels, CENTRE), BACKGROUND);
        // The corner is rounded: the diagonal stays within the width.
        EXPECT_EQ(picture.At(HIGH + c.pixels, HIGH + c.pixels), BACKGROUND) << c.width;
        EXPECT_EQ(picture.At(HIGH, HIGH), OUTLINE) << c.width;
    }
}

TEST_F(OutlineFeatureTest, HalfResolution_KeepsTheWidthWithinAPixel) {
    Outline(6.f, false, 0.5f);
    Draw();
    for (const int width : Widths(true)) {
        EXPECT_GE(width, 5);
        EXPECT_LE(width, 7);
    }
    EXPECT_EQ(picture.At(CENTRE, CENTRE), BODY);
}

TEST_F(OutlineFeatureTest, Flood_StaysWithinEachTargetsRectangle) {
    Outline(7.f, false);
    Draw();
    const auto& frame = feature->LastFrameData();
    EXPECT_TRUE(frame.active);
    // The square grown by the width and 2 pixels.
    const PixelRect own{LOW - 9, LOW - 9, 38, 38};
    EXPECT_EQ(std::vector<PixelRect>(frame.rects.Rects().begin(), frame.rects.Rects().end()),
              std::vector<PixelRect>{own});
    EXPECT_EQ(frame.silhouetteBuffer, nullptr) << "let go when the frame is drawn";

    // A second target far away floods its own rectangle, not the span between them.
    engine::SceneObject& other = Object("Other");
    other.Transform().SetPosition({4.f, 0.f, 0.f});
    other.AddComponent<engine::SpriteRenderer>().SetSprite(Square(BODY, 20));
    other.AddComponent<JumpFloodOutlineTarget>().SetEnabled(true);
    Draw();
    const auto& apart = feature->LastFrameData().rects.Rects();
    EXPECT_EQ(std::vector<PixelRect>(apart.begin(), apart.end()),
              (std::vector<PixelRect>{own, {LOW - 9 + 64, LOW - 9, 38, 38}}));
    EXPECT_EQ(Widths(), (std::array<int, 4>{7, 7, 7, 7}));
    EXPECT_EQ(Run(HIGH + 64, CENTRE, 1, 0), 7);
    EXPECT_EQ(Run(LOW - 1 + 64, CENTRE, -1, 0), 7);
    EXPECT_EQ(picture.At(CENTRE + 32, CENTRE), BACKGROUND) << "nothing between them";

    // Close enough that their outlines meet: one rectangle round both, each outline whole.
    other.Transform().SetPosition({1.75f, 0.f, 0.f}); // 28 pixels right: an 8-pixel gap
    Draw();
    const auto& near = feature->LastFrameData().rects.Rects();
    EXPECT_EQ(std::vector<PixelRect>(near.begin(), near.end()),
              (std::vector<PixelRect>{{LOW - 9, LOW - 9, 38 + 28, 38}}));
    EXPECT_EQ(Run(LOW - 1, CENTRE, -1, 0), 7);
    EXPECT_EQ(Run(HIGH, CENTRE, 1, 0), 8) << "the gap, filled from both sides";
    EXPECT_EQ(Run(HIGH + 28, CENTRE, 1, 0), 7);
}

TEST_F(OutlineFeatureTest, ExcludedRenderer_HidesTheOutlineWhereItCovers) {
    Outline(7.f, false);
    // A shield right of the square, in front of it, marked as hiding outlines.
    engine::SceneObject& shield = Object("Shield");
    shield.Transform().SetPosition({(HIGH + 4 - CENTRE) / 16.f, 0.f, 0.f});
    auto& renderer = shield.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(Square(SHIELD, 8)); // pixels 145 to 152
    renderer.SetSortingOrder(1);
    Draw();
    EXPECT_EQ(picture.At(HIGH + 2, CENTRE), OUTLINE) << "an unmarked renderer is outlined over";

    renderer.SetRenderingLayerMask(1 | 8);
    Draw();
    EXPECT_EQ(picture.At(HIGH + 2, CENTRE), SHIELD);
    EXPECT_EQ(picture.At(HIGH + 2, HIGH + 2), OUTLINE) << "outside the shield";
    EXPECT_EQ(Run(LOW - 1, CENTRE, -1, 0), 7) << "the shield seeds no outline of its own";
}

TEST_F(OutlineFeatureTest, NothingIsDrawnWithoutAVisibleOutlinedTarget) {
    struct Case {
        const char* what;
        float width;
        float alpha;
        bool targetOn;
    };
    for (const Case c : {Case{"no width", 0.f, 1.f, true}, Case{"clear colour", 5.f, 0.f, true},
                         Case{"target off", 5.f, 1.f, false}}) {
        JumpFloodOutlineFeature::Settings settings;
        settings.width = c.width;
        settings.color.a = c.alpha;
        settings.resolutionInvariant = false;
        feature->SetSettings(settings);
        target->SetEnabled(c.targetOn);
        Draw();
        EXPECT_FALSE(feature->LastFrameData().active) << c.what;
        EXPECT_EQ(picture.At(HIGH + 1, CENTRE), BACKGROUND) << c.what;
    }
    // Off the screen: nothing to work on either.
    feature->SetSettings({});
    target->SetEnabled(true);
    target->Transform().SetPosition({40.f, 0.f, 0.f});
    Draw();
    EXPECT_FALSE(feature->LastFrameData().active);
}

/// The content's shaders with the outline's under another name, as the content the game looks in
/// while it lives; what is logged meanwhile is kept.
class SpareOutlineShaderContent {
protected:
    SpareOutlineShaderContent() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "shaders");
        std::filesystem::copy(engine::Paths::ContentFolder() / "shaders", folder / "shaders",
                              std::filesystem::copy_options::recursive);
        std::filesystem::rename(folder / "shaders" / "Hidden" / "JumpFloodOutline.glsl",
                                folder / "shaders" / "Hidden" / "SpareOutline.glsl");
        ::setenv("SIMMERDEEP_CONTENT", folder.c_str(), 1);
    }
    ~SpareOutlineShaderContent() { ::unsetenv("SIMMERDEEP_CONTENT"); }

    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "spare_outline";
    testing_support::LogCapture log;
};

class OutlineFallbackTest : protected SpareOutlineShaderContent, public OutlineFeatureTest {};

TEST_F(OutlineFallbackTest, AShaderNamedInTheSettingsStandsInForTheMissingOne) {
    EXPECT_EQ(feature->OutlineMaterial(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to Load shader: \"Hidden/JumpFloodOutline\""), 1u);

    JumpFloodOutlineFeature::Settings settings;
    settings.color = engine::Color(0.f, 1.f, 0.f, 1.f);
    settings.width = 7.f;
    settings.resolutionInvariant = false;
    settings.outlineShader = "Hidden/SpareOutline";
    feature->SetSettings(settings);
    ASSERT_NE(feature->OutlineMaterial(), nullptr);
    Draw();
    EXPECT_EQ(Widths(), (std::array<int, 4>{7, 7, 7, 7}));

    // A name that finds nothing either is the same error, and no outline.
    JumpFloodOutlineFeature missing(JumpFloodOutlineFeature::Settings{.outlineShader = "Hidden/Nothing"});
    EXPECT_EQ(missing.OutlineMaterial(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to Load shader"), 2u);
}

} // namespace
