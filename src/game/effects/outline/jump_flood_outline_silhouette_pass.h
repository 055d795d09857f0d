// JumpFloodOutlineSilhouettePass: the outline's first pass for one camera. It
// finds the screen rectangles of the marked renderers (each grown by the
// outline's width and 2 pixels, gathered in a ScreenRectSet), and for each in
// turn draws their shapes as coverage 1 into a one-channel buffer that covers
// only that rectangle, at the settings' resolution scale:
// non-sprite renderers (bit 2) with the outline shader's BUFFERFILL, sprites
// (bit 4) with their own "JFOSilhouette" pass. The frame data then holds what
// the jump-flood pass needs; without a visible marked renderer it stays
// inactive and nothing more is drawn for this camera.
#pragma once

#include <memory>

#include <engine/render/material.h>
#include <engine/render/render_context.h>
#include <game/effects/outline/jump_flood_outline_frame_data.h>
#include <game/effects/outline/outline_settings.h>

namespace game::effects {

class JumpFloodOutlineSilhouettePass {
public:
    /// Without a material the pass draws nothing.
    JumpFloodOutlineSilhouettePass(JumpFloodOutlineSettings settings,
                                   std::shared_ptr<engine::Material> material, int bufferFillPass)
        : _settings(std::move(settings))
        , _material(std::move(material))
        , _bufferFillPass(bufferFillPass) {}

    /// The frame's rectangles, scale and buffer size; false when no marked renderer is seen.
    bool FindRects(engine::RenderContext& context, JumpFloodOutlineFrameData& frame);
    /// The silhouette over the frame's `cameraRect`.
    void Record(engine::RenderContext& context, JumpFloodOutlineFrameData& frame);

    /// The rectangles of camera pixels that the marked renderers the camera sees cover, each
    /// grown by `expand` pixels; false when there is none (see ScreenRectBuilder).
    static bool TryGetTargetsScreenRects(const engine::RenderContext& context,
                                         const engine::Matrix4& viewProjection, engine::Vector2Int screenSize,
                                         float expand, ScreenRectSet& rects);

private:
    JumpFloodOutlineSettings _settings;
    std::shared_ptr<engine::Material> _material;
    int _bufferFillPass;
};

} // namespace game::effects
