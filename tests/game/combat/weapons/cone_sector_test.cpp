// The cone's reach drawn from the part of its disc that holds the sector: the same pixels as the
// whole disc under the sector's material, at every opening and turn, from a disc inside an atlas
// and drawn smaller than its texture.
#include <cmath>
#include <vector>

#include <support/world_fixture.h>

#include <engine/platform/display.h>
#include <engine/render/camera.h>
#include <engine/render/material.h>
#include <engine/render/render_system.h>
#include <engine/render/shader.h>
#include <engine/render/sprite.h>
#include <engine/render/sprite_renderer.h>
#include <game/combat/weapons/cone_weapon_visual_controller.h>

namespace {

using game::combat::ConeWeaponVisualController;

constexpr int SIZE = 160;
/// The disc's square in its atlas, and the atlas around it.
constexpr int DISC = 64, ATLAS = 96, DISC_X = 20, DISC_Y = 12;

struct SmallDisplay {
    engine::Display display{
        engine::DisplayOptions{.title = "test", .size = {SIZE, SIZE}, .visible = false, .offscreen = true}};
};

class ConeSectorTest : protected SmallDisplay, public testing_support::WorldTest {
protected:
    ConeSectorTest() {
        auto& camera = Object("Camera").AddComponent<engine::Camera>();
        camera.SetOrthographicSize(SIZE / 2.f / 16.f);
        camera.SetBackgroundColor(engine::Color::Black());
        material = engine::Material::Create(engine::Shader::Find("cone_sector"));
        disc = Disc();
        material->SetVector("_UvRect", disc.Uv());
        cone = &Object("Cone").AddComponent<engine::SpriteRenderer>();
        cone->SetSharedMaterial(material);
        cone->SetColor(engine::Color(1.f, 0.8f, 0.3f, 0.7f));
        // A disc 24 pixels across from 64 texels, off the middle: drawn from the texture's smaller
        // levels too, whose blur reaches past the rim.
        cone->Transform().SetPosition({0.3f, -0.2f, 0.f});
        cone->Transform().SetLocalScale(engine::Vector3(1.5f));
    }

    /// A disc fading from faint in the middle to strong at its rim, in an atlas of opaque red.
    static engine::Sprite Disc() {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < ATLAS; ++y) {
            for (int x = 0; x < ATLAS; ++x) {
                const float dx = (static_cast<float>(x - DISC_X) + 0.5f) / (DISC * 0.5f) - 1.f;
                const float dy = (static_cast<float>(y - DISC_Y) + 0.5f) / (DISC * 0.5f) - 1.f;
                const bool inSquare = x >= DISC_X && x < DISC_X + DISC && y >= DISC_Y && y < DISC_Y + DISC;
                const float r = std::sqrt(dx * dx + dy * dy);
                const auto alpha = static_cast<std::uint8_t>(r < 1.f ? 40.f + 200.f * r : 0.f);
                if (inSquare) {
                    rgba.insert(rgba.end(), {255, 255, 255, alpha});
                } else {
                    rgba.insert(rgba.end(), {255, 0, 0, 255});
                }
            }
        }
        auto texture = engine::Texture::FromPixels({ATLAS, ATLAS}, rgba, engine::FilterMode::Bilinear);
        return engine::Sprite::Create(texture, {DISC_X, DISC_Y, DISC, DISC}, {0.5f, 0.5f}, 64.f);
    }

    std::vector<std::uint8_t> Draw(const engine::Sprite& sprite, float opening, float turn) {
        material->SetFloat("_Angle", opening);
        material->SetFloat("_Arc1", opening * 0.5f);
        cone->SetSprite(sprite);
        cone->Transform().SetEulerAngles({0.f, 0.f, turn});
        Frame();
        engine::Picture picture;
        EXPECT_TRUE(engine::RenderSystem::Current().ReadPicture(picture));
        return picture.rgba;
    }

    std::shared_ptr<engine::Material> material;
    engine::Sprite disc;
    engine::SpriteRenderer* cone = nullptr;
};

TEST_F(ConeSectorTest, TheSectorsPartOfTheDiscDrawsWhatTheWholeDiscDoes) {
    struct Case {
        float opening, turn;
    };
    for (const Case& c : {Case{30.f, 0.f}, Case{60.f, 37.f}, Case{90.f, 200.f}, Case{135.f, -71.f},
                          Case{180.f, 90.f}, Case{250.f, 12.f}, Case{359.f, 0.f}}) {
        SCOPED_TRACE(testing::Message() << "opening " << c.opening << ", turned " << c.turn);
        const engine::Sprite sector = ConeWeaponVisualController::SectorOf(disc, c.opening);
        const std::vector<std::uint8_t> whole = Draw(disc, c.opening, c.turn);
        EXPECT_EQ(Draw(sector, c.opening, c.turn), whole);
        // Something of the sector shows, and below half a turn less than the whole disc is drawn.
        EXPECT_NE(whole, Draw(disc, 0.f, c.turn));
        const engine::Rect part = sector.PixelRect();
        if (c.opening <= 180.f) EXPECT_LE(part.width * part.height, DISC * DISC * 0.6f);
    }
}

TEST_F(ConeSectorTest, AWholeTurnOrMoreIsTheWholeDisc) {
    EXPECT_EQ(ConeWeaponVisualController::SectorOf(disc, 360.f), disc);
    EXPECT_EQ(ConeWeaponVisualController::SectorOf(disc, 500.f), disc);
    EXPECT_EQ(ConeWeaponVisualController::SectorOf(engine::Sprite{}, 60.f), engine::Sprite{});
}

} // namespace
