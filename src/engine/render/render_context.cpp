/*
 * Forwards a render feature's calls to the frame renderer, or through it to the device for
 * targets, viewport, clears and full-screen passes. Without a camera, the visibility queries
 * answer empty or false and DrawRenderers does nothing. Target and viewport are state that later
 * draws use, and binding a target resets the viewport, so SetViewport has to follow SetTarget.
 */
#include <engine/render/frame_renderer.h>
#include <engine/render/render_context.h>

namespace engine {

Vector2Int RenderContext::PictureSize() const {
    return _frame.OutputSize();
}

std::span<const Renderer* const> RenderContext::VisibleRenderers() const {
    if (!_camera) return {};
    return _frame.Visible();
}

bool RenderContext::Sees(const Renderer& renderer) const {
    return _camera && detail::Sees(*_camera, renderer);
}

std::shared_ptr<Texture> RenderContext::TemporaryTarget(Vector2Int size, TextureFormat format,
                                                        FilterMode filter) {
    // Raises before a texture is asked for: 0 by 64 is refused.
    if (size.x <= 0 || size.y <= 0) throw ArgumentOutOfRangeError("A render target needs a positive size.");
    return _frame.TemporaryTarget(size, format, filter);
}

bool RenderContext::SupportsRenderFormat(TextureFormat format) const {
    return _frame.Device().SupportsRenderFormat(format);
}

void RenderContext::SetTarget(const Texture* target) {
    _frame.Device().BindTarget(target);
}

void RenderContext::SetViewport(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    _frame.Device().SetViewport({x, y, width, height});
}

void RenderContext::Clear(Color color) {
    _frame.Device().Clear(color);
}

void RenderContext::DrawRenderers(const RendererFilter& filter, const Matrix4& viewProjection) {
    if (!_camera) return;
    _frame.DrawVisible(filter, viewProjection);
}

void RenderContext::Draw(DrawList& list, const Matrix4& viewProjection) {
    _frame.DrawList(list, viewProjection);
}

void RenderContext::DrawFullScreen(const Material& material, int pass) {
    // The empty settings mean an identity view-projection, no extra keywords and neither light nor
    // mask texture.
    _frame.Device().DrawFullScreen(material, pass, {});
}

} // namespace engine
