// Graphic: the base of what an interface draws as a mesh (images, texts,
// custom meshes; particle systems draw through UiParticles instead). It sits on an object with a
// RectTransform inside a canvas; the canvas draws its graphics in hierarchy order, parents before children
// and siblings in order, so later ones cover earlier ones.
//
// Its mesh is built in its own space (origin at the pivot, canvas units) only
// when something changed: a setter, SetVerticesDirty, a new size or pivot,
// enabling. Building runs OnPopulateMesh (a quad over the rectangle by
// default; derived graphics draw their own), then hands the mesh to every
// enabled component of the object that implements IMeshModifier, in component
// order: the hook through which a graphic (or a helper beside it) rewrites its
// vertices. When only the colour changed and no modifier is enabled, a graphic
// that can (RecolorMesh) rewrites the colours of the mesh it has instead.
//
// Culling: under a RectMask the canvas calls Cull with the clip rectangle in
// the root canvas's space; the default culls a graphic whose rectangle does
// not overlap it. A culled graphic is neither drawn nor hit.
//
// Hits: a graphic with raycastTarget set is hit where its rectangle contains
// the point, unless a RectMask above it excludes the point or a CanvasGroup
// above it blocks raycasts. Invisible (alpha 0) graphics are still hit.
#pragma once

#include <cstdint>
#include <memory>

#include <engine/content/schema.h>
#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/render/material.h>
#include <engine/render/material_asset.h>
#include <engine/scene/component.h>
#include <engine/ui/canvas.h>
#include <engine/ui/graphics/mesh_builder.h>

namespace engine {

class RectTransform;

/// Implemented by components that rewrite the mesh of the graphic on their object.
class IMeshModifier {
public:
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;

protected:
    ~IMeshModifier() = default;
};

class Graphic : public Component {
public:
    Color GetColor() const noexcept { return _color; }
    void SetColor(Color color);
    /// A colour multiplied in when drawn, apart from the colour (controls' transitions use it).
    Color Tint() const noexcept { return _tint; }
    /// Moves the tint to `target` over `seconds` of real time (0: at once).
    void CrossFadeTint(Color target, float seconds);
    /// Advances a running cross-fade, once a frame however often the canvases are updated.
    void StepTint(float realSeconds);
    bool RaycastTarget() const noexcept { return _raycastTarget; }
    void SetRaycastTarget(bool target) noexcept;
    /// Grows whenever a graphic that is a raycast target is enabled or disabled, or a graphic
    /// starts or stops being one; canvases keep whether they hold a target until it does.
    static std::uint64_t RaycastTargetsVersion() noexcept;

    /// The material set by code, else the authored asset's; null draws with the default sprite material.
    std::shared_ptr<Material> GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material);
    /// What the canvas draws with (null: the default).
    virtual const Material* DrawMaterial() const;
    /// The texture the canvas draws with (null: white).
    virtual const Texture* MainTexture() const { return nullptr; }

    RectTransform& GetRectTransform() const;
    /// The canvas at the top of the hierarchy above, or nullptr; found again only when the
    /// object's parentage or the set of canvases changed (CanvasAncestry).
    Canvas* RootCanvas() const;

    /// Builds the mesh again before the next picture.
    void SetVerticesDirty() {
        _verticesDirty = true;
        Attend();
    }
    /// Asks layout above to run again (the graphic's preferred size changed).
    void SetLayoutDirty();
    /// Whether the mesh is out of date, in its shape or only in its colours.
    bool IsVerticesDirty() const noexcept { return _verticesDirty || _colorsDirty; }
    /// Builds the mesh now when it is dirty or the rectangle changed; the canvas calls it.
    void Rebuild();
    /// The mesh as last built, in the graphic's own space.
    const MeshBuilder& Mesh() const noexcept { return _mesh; }

    /// The clip-culling entry: `clipRect` in the root canvas's space, `validRect` false when the
    /// clip rectangle is empty or unknown (then everything is culled).
    virtual void Cull(Rect clipRect, bool validRect);
    /// Whether the canvas leaves this graphic out (the canvas renderer's cull flag).
    bool IsCulled() const noexcept { return _culled; }
    void SetCulled(bool culled) {
        _culled = culled;
        if (culled) Attend();
    }
    /// Raised by Cull when the cull flag changes, with the new flag.
    Event<bool> OnCullStateChanged;
    /// The rectangle in the root canvas's space (the bounding box of its corners).
    engine::Rect RootCanvasRect() const;

    /// Whether a screen point (pixels) lies on the graphic, seen through `eventCamera` (null for an
    /// overlay canvas); masks and groups above are the raycaster's concern.
    virtual bool ContainsScreenPoint(Vector2 screenPoint, const class Camera* eventCamera) const;

    /// Puts the graphic on the interface's list of graphics with something to do (a mesh to
    /// build, a tint in motion, a cull flag to lift), so that a canvas need not look at every
    /// graphic it holds each frame (ui_system.h).
    void Attend();
    /// Whether the graphic still has something to do; the interface asks after tending it.
    bool NeedsTending() const noexcept {
        return _verticesDirty || _colorsDirty || _tint != _tintTo || _culled;
    }

protected:
    Graphic() = default;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Fills the mesh; the default is one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(MeshBuilder& mesh);
    /// Gives the mesh as last built (by OnPopulateMesh alone) the colour now set, where nothing
    /// but the colour changed since; false when it must be built again, as by default.
    virtual bool RecolorMesh(MeshBuilder&) { return false; }
    /// Called after the cull flag changed through Cull.
    virtual void OnCullingChanged() {}

    template <class T>
    static void DescribeGraphic(Schema<T>& schema) {
        schema.Field("color", &Graphic::_color);
        schema.Field("raycastTarget", &Graphic::_raycastTarget);
        schema.Field("material", &Graphic::_materialAsset);
    }

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    Ref<MaterialAsset> _materialAsset;
    std::shared_ptr<Material> _material;
    MeshBuilder _mesh;
    Color _tint = Color::White();
    Color _tintFrom = Color::White();
    Color _tintTo = Color::White();
    float _tintElapsed = 0.f;
    float _tintDuration = 0.f;
    std::uint64_t _tintSteppedFrame = ~std::uint64_t{0}; ///< The frame the fade last moved in.
    bool _verticesDirty = true;
    bool _colorsDirty = false;   ///< Only the colour changed since the mesh was built.
    bool _builtModified = false; ///< A mesh modifier had a hand in the mesh.
    bool _culled = false;
    bool _attending = false; ///< On the interface's list.
    friend class UiSystem;
    std::uint64_t _builtRevision = 0;
    mutable Ref<Canvas> _rootCanvas;
    mutable CanvasAncestry _rootFoundFor; ///< What _rootCanvas was found for; default: not looked for.
};

/// A graphic that draws only what code puts into its mesh: derive and override OnPopulateMesh,
/// or fill it from an IMeshModifier beside it.
class MeshGraphic : public Graphic {
public:
    static void Describe(Schema<MeshGraphic>& schema) { DescribeGraphic(schema); }

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override { mesh.Clear(); }
};

} // namespace engine
