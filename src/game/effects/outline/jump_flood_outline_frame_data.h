// JumpFloodOutlineFrameData: what the silhouette pass hands the jump-flood pass
// while one camera is drawn, for each of the rectangles the outline works in in
// turn. The feature resets it before each camera; it is active only when a
// silhouette was drawn.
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
    /// The jump-flood field's two buffers, as large as the silhouette's.
    std::shared_ptr<engine::Texture> ping, pong;
    /// The rectangles of camera pixels the outline works in, one after another.
    ScreenRectSet rects;
    /// The one of them that the buffers cover now.
    PixelRect cameraRect;
    /// The buffers' texture size, which holds the largest rectangle's buffer.
    engine::Vector2Int targetSize{0};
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
