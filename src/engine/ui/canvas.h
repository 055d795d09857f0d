// Canvas: the root of an interface. Everything under its object that has a
// RectTransform and a Graphic is drawn by it, in hierarchy order (sibling
// order is draw order).
//
//   ScreenSpaceOverlay  drawn over the whole picture after the world (the
//                       overlay pass). The canvas fills the screen: its world
//                       space is screen pixels, origin bottom left, and its
//                       rectangle is the screen divided by the scale factor.
//                       Canvases draw in order of sortingOrder.
//   WorldSpace          drawn among the world's renderers by its sorting layer
//                       and order (all of it at once), its rectangle and pose
//                       authored, seen through its camera (the main one unless
//                       set).
//
// Scaling (overlay only): ConstantPixelSize multiplies by scaleFactor;
// ScaleWithScreenSize scales a layout made for referenceResolution so that it
// keeps its proportions, matching the width (matchWidthOrHeight 0), the height
// (1) or between, on a logarithmic scale.
//
// Components beside the graphics that implement ICanvasDrawable (particles,
// canvas_drawable.h) draw at their object's place in that order. A canvas
// under another canvas is part of it. Layout and meshes are brought
// up to date once a frame before drawing, and before input is handled.
//
//   components:
//     Canvas: { renderMode: ScreenSpaceOverlay, scaleMode: ScaleWithScreenSize,
//               referenceResolution: [1920, 1080], matchWidthOrHeight: 0.5, sortingOrder: 10 }
#pragma once

#include <cstdint>
#include <vector>

#include <engine/core/enabled_list.h>
#include <engine/render/camera.h>
#include <engine/render/overlay_drawer.h>
#include <engine/render/renderer.h>

namespace engine {

class Graphic;
class SceneObject;
struct RaycastResult;
namespace detail {
struct CanvasNode;
}

enum class CanvasRenderMode : std::uint8_t { ScreenSpaceOverlay, WorldSpace };
enum class CanvasScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };

/// What decides the canvases at and above an object: its parentage and which objects hold a
/// canvas. A cache of Canvas::RootOf keeps the one it was found for and looks again when the
/// object's differs; spawning, switching and moving other objects leave it alone.
struct CanvasAncestry {
    std::uint64_t parentage = 0; ///< The object's SceneObject::ParentageVersion; 0: none.
    std::uint64_t canvases = 0;  ///< Canvas::CanvasesVersion.

    static CanvasAncestry Of(const SceneObject& object) noexcept;
    bool operator==(const CanvasAncestry&) const = default;
};

class Canvas final : public Renderer, public OverlayDrawer {
public:
    static void Describe(Schema<Canvas>& schema);

    Canvas();
    ~Canvas() override;

    /// The topmost canvas at or above the object, or nullptr.
    static Canvas* RootOf(const SceneObject& object);
    /// Grows whenever a canvas is added to an object or destroyed (enabling one changes
    /// nothing: a disabled canvas still makes the ones below it part of it).
    static std::uint64_t CanvasesVersion() noexcept;
    /// Brings every canvas's layout and meshes up to date now.
    static void ForceUpdateCanvases();

    CanvasRenderMode RenderMode() const noexcept { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    bool IsRootCanvas() const;

    CanvasScaleMode ScaleMode() const noexcept { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) noexcept { _scaleMode = mode; }
    Vector2 ReferenceResolution() const noexcept { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) noexcept { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const noexcept { return _match; }
    void SetMatchWidthOrHeight(float match) noexcept { _match = match; }
    /// The authored factor of ConstantPixelSize.
    void SetConstantScaleFactor(float factor) noexcept { _constantScale = factor; }
    /// Canvas units to screen pixels (overlay) as of the last update; 1 for a world canvas.
    float ScaleFactor() const noexcept { return _scaleFactor; }

    Camera* WorldCamera() const { return _worldCamera.TryGet(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
    /// The camera that turns screen points into this canvas's world: none for an overlay canvas,
    /// else its world camera or the main one.
    const Camera* EventCamera() const;

    /// Fits an overlay canvas to the screen, lays out what changed and builds dirty meshes.
    void UpdateCanvas(Vector2Int screenSize);
    /// The first half of UpdateCanvas: fits an overlay canvas to the screen and places its root.
    void PlaceCanvas(Vector2Int screenSize);
    /// Whether an active, enabled graphic under it is a raycast target; a canvas without one
    /// is never hit.
    bool HoldsRaycastTarget() const;
    /// Adds the hits at a screen point, topmost first within this canvas.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

    std::int32_t OverlayOrder() const override { return SortingOrder(); }
    void DrawOverlay(DrawList& list, Vector2Int screenSize) override;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Register(bool on);
    void Fit(Vector2Int screenSize);
    void Draw(DrawList& list, const SortKey& key) const;
    void DrawGraphic(DrawList& list, const SortKey& key, const Graphic& graphic,
                     const detail::CanvasNode& node) const;

    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    CanvasScaleMode _scaleMode = CanvasScaleMode::ConstantPixelSize;
    Vector2 _referenceResolution{800.f, 600.f};
    float _match = 0.f;
    float _constantScale = 1.f;
    float _scaleFactor = 1.f;
    Ref<Camera> _worldCamera;
    bool _registered = false;
    mutable bool _isRoot = false;
    mutable CanvasAncestry _rootCheckedFor; ///< What _isRoot was found for.
    mutable bool _holdsTarget = false;
    mutable std::uint64_t _targetsCheckedBelow =
        0; ///< The object's DescendantsVersion of _holdsTarget; 0: never.
    mutable std::uint64_t _targetsCheckedFor = 0; ///< The graphics' RaycastTargetsVersion of it.
    CanvasRenderMode _registeredMode = CanvasRenderMode::ScreenSpaceOverlay;
    std::size_t _listSlot = detail::EnabledList<Canvas>::NOT_LISTED; ///< Its place in the interface's list.
    friend class detail::EnabledList<Canvas>;
};

} // namespace engine
