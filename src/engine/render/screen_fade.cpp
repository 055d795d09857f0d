/*
 * Covers the picture with one quad of the fade colour, rebuilt at each Render in pixel coordinates
 * that the orthographic matrix maps to clip space.
 */
#include <glm/gtc/matrix_transform.hpp>

#include <engine/render/render_context.h>
#include <engine/render/screen_fade.h>

namespace engine {

void ScreenFade::Render(RenderContext& context) {
    // Negated so that a NaN alpha also draws nothing.
    if (!(_color.a > 0.f)) return;
    const Vector2 size{context.PictureSize()};
    _quad.Clear();
    std::span<Vertex> quad = _quad.AddQuads({}, {}, 1);
    const Color32 color = Color32::From(_color);
    quad[0] = {{0.f, 0.f}, {0.f, 0.f}, color};
    quad[1] = {{size.x, 0.f}, {1.f, 0.f}, color};
    quad[2] = {{size.x, size.y}, {1.f, 1.f}, color};
    quad[3] = {{0.f, size.y}, {0.f, 1.f}, color};
    context.Draw(_quad, glm::ortho(0.f, size.x, 0.f, size.y, -1.f, 1.f));
}

} // namespace engine
