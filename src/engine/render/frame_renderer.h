// FrameRenderer: draws one frame in the render system's order (see
// render_system.h) with the render device. It exists while a display is open
// and is internal to the render module; RenderContext is its face to features.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <engine/render/camera.h>
#include <engine/render/draw_list.h>
#include <engine/render/material.h>
#include <engine/render/overlay_drawer.h>
#include <engine/render/render_context.h>
#include <engine/render/render_device.h>
#include <engine/render/render_feature.h>
#include <engine/render/shader_ids.h>

namespace engine {
class Bloom;
class Renderer;
class RenderSystem;
} // namespace engine

namespace engine::detail {

/// The world rectangle a camera shows, widened to hold its view when turned: what renderers
/// and lights are culled against.
Rect VisibleRect(const Camera& camera);
/// Whether the camera draws the renderer: enabled in an active object, on a layer of the
/// camera's culling mask, its bounds touching the visible rectangle.
bool Sees(const Camera& camera, const Renderer& renderer);

class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    void DrawFrame(RenderSystem& system, Vector2Int outputSize);

    RenderDevice& Device() noexcept { return _device; }

    // RenderContext's side.
    std::shared_ptr<Texture> TemporaryTarget(Vector2Int size, TextureFormat format, FilterMode filter);
    std::span<const Renderer* const> Visible() const noexcept { return _visible; }
    void DrawVisible(const RendererFilter& filter, const Matrix4& viewProjection);
    void DrawList(engine::DrawList& list, const Matrix4& viewProjection);
    Vector2Int OutputSize() const noexcept { return _outputSize; }

private:
    /// An effect's material, made from its content shader when first needed. A shader that is
    /// missing, malformed, lacks a named pass or does not compile switches off this effect alone.
    struct EffectMaterial {
        EffectMaterial(const char* shaderName, BlendMode blendMode, std::array<const char*, 4> needed = {},
                       KeywordSet alsoCompiled = 0)
            : shader(shaderName)
            , blend(blendMode)
            , passes(needed)
            , variant(alsoCompiled) {}

        const char* shader;
        BlendMode blend;
        std::array<const char*, 4> passes; ///< Passes the effect needs (unused: null).
        KeywordSet variant;                ///< Compiled up front besides the plain one.
        std::shared_ptr<Material> material;
        bool failed = false;
    };

    struct PooledTarget {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastFrame = 0;
        bool inUse = false;
    };

    /// The effect's material, or null once it has failed (logged once).
    Material* Effect(EffectMaterial& effect);
    void DrawCamera(RenderSystem& system, const Camera& camera);
    void Gather(RenderSystem& system, const Camera& camera);
    /// The light buffer, or null while no light is enabled.
    const Texture* BuildLights(RenderSystem& system, const Camera& camera, const Matrix4& viewProjection);
    /// The mask coverage, or null while no mask is enabled.
    const Texture* BuildMasks(RenderSystem& system, const Camera& camera, const Matrix4& viewProjection);
    void DrawBloom(const Bloom& bloom, const Texture& scene);
    void DrawOverlay(RenderSystem& system);
    void RunFeatures(RenderSystem& system, FeatureSlot slot, const Camera* camera);
    void ReleaseTargets();

    RenderDevice _device;
    engine::DrawList _world;
    engine::DrawList _scratch;
    // Pointers into the scene, gathered afresh each frame and emptied when it ends: between
    // frames nothing here points into the scene.
    std::vector<const Renderer*> _visible; ///< This camera's, for this frame only.
    std::vector<const Camera*> _cameras;   ///< This frame's, in drawing order.
    std::vector<OverlayDrawer*> _overlays; ///< This frame's, in drawing order.
    std::vector<PooledTarget> _targets;
    EffectMaterial _light{"light", BlendMode::Additive};
    EffectMaterial _mask{"sprite_mask", BlendMode::Opaque};
    EffectMaterial _bloom{"bloom",
                          BlendMode::Opaque,
                          {"Prefilter", "Downsample", "Upsample", "Composite"},
                          ShaderIds::KeywordBit("HIGH_QUALITY")};
    PassSettings _worldSettings;
    Vector2Int _outputSize{0};
    const Texture* _cameraTarget = nullptr; ///< Where the camera draws: null is the display.
    std::uint64_t _frame = 0;
};

} // namespace engine::detail
