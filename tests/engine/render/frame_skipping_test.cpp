// A frame whose picture cannot differ from the last one drawn is left out, anything that
// changes what is drawn draws again, and a change over a still world redraws only its area.
#include <functional>
#include <span>
#include <vector>

#include "render_fixture.h"

#include <engine/render/bloom.h>
#include <engine/render/material.h>
#include <engine/render/overlay_drawer.h>
#include <engine/render/screen_fade.h>

namespace {

using namespace testing_support;
using engine::Material;
using engine::Shader;

/// Paints _Tint times the sprite's texture.
constexpr const char* TINTED = R"(uniform mat4 u_viewProjection;
uniform vec4 _Tint;
uniform sampler2D u_mainTexture;
#ifdef VERTEX
in vec2 a_position;
in vec2 a_uv;
out vec2 v_uv;
void main() { v_uv = a_uv; gl_Position = u_viewProjection * vec4(a_position, 0.0, 1.0); }
#endif
#pass Default
#ifdef FRAGMENT
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = _Tint * texture(u_mainTexture, v_uv); }
#endif
)";

/// A menu's moving marker: a green quad 8 pixels square at `x` (screen pixels).
class Marker final : public engine::Component, public engine::OverlayDrawer {
public:
    float x = 0.f;

    void DrawOverlay(engine::DrawList& list, engine::Vector2Int) override {
        std::span<engine::Vertex> quad = list.AddQuads({}, {}, 1);
        const engine::Color32 green{0, 255, 0, 255};
        quad[0] = {{x, 0.f}, {0.f, 0.f}, green};
        quad[1] = {{x + 8.f, 0.f}, {1.f, 0.f}, green};
        quad[2] = {{x + 8.f, 8.f}, {1.f, 1.f}, green};
        quad[3] = {{x, 8.f}, {0.f, 1.f}, green};
    }

private:
    void OnEnable() override { engine::RenderSystem::Current().AddOverlay(*this); }
    void OnDisable() override { engine::RenderSystem::Current().RemoveOverlay(*this); }
};

class FrameSkippingTest : public RenderTest {
protected:
    FrameSkippingTest() {
        material = Material::Create(Shader::FromSource("tinted", "tests/tinted.glsl", TINTED),
                                    engine::BlendMode::Opaque);
        material->SetColor("_Tint", engine::Color::White());
        texture = SolidTexture(WHITE);
        sprite = &AddSprite(engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, PIXELS_PER_UNIT),
                            {0.f, 0.f});
        sprite->SetSharedMaterial(material);
    }

    /// Whether one more frame drew a picture.
    bool Draws() {
        const auto before = Render().PicturesDrawn();
        Frame();
        EXPECT_EQ(Render().DrewLastFrame(), Render().PicturesDrawn() != before);
        return Render().PicturesDrawn() != before;
    }

    static std::vector<std::uint8_t> Pixels(Pixel color) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 16 * 16; ++i)
            rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
        return rgba;
    }

    std::shared_ptr<Material> material;
    std::shared_ptr<engine::Texture> texture;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(FrameSkippingTest, AnUnchangedFrameDrawsNothingAndThePictureStays) {
    EXPECT_TRUE(Draws());
    EXPECT_EQ(At({0.f, 0.f}), WHITE);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Draws()) << i;
    EXPECT_EQ(At({0.f, 0.f}), WHITE);
    // Values set again as they were leave the picture as it was.
    material->SetColor("_Tint", engine::Color::White());
    sprite->Transform().SetPosition({0.f, 0.f, 0.f});
    EXPECT_FALSE(Draws());
}

TEST_F(FrameSkippingTest, WhateverChangesWhatIsDrawnDrawsAgain) {
    struct Case {
        const char* change;
        std::function<void()> make;
        Pixel atMiddle; ///< What the middle of the screen shows afterwards.
    };
    const Case cases[] = {
        {"a quad moved", [&] { sprite->Transform().SetPosition({3.f, 0.f, 0.f}); }, BLACK},
        {"a quad moved back", [&] { sprite->Transform().SetPosition({0.f, 0.f, 0.f}); }, WHITE},
        {"a quad's colour", [&] { sprite->SetColor({1.f, 1.f, 1.f, 0.5f}); }, WHITE},
        {"a texture's pixels", [&] { texture->SetPixels(Pixels(RED)); }, RED},
        {"another texture", [&] { sprite->SetSprite(Solid(WHITE)); }, WHITE},
        {"a material's value", [&] { material->SetColor("_Tint", {0.f, 0.f, 1.f, 1.f}); }, BLUE},
        {"a material's keyword", [&] { material->EnableKeyword("UNUSED"); }, BLUE},
        {"the camera's background", [&] { camera->SetBackgroundColor(engine::Color::White()); }, BLUE},
        {"the fade", [&] { Render().Fade().SetColor({0.f, 0.f, 0.f, 1.f}); }, BLACK},
        {"a redraw asked for", [&] { Render().RequestRedraw(); }, BLACK},
        {"a picture drawn outside the frame", [&] { Render().DrawNow(); }, BLACK},
    };
    EXPECT_TRUE(Draws());
    for (const Case& c : cases) {
        ASSERT_FALSE(Draws()) << "before " << c.change;
        c.make();
        EXPECT_TRUE(Draws()) << c.change;
        EXPECT_EQ(At({0.f, 0.f}), c.atMiddle) << c.change;
    }
}

