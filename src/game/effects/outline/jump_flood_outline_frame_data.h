// JumpFloodOutlineFrameData: what the silhouette pass hands the jump-flood pass
// while one camera is drawn. The feature resets it before each camera; it is
// active only when the silhouette was drawn.
#pragma once

#include <memory>

#include <engine/render/render_context.h>
#include <engine/render/texture.h>
#include <game/effects/outline/outline_maths.h>

namespace game::effects {

struct JumpFloodOutlineFrameData {
    /// The marked renderers' shapes as coverage, over `cameraRect` at `scale`; the texture may be
    /// larger than the buffer's size (BufferSize), which fills its bottom-left corner.
    std::shared_ptr<engine::Texture> silhouetteBuffer;
    /// The rectangle of camera pixels that the buffers cover.
    PixelRect cameraRect;
    float scale = 1.f;
    bool active = false;
    engine::Matrix4 view{0.f};
    engine::Matrix4 scissorProjection{0.f};
    engine::Matrix4 cameraProjection{0.f};
    /// The renderers that hide the outline where they cover it.
    engine::RendererFilter excludedList;

    void Reset() { *this = {}; }
};

} // namespace game::effects
