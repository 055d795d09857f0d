// FrameRenderer: draws one frame in the render system's order (see
// render_system.h) with the render device. It exists while a display is open
// and is internal to the render module; RenderContext is its face to features.
#pragma once

#include <array>
#include <memory>
#include <span>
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
/// Appends to `visible` the renderers the camera draws, in their order: what each camera's
/// pass of a frame draws.
void CollectVisible(const Camera& camera, std::span<const Ref<Renderer>> renderers,
                    std::vector<const Renderer*>& visible);

class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    /// Draws the whole frame straight onto the display.
    void DrawFrame(RenderSystem& system, Vector2Int outputSize);
    /// Draws the frame onto the display only where it can differ from the picture this drew last,
    /// and returns the pixels it changed there: none when nothing it draws has changed; only the
    /// rectangle of the changes when the cameras' part stands still under a changing overlay
    /// (drawn over kept pictures of both); the whole screen otherwise, and always with `whole`.
    PixelBox RenderFrame(RenderSystem& system, Vector2Int outputSize, bool whole);

    RenderDevice& Device() noexcept { return _device; }

    // RenderContext's side.
    std::shared_ptr<Texture> TemporaryTarget(Vector2Int size, TextureFormat format, FilterMode filter);
    std::span<const Renderer* const> Visible() const noexcept;
    void DrawVisible(const RendererFilter& filter, const Matrix4& viewProjection);
    void DrawList(engine::DrawList& list, const Matrix4& viewProjection);
    Vector2Int OutputSize() const noexcept { return _outputSize; }
    /// Lets go of this frame's pointers into the scene.
    void Forget() noexcept;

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

    /// One camera's part of the frame, gathered once and then drawn (or fingerprinted) from.
    struct CameraPass {
        const Camera* camera = nullptr;
        Matrix4 viewProjection{1.f};
        const Bloom* bloom = nullptr;
        std::vector<const Renderer*> visible;
        engine::DrawList world;
    };

    /// A camera's mask coverage, kept from frame to frame: masks mostly stand still, and their
    /// coverage is drawn again only when what it is drawn from (the view, the size, each mask's
    /// vertices, texture and pixels) changes.
    struct KeptCoverage {
        std::shared_ptr<Texture> texture;
        std::uint64_t digest = 0;
        bool drawn = false; ///< Whether the texture holds the coverage of `digest`.
    };

    /// What the display shows of the frame last drawn by RenderFrame.
    struct Shown {
        std::uint64_t cameras = 0;  ///< The digest of the cameras' part.
        std::uint64_t overlay = 0;  ///< The digest of the rest, writes and all.
        std::uint64_t sequence = 0; ///< The rest's targets and viewports.
        Vector2Int size{0};
        std::uint64_t presents = 0; ///< The display's whole presents when it was drawn.
        bool valid = false;
        bool kept = false; ///< Whether _keptCameras and _keptFrame hold it.
    };

    /// The effect's material, or null once it has failed (logged once).
    Material* Effect(EffectMaterial& effect);
    /// Gathers the frame: the cameras, what each sees and its lists, the overlay's lists.
    void Gather(RenderSystem& system);
    void GatherCamera(RenderSystem& system, CameraPass& pass);
    void GatherOverlay(RenderSystem& system);
    /// Draws the gathered frame's parts (or folds them into a fingerprint).
    void DrawCameras(RenderSystem& system);
    void DrawCamera(RenderSystem& system, const CameraPass& pass);
    void DrawOverlay(RenderSystem& system);
    /// The light buffer, or null while no light is enabled.
    const Texture* BuildLights(RenderSystem& system, const Camera& camera, const Matrix4& viewProjection);
    /// The mask coverage of the camera pass at `index`, or null while no mask is enabled.
    const Texture* BuildMasks(RenderSystem& system, std::size_t index, const Camera& camera,
                              const Matrix4& viewProjection);
    void DrawBloom(const Bloom& bloom, const Texture& scene);
    void RunFeatures(RenderSystem& system, FeatureSlot slot, const Camera* camera);
    /// Draws the gathered frame into the kept pictures, cameras first, and copies it onto the display.
    void DrawKept(RenderSystem& system);
    /// Redraws what lies over the cameras' kept picture inside `box` only, then copies the kept
    /// picture's `shown` part onto the display.
    void RedrawArea(RenderSystem& system, PixelBox box, PixelBox shown);
    /// Lets this frame's targets be taken again; with `ended`, frees those long unused.
    void ReleaseTargets(bool ended = true);

    RenderDevice _device;
    engine::DrawList _scratch;
    // Pointers into the scene, gathered afresh each frame and emptied when it ends: between
    // frames nothing here points into the scene.
    std::vector<CameraPass> _passes; ///< This frame's first _passCount, in drawing order.
    std::size_t _passCount = 0;
    const CameraPass* _current = nullptr;        ///< The camera being drawn.
    std::vector<OverlayDrawer*> _overlays;       ///< This frame's, in drawing order.
    std::vector<engine::DrawList> _overlayLists; ///< Their lists, one each (the first _overlays.size()).
    std::vector<PooledTarget> _targets;
    std::vector<KeptCoverage> _coverages; ///< By camera pass, in drawing order.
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

    Shown _shown;
    std::vector<PaintedArea> _shownAreas;  ///< The writes after the cameras in the picture shown.
    std::vector<PaintedArea> _areas;       ///< This frame's.
    std::shared_ptr<Texture> _keptCameras; ///< The cameras' picture, while it stands still.
    std::shared_ptr<Texture> _keptFrame;   ///< The whole picture, while the cameras' stands still.
};

} // namespace engine::detail