TEST_F(FrameSkippingTest, AStillWorldUnderAMovingOverlayShowsBothAsTheyAre) {
    // The world stands still while the marker moves: from the second such frame on the world
    // comes from its kept picture, which must show just what drawing it afresh would.
    sprite->Transform().SetLocalScale({2.f, 2.f, 1.f}); // 32 pixels square in the middle
    auto& marker = Object("Marker").AddComponent<Marker>();
    for (int frame = 0; frame < 6; ++frame) {
        marker.x = static_cast<float>(frame * 8);
        EXPECT_TRUE(Draws()) << frame;
        EXPECT_EQ(ReadPixel(frame * 8 + 4, 4), GREEN) << frame;
        if (frame > 0) EXPECT_EQ(ReadPixel(frame * 8 - 4, 4), BLACK) << "the marker left no trail";
        EXPECT_EQ(ReadPixel(64, 64), WHITE) << frame;
        EXPECT_EQ(ReadPixel(40, 64), BLACK) << frame;
    }
    // Then the world moves again under the kept picture.
    sprite->Transform().SetPosition({-2.f, 0.f, 0.f});
    EXPECT_TRUE(Draws());
    EXPECT_EQ(ReadPixel(64, 64), BLACK);
    EXPECT_EQ(ReadPixel(32, 64), WHITE);
    for (const int x : {100, 110, 120}) {
        marker.x = static_cast<float>(x);
        EXPECT_TRUE(Draws()) << x;
        EXPECT_EQ(ReadPixel(32, 64), WHITE) << x;
        EXPECT_EQ(ReadPixel(64, 64), BLACK) << x;
        EXPECT_EQ(ReadPixel(x + 4, 4), GREEN) << x;
    }
}

TEST_F(FrameSkippingTest, ASmallChangeOverAStillWorldRedrawsOnlyItsAreaAsAWholeDrawWould) {
    // Bloom and a half fade: full-screen passes over and under the moving marker.
    sprite->Transform().SetLocalScale({2.f, 2.f, 1.f});
    auto& bloom = camera->Object().AddComponent<engine::Bloom>();
    bloom.SetThreshold(0.5f);
    bloom.SetIntensity(2.f);
    Render().Fade().SetColor({0.f, 0.f, 0.5f, 0.5f});
    auto& marker = Object("Marker").AddComponent<Marker>();
    engine::Picture redrawn, whole;
    for (int frame = 0; frame < 8; ++frame) {
        marker.x = static_cast<float>(40 + frame * 4);
        EXPECT_TRUE(Draws()) << frame;
        if (frame < 3) continue; // until the world is known to stand still
        EXPECT_FALSE(Render().DrewWholeFrame()) << frame;
        const engine::RectInt area = Render().DrawnArea();
        EXPECT_LE(area.x, 40 + frame * 4 - 4) << "where the marker was";
        EXPECT_GE(area.x + area.width, 40 + frame * 4 + 8) << "where it is";
        EXPECT_LE(area.width * area.height, 24 * 24) << frame;
        ASSERT_TRUE(Render().ReadPicture(redrawn));
        Render().RequestRedraw();
        EXPECT_TRUE(Draws());
        EXPECT_TRUE(Render().DrewWholeFrame());
        ASSERT_TRUE(Render().ReadPicture(whole));
        EXPECT_TRUE(redrawn.rgba == whole.rgba) << "frame " << frame << " differs from a whole draw";
    }
}

TEST_F(FrameSkippingTest, AResizedWindowDrawsAgain) {
    EXPECT_TRUE(Draws());
    EXPECT_FALSE(Draws());
    display.ResizeWindow({96, 64});
    ASSERT_EQ(Render().ScreenSize(), engine::Vector2Int(96, 64));
    EXPECT_TRUE(Draws());
    EXPECT_FALSE(Draws());
}

} // namespace
