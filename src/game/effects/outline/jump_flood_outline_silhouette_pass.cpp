/*
 * Prepares one camera's silhouettes in two stages that share the frame data. FindRects runs first:
 * it turns the marked renderers' world bounds into screen rectangles and picks one buffer size
 * large enough for each of them. Record then draws the shapes for whichever rectangle stands in
 * cameraRect, reading the scale and size that FindRects stored, and leaves the matrices and the
 * excluded renderers' filter in the frame for the flood.
 */
#include <engine/render/renderer.h>
#include <game/effects/outline/jump_flood_outline_silhouette_pass.h>
#include <game/effects/outline/jump_flood_outline_target.h>

namespace game::effects {

bool JumpFloodOutlineSilhouettePass::TryGetTargetsScreenRects(const engine::RenderContext& context,
                                                              const engine::Matrix4& viewProjection,
                                                              engine::Vector2Int screenSize, float expand,
                                                              ScreenRectSet& rects) {
    rects.Clear();
    for (const engine::Ref<engine::Renderer>& ref : JumpFloodOutlineTarget::All()) {
        const engine::Renderer* renderer = ref.TryGet();
        if (!renderer || !context.Sees(*renderer)) continue;
        ScreenRectBuilder builder(viewProjection, screenSize);
        const bool onScreen = builder.Add(renderer->WorldBounds());
        PixelRect rect;
        // The growth comes before the clamp to the screen, so a renderer just outside still counts
        // when its outline reaches in: a box ending 3 pixels left of the picture, grown by 7,
        // keeps a strip 4 pixels wide.
        if (builder.TryGetRect(expand, rect)) rects.Add(rect);
        if (!onScreen) break; // the whole screen, which holds all the others
    }
    return !rects.Rects().empty();
}

bool JumpFloodOutlineSilhouettePass::FindRects(engine::RenderContext& context,
                                               JumpFloodOutlineFrameData& frame) {
    const engine::Camera* camera = context.CurrentCamera();
    if (!_material || !camera || JumpFloodOutlineTarget::All().empty()) return false;
    const engine::Vector2Int screen = context.PictureSize();
    const float expand = SettingsExtensions::GetEffectiveWidth(_settings, static_cast<float>(screen.y)) + 2.f;
    if (!TryGetTargetsScreenRects(context, camera->Projection() * camera->View(), screen, expand,
                                  frame.rects))
        return false;
    frame.scale = ClampedScale(_settings.resolutionScale);
    // One set of buffers serves every rectangle in turn.
    frame.targetSize = engine::Vector2Int{0};
    // The largest width and height are taken separately, so the size may match no single
    // rectangle: at scale 1, 300x100 and 90x200 round up to 384x128 and 128x256, giving 384x256.
    for (const PixelRect& rect : frame.rects.Rects())
        frame.targetSize = glm::max(frame.targetSize, PooledTargetSize(BufferSize(rect, frame.scale)));
    return true;
}

void JumpFloodOutlineSilhouettePass::Record(engine::RenderContext& context,
                                            JumpFloodOutlineFrameData& frame) {
    const engine::Camera* camera = context.CurrentCamera();
    if (!_material || !camera || frame.targetSize.x <= 0) return;

    const engine::Matrix4 view = camera->View();
    const engine::Matrix4 projection = camera->Projection();
    const engine::Vector2Int screen = context.PictureSize();
    const PixelRect rect = frame.cameraRect;
    const float scale = frame.scale;
    const engine::Vector2Int size = BufferSize(rect, scale);
    // Made for the first rectangle and kept in the frame for the later ones, so targetSize must
    // already cover them all.
    if (!frame.silhouetteBuffer)
        frame.silhouetteBuffer = context.TemporaryTarget(frame.targetSize, engine::TextureFormat::R8,
                                                         engine::FilterMode::Bilinear);
    // Divides by the rectangle's width and height, so cameraRect must not be empty. For the left
    // 480 of 1920 pixels, x is scaled by 4 and shifted by 3: device x from -1 to -0.5 fills -1 to
    // 1.
    const engine::Matrix4 scissorProjection = MakeScissorProjection(projection, rect, screen);

    // Cleared whole, so that samples past the buffer's corner of the target read nothing, not
    // what an earlier rectangle left there.
    context.SetTarget(frame.silhouetteBuffer.get());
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
    frame.view = view;
    frame.scissorProjection = scissorProjection;
    frame.cameraProjection = projection;
    frame.excludedList = {.renderingLayerMask = Constants::OUTLINE_EXCLUDED_LAYER,
                          .passTag = Constants::JFO_SILHOUETTE};
}

} // namespace game::effects
