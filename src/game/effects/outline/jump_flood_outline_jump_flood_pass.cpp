/*
 * Grows the silhouette into a nearest-point field and composites the outline from it over the
 * camera's picture, for one rectangle per Record call. The field is built by alternating
 * horizontal and vertical draws between ping and pong, with steps counting down to 0. The
 * silhouette buffer is used twice: first as the source of the seeds, then, with the excluded
 * renderers added, as the coverage the composite reads.
 */
#include <engine/core/log.h>
#include <game/effects/outline/jump_flood_outline_jump_flood_pass.h>

namespace game::effects {

std::optional<engine::TextureFormat>
JumpFloodOutlineJumpFloodPass::NearestPointFormat(const engine::RenderContext& context) {
    // The outcome is remembered even when no format fits, so the device is queried and the error
    // logged once per pass object.
    if (_formatChosen) return _nearestPointFormat;
    _formatChosen = true;
    for (const engine::TextureFormat format :
         {engine::TextureFormat::RG16F, engine::TextureFormat::RGBA16F}) {
        if (context.SupportsRenderFormat(format)) return _nearestPointFormat = format;
    }
    engine::Log::Error("The outline is off: this device cannot draw into 16-bit float render targets.");
    return _nearestPointFormat;
}

// Draws one step from source into destination, which must be different textures. The viewport is
// the rectangle's buffer size, so a larger destination is filled only in its corner.
void JumpFloodOutlineJumpFloodPass::AddJfaPass(engine::RenderContext& context,
                                               const std::shared_ptr<engine::Texture>& source,
                                               const engine::Texture& destination, engine::Vector2Int size,
                                               engine::Vector4 texelSize, engine::Vector2 axisWidth,
                                               int pass) {
    context.SetTarget(&destination);
    context.SetViewport(0, 0, size.x, size.y);
    _material->SetTexture(Constants::SourceTex(), source);
    _material->SetVector(Constants::SourceTexTexelSize(), texelSize);
    _material->SetVector(Constants::AxisWidth(), {axisWidth.x, axisWidth.y, 0.f, 0.f});
    context.DrawFullScreen(*_material, pass);
}

void JumpFloodOutlineJumpFloodPass::Record(engine::RenderContext& context, JumpFloodOutlineFrameData& frame) {
    if (!_material || !frame.active || !frame.silhouetteBuffer) return;
    const std::optional<engine::TextureFormat> format = NearestPointFormat(context);
    if (!format) return;

    const engine::Vector2Int size = BufferSize(frame.cameraRect, frame.scale);
    // Not cleared: every pass writes the whole buffer, and the shader reads nothing past it.
    if (!frame.ping) {
        // Made at targetSize, which holds the largest rectangle's buffer, so the camera's later
        // rectangles find this pair and reuse it.
        frame.ping = context.TemporaryTarget(frame.targetSize, *format, engine::FilterMode::Point);
        frame.pong = context.TemporaryTarget(frame.targetSize, *format, engine::FilterMode::Point);
    }
    const std::shared_ptr<engine::Texture>& ping = frame.ping;
    const std::shared_ptr<engine::Texture>& pong = frame.pong;
    const float width =
        SettingsExtensions::GetEffectiveWidth(_settings, static_cast<float>(context.PictureSize().y));
    // The steps are counted in buffer pixels: at scale 0.5 an effective width of 40 needs
    // StepCount(20).
    const int steps = StepCount(frame.scale * width);
    // Describes the part in use, not the whole texture: a 200 by 100 buffer gives (0.005, 0.01,
    // 200, 100).
    const engine::Vector4 texelSize{1.f / static_cast<float>(size.x), 1.f / static_cast<float>(size.y),
                                    static_cast<float>(size.x), static_cast<float>(size.y)};
    const engine::Matrix4 scissorViewProjection = frame.scissorProjection * frame.view;

    _material->SetBlend(engine::BlendMode::Opaque);
    // The first step reads its seeds from the silhouette itself, before the excluded renderers
    // join it.
    AddJfaPass(context, frame.silhouetteBuffer, *pong, size, texelSize, {AxisWidthOf(steps), 0.f},
               _jumpFloodInitPass);

    // Drawn after the seeds were taken, the excluded renderers count as coverage in the composite
    // but grow no outline of their own.
    context.SetTarget(frame.silhouetteBuffer.get());
    context.SetViewport(0, 0, size.x, size.y);
    context.DrawRenderers(frame.excludedList, scissorViewProjection);

    // The first step has already done the horizontal half of the widest level, so that level runs
    // only its vertical half. With steps = 2 the draws are: first step, vertical 2, horizontal 1,
    // vertical 1, horizontal 0, vertical 0. Each level ends in ping, so the composite can read
    // ping whatever the count, even for steps = 0.
    for (int i = steps; i >= 0; --i) {
        const float axis = AxisWidthOf(i);
        if (i != steps) AddJfaPass(context, ping, *pong, size, texelSize, {axis, 0.f}, _jumpFloodStepPass);
        AddJfaPass(context, pong, *ping, size, texelSize, {0.f, axis}, _jumpFloodStepPass);
    }

    // The composite, over the camera's picture inside the rectangle.
    const PixelRect& rect = frame.cameraRect;
    context.SetTarget(nullptr);
    // From here the viewport is in camera pixels while the buffers stay at frame.scale, so the
    // shader is given both the rectangle and the scale.
    context.SetViewport(rect.x, rect.y, rect.width, rect.height);
    _material->SetBlend(engine::BlendMode::Alpha);
    _material->SetTexture(Constants::SourceTex(), ping);
    _material->SetVector(Constants::SourceTexTexelSize(), texelSize);
    _material->SetTexture(Constants::SilhouetteBuffer(), frame.silhouetteBuffer);
    _material->SetVector(Constants::JFORect(),
                         {static_cast<float>(rect.x), static_cast<float>(rect.y),
                          static_cast<float>(rect.width), static_cast<float>(rect.height)});
    _material->SetFloat(Constants::JFOScale(), frame.scale);
    _material->SetFloat(Constants::OutlineWidth(), width);
    context.DrawFullScreen(*_material, _outlinePass);
    // The targets go back to the frame's pool whole.
    _material->SetTexture(Constants::SourceTex(), nullptr);
    _material->SetTexture(Constants::SilhouetteBuffer(), nullptr);
}

} // namespace game::effects
