#include <engine/render/renderer.h>
#include <game/effects/outline/jump_flood_outline_silhouette_pass.h>
#include <game/effects/outline/jump_flood_outline_target.h>

namespace game::effects {

bool JumpFloodOutlineSilhouettePass::TryGetTargetsScreenRect(const engine::RenderContext& context,
                                                             const engine::Matrix4& viewProjection,
                                                             engine::Vector2Int screenSize, float expand,
                                                             PixelRect& rect) {
    ScreenRectBuilder builder(viewProjection, screenSize);
    for (const engine::Ref<engine::Renderer>& ref : JumpFloodOutlineTarget::All()) {
        const engine::Renderer* renderer = ref.TryGet();
        if (!renderer || !context.Sees(*renderer)) continue;
        if (!builder.Add(renderer->WorldBounds())) break; // the whole screen
    }
    return builder.TryGetRect(expand, rect);
}

void JumpFloodOutlineSilhouettePass::Record(engine::RenderContext& context,
                                            JumpFloodOutlineFrameData& frame) {
    const engine::Camera* camera = context.CurrentCamera();
    if (!_material || !camera || JumpFloodOutlineTarget::All().empty()) return;

    const engine::Matrix4 view = camera->View();
    const engine::Matrix4 projection = camera->Projection();
    const engine::Vector2Int screen = context.PictureSize();
    const float expand = SettingsExtensions::GetEffectiveWidth(_settings, static_cast<float>(screen.y)) + 2.f;
    PixelRect rect;
    if (!TryGetTargetsScreenRect(context, projection * view, screen, expand, rect)) return;

    const float scale = ClampedScale(_settings.resolutionScale);
    const engine::Vector2Int size = BufferSize(rect, scale);
    std::shared_ptr<engine::Texture> silhouette = context.TemporaryTarget(
        PooledTargetSize(size), engine::TextureFormat::R8, engine::FilterMode::Bilinear);
    const engine::Matrix4 scissorProjection = MakeScissorProjection(projection, rect, screen);

    // Cleared whole, so that samples past the buffer's corner of the target read nothing.
    context.SetTarget(silhouette.get());
    context.Clear(engine::Color::Clear());
    context.SetViewport(0, 0, size.x, size.y);
    _material->SetBlend(engine::BlendMode::Opaque);
    const engine::Matrix4 scissorViewProjection = scissorProjection * view;
    engine::RendererFilter regular;
    regular.renderingLayerMask = Constants::OUTLINE_RENDERING_LAYER;
    regular.overrideMaterial = _material.get();
    regular.overridePass = _bufferFillPass;
    context.DrawRenderers(regular, scissorViewProjection);
    context.DrawRenderers(
        {.renderingLayerMask = Constants::SPRITE_OUTLINE_LAYER, .passTag = Constants::JFO_SILHOUETTE},
        scissorViewProjection);
    context.SetTarget(nullptr);

    frame.active = true;
    frame.scale = scale;
    frame.silhouetteBuffer = std::move(silhouette);
    frame.cameraRect = rect;
    frame.view = view;
    frame.scissorProjection = scissorProjection;
    frame.cameraProjection = projection;
    frame.excludedList = {.renderingLayerMask = Constants::OUTLINE_EXCLUDED_LAYER,
                          .passTag = Constants::JFO_SILHOUETTE};
}

} // namespace game::effects
