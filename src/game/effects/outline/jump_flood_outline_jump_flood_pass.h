// JumpFloodOutlineJumpFloodPass: the outline's second pass for one camera,
// over the silhouette pass's current rectangle only. It spreads a nearest-point
// field by separable steps of 2^n down to 1 texels, x then y for each
// (JUMPFLOOD_SINGLEAXIS, between two buffers; the field ends in the first); the
// first step seeds the field straight from the silhouette (JUMPFLOODINIT), and
// the excluded renderers join the silhouette only after it (so they seed
// nothing yet hide the outline). Then it draws the outline over the camera's
// picture inside the rectangle (OUTLINE). Costs 1 + 2(n + 1) passes over the
// rectangle, n of StepCount.
#pragma once

#include <memory>
#include <optional>

#include <engine/render/material.h>
#include <engine/render/render_context.h>
#include <game/effects/outline/jump_flood_outline_frame_data.h>
#include <game/effects/outline/outline_settings.h>

namespace game::effects {

class JumpFloodOutlineJumpFloodPass {
public:
    /// Without a material the pass draws nothing.
    JumpFloodOutlineJumpFloodPass(JumpFloodOutlineSettings settings,
                                  std::shared_ptr<engine::Material> material, const ShaderPasses& passes)
        : _settings(std::move(settings))
        , _material(std::move(material))
        , _jumpFloodInitPass(passes.jumpFloodInit)
        , _jumpFloodStepPass(passes.jumpFloodStep)
        , _outlinePass(passes.outline) {}

    void Record(engine::RenderContext& context, JumpFloodOutlineFrameData& frame);

private:
    /// One full-buffer pass from `source` into `destination`.
    void AddJfaPass(engine::RenderContext& context, const std::shared_ptr<engine::Texture>& source,
                    const engine::Texture& destination, engine::Vector2Int size, engine::Vector4 texelSize,
                    engine::Vector2 axisWidth, int pass);
    /// Two-channel 16-bit float where the device draws into it, else four channels; none when it
    /// draws into neither (then the outline stays off, said once).
    std::optional<engine::TextureFormat> NearestPointFormat(const engine::RenderContext& context);

    JumpFloodOutlineSettings _settings;
    std::shared_ptr<engine::Material> _material;
    int _jumpFloodInitPass;
    int _jumpFloodStepPass;
    int _outlinePass;
    std::optional<engine::TextureFormat> _nearestPointFormat;
    bool _formatChosen = false;
};

} // namespace game::effects
