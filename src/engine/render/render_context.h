// RenderContext: what a render feature may do while it runs (see
// render_feature.h). Targets it gets are valid for the frame; drawing goes
// into the current target, which starts as the camera's picture.
//
//   auto silhouette = context.TemporaryTarget(size, TextureFormat::R8);
//   context.SetTarget(silhouette.get());
//   context.Clear(Color::Clear());
//   context.DrawRenderers({.renderingLayerMask = 4, .passTag = "Silhouette"}, viewProjection);
//   context.SetTarget(nullptr);
//   context.SetViewport(rect);
//   material->SetTexture("_SilhouetteBuffer", silhouette);
//   context.DrawFullScreen(*material, material->GetShader()->FindPass("OUTLINE"));
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include <engine/core/math_types.h>
#include <engine/render/camera.h>
#include <engine/render/draw_list.h>
#include <engine/render/material.h>
#include <engine/render/texture.h>

namespace engine {

class Renderer;

namespace detail {
class FrameRenderer;
}

/// Which renderers DrawRenderers draws, and with what.
struct RendererFilter {
    /// Renderers whose rendering-layer mask shares a bit with this one.
    std::uint32_t renderingLayerMask = 0xFFFFFFFFu;
    /// Only renderers whose material has a pass with this tag, drawn with that pass; empty:
    /// every renderer with its material's first pass.
    std::string_view passTag;
    /// Draws them all with this material's pass instead of their own.
    const Material* overrideMaterial = nullptr;
    int overridePass = 0;
};

class RenderContext {
public:
    RenderContext(detail::FrameRenderer& frame, const Camera* camera)
        : _frame(frame)
        , _camera(camera) {}

    /// The camera being drawn; nullptr in the AfterOverlay slot.
    const Camera* CurrentCamera() const noexcept { return _camera; }
    /// The size of the camera's picture in pixels.
    Vector2Int PictureSize() const;

    /// The enabled renderers the camera sees, in the order they were enabled.
    std::span<const Renderer* const> VisibleRenderers() const;
    /// Whether the camera sees this renderer: enabled in an active object, on a layer of its
    /// culling mask and touching its view (false in the AfterOverlay slot).
    bool Sees(const Renderer& renderer) const;

    /// A render target for this frame only; later frames reuse it.
    std::shared_ptr<Texture> TemporaryTarget(Vector2Int size, TextureFormat format,
                                             FilterMode filter = FilterMode::Bilinear);
    bool SupportsRenderFormat(TextureFormat format) const;

    /// Draws into this target from now on (nullptr: the camera's picture); the viewport becomes
    /// all of it.
    void SetTarget(const Texture* target);
    /// The part of the target drawn into, in pixels, origin bottom left.
    void SetViewport(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    void Clear(Color color);

    /// Draws the visible renderers that pass the filter, sorted as the world is.
    void DrawRenderers(const RendererFilter& filter, const Matrix4& viewProjection);
    /// Draws geometry of the feature's own (the list is sorted here).
    void Draw(DrawList& list, const Matrix4& viewProjection);
    /// One triangle over the whole viewport with the material's pass.
    void DrawFullScreen(const Material& material, int pass);

private:
    detail::FrameRenderer& _frame;
    const Camera* _camera;
};

} // namespace engine
