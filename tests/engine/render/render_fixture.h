// A running world on a 128x128 offscreen surface with one camera that shows
// 8 world units from top to bottom (16 pixels to the unit, origin in the
// middle), and helpers to make plain sprites and read what was drawn.
#pragma once

#include <ostream>
#include <vector>

#include <support/gl_fixture.h>

#include <engine/render/camera.h>
#include <engine/render/render_system.h>
#include <engine/render/sprite.h>
#include <engine/render/sprite_renderer.h>

namespace testing_support {

inline void PrintTo(const Pixel& p, std::ostream* out) {
    *out << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}

inline constexpr Pixel RED{255, 0, 0, 255};
inline constexpr Pixel GREEN{0, 255, 0, 255};
inline constexpr Pixel BLUE{0, 0, 255, 255};
inline constexpr Pixel WHITE{255, 255, 255, 255};
inline constexpr Pixel BLACK{0, 0, 0, 255};

class RenderTest : public GlTest {
protected:
    static constexpr float PIXELS_PER_UNIT = 16.f;

    RenderTest() {
        engine::SceneObject& object = Object("Camera");
        camera = &object.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(4.f);
        camera->SetBackgroundColor(engine::Color::Black());
    }

    engine::RenderSystem& Render() { return engine::RenderSystem::Current(); }

    /// A texture of one colour.
    static std::shared_ptr<engine::Texture> SolidTexture(Pixel color, engine::Vector2Int size = {16, 16}) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < size.x * size.y; ++i)
            rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
        return engine::Texture::FromPixels(size, rgba, engine::FilterMode::Point);
    }

    /// A sprite one unit square (16 pixels at 16 to the unit) of one colour, pivot in the middle.
    static engine::Sprite Solid(Pixel color, engine::Vector2 pivot = {0.5f, 0.5f}) {
        return engine::Sprite::Create(SolidTexture(color), {0, 0, 16, 16}, pivot, PIXELS_PER_UNIT);
    }

    engine::SpriteRenderer& AddSprite(const engine::Sprite& sprite, engine::Vector2 at,
                                      const char* name = "Sprite") {
        engine::SceneObject& object = Object(name);
        object.Transform().SetPosition({at.x, at.y, 0.f});
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(sprite);
        return renderer;
    }

    /// What the last frame drew at a world point.
    Pixel At(engine::Vector2 world) const {
        const engine::Vector2 screen = camera->WorldToScreenPoint(world);
        return ReadPixel(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
    }

    engine::Camera* camera = nullptr;
};

} // namespace testing_support
