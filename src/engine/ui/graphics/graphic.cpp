/*
 * Keeps an interface graphic's colour, tint, material, mesh and cull flag up to date with as
 * little work as possible. Setters only mark what is stale and call Attend, which puts the graphic
 * on the UiSystem's list; Rebuild and StepTint do the work later. Rebuild recolours the mesh it
 * has when that is enough, otherwise it refills it through OnPopulateMesh and the enabled
 * modifiers. Raycast targets share one version counter, so that a cache can tell by a single
 * comparison whether it is stale.
 */
#include <algorithm>
#include <cmath>

#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/canvas.h>
#include <engine/ui/graphics/graphic.h>
#include <engine/ui/layout/layout_rebuilder.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/rect_utility.h>
#include <engine/ui/ui_system.h>

namespace engine {

void Graphic::SetColor(Color color) {
    if (color == _color) return;
    _color = color;
    // Fading popups change nothing else, every frame.
    _colorsDirty = true;
    Attend();
}

void Graphic::CrossFadeTint(Color target, float seconds) {
    // A fade begun during another starts from the tint reached so far, so the colour never jumps.
    _tintFrom = _tint;
    _tintTo = target;
    _tintElapsed = 0.f;
    // Negative, infinite and NaN durations all become 0, which sets the tint at once.
    _tintDuration = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f;
    if (_tintDuration == 0.f) _tint = target;
    Attend();
}

// The flag keeps a graphic from being listed twice. Without a UiSystem it stays false, so a later
// call tries again.
void Graphic::Attend() {
    if (_attending) return;
    if (UiSystem* ui = UiSystem::TryCurrent()) {
        ui->Attend(*this);
        _attending = true;
    }
}

void Graphic::StepTint(float realSeconds) {
    if (_tint == _tintTo) return;
    // The canvases are brought up to date more than once a frame; the fade moves once.
    const std::uint64_t frame = Time::FrameCount();
    if (frame == _tintSteppedFrame) return;
    _tintSteppedFrame = frame;
    _tintElapsed += realSeconds;
    const float t = _tintDuration > 0.f ? std::min(_tintElapsed / _tintDuration, 1.f) : 1.f;
    // The last step assigns the target itself rather than an interpolated value: the fade ends on
    // exact equality, here and in NeedsTending. Half a second of fade after 0.125 s gives t =
    // 0.25, a quarter of the way.
    _tint = t >= 1.f ? _tintTo : _tintFrom + (_tintTo - _tintFrom) * t;
}

std::shared_ptr<Material> Graphic::GetMaterial() const {
    if (_material) return _material;
    if (const MaterialAsset* asset = _materialAsset.TryGet()) return asset->Shared();
    return nullptr;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    // The mesh does not depend on the material, so nothing is marked dirty. Null goes back to the
    // authored asset.
    _material = std::move(material);
}

// The same choice as GetMaterial, but the pointer is borrowed: the caller shares no ownership.
const Material* Graphic::DrawMaterial() const {
    if (_material) return _material.get();
    if (const MaterialAsset* asset = _materialAsset.TryGet()) return asset->Shared().get();
    return nullptr;
}

RectTransform& Graphic::GetRectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) throw InvalidOperationError("An interface graphic needs a RectTransform on its object.");
    return *rect;
}

Canvas* Graphic::RootCanvas() const {
    // Asked for every graphic the interface tends, each frame: most never move.
    const CanvasAncestry ancestry = CanvasAncestry::Of(Object());
    if (_rootFoundFor != ancestry) {
        _rootCanvas = Canvas::RootOf(Object());
        // Noted even when no canvas was found, so a graphic outside any canvas does not search on
        // every call.
        _rootFoundFor = ancestry;
    }
    return _rootCanvas.TryGet();
}

void Graphic::SetLayoutDirty() {
    if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::OnCreate() {
    // GetRectTransform throws without this component; one already there is kept.
    if (!GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
}

namespace {

std::uint64_t raycastTargetsVersion = 1;

} // namespace

std::uint64_t Graphic::RaycastTargetsVersion() noexcept {
    return raycastTargetsVersion;
}

void Graphic::SetRaycastTarget(bool target) noexcept {
    if (target == _raycastTarget) return;
    _raycastTarget = target;
    ++raycastTargetsVersion;
}

void Graphic::OnEnable() {
    // Popups and bars come and go by the hundred without targets: only a target changes what
    // the canvases above may be hit on.
    if (_raycastTarget) ++raycastTargetsVersion;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    if (_raycastTarget) ++raycastTargetsVersion;
    SetLayoutDirty();
}

void Graphic::Rebuild() {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    // The revision catches changes of the rectangle that no setter of the graphic saw.
    const bool reshaped = _verticesDirty || rect->Revision() != _builtRevision;
    if (!reshaped && !_colorsDirty) return;
    _colorsDirty = false;
    // A modifier may make anything of the colour: only a mesh that none touched is recoloured.
    bool modified = false;
    for (std::size_t i = 0; !modified && i < Object().ComponentCount(); ++i) {
        Component& component = Object().ComponentAt(i);
        modified = component.Enabled() && SceneObject::Cast<IMeshModifier>(component) != nullptr;
    }
    // A mesh that a modifier has rewritten may no longer match what RecolorMesh expects, so it is
    // built again even if that modifier is now off.
    if (!reshaped && !modified && !_builtModified && RecolorMesh(_mesh)) return;
    // Cleared before the mesh is filled, so a SetVerticesDirty made during the build still counts
    // for the next one.
    _verticesDirty = false;
    _builtRevision = rect->Revision();
    _builtModified = modified;
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    if (!modified) return;
    for (std::size_t i = 0; i < Object().ComponentCount(); ++i) {
        Component& component = Object().ComponentAt(i);
        auto* modifier = SceneObject::Cast<IMeshModifier>(component);
        if (modifier && component.Enabled()) modifier->ModifyMesh(_mesh);
    }
}

void Graphic::OnPopulateMesh(MeshBuilder& mesh) {
    mesh.Clear();
    const engine::Rect r = GetRectTransform().GetRect();
    const Color32 c = Color32::From(_color);
    mesh.AddQuad({{r.XMin(), r.YMin()}, {0.f, 0.f}, c}, {{r.XMin(), r.YMax()}, {0.f, 1.f}, c},
                 {{r.XMax(), r.YMax()}, {1.f, 1.f}, c}, {{r.XMax(), r.YMin()}, {1.f, 0.f}, c});
}

engine::Rect Graphic::RootCanvasRect() const {
    const RectTransform& rect = GetRectTransform();
    const Canvas* canvas = RootCanvas();
    // Inverted infinities let the first corner set both bounds. Without a canvas the box stays in
    // world space.
    Vector2 lo{INFINITY}, hi{-INFINITY};
    for (const Vector3& corner : rect.WorldCorners()) {
        const Vector3 p = canvas ? canvas->Transform().InverseTransformPoint(corner) : corner;
        lo = glm::min(lo, Vector2{p.x, p.y});
        hi = glm::max(hi, Vector2{p.x, p.y});
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Graphic::Cull(engine::Rect clipRect, bool validRect) {
    bool cull = true;
    if (validRect) {
        const engine::Rect r = RootCanvasRect();
        // Strict comparisons: a rectangle from 0 to 10 beside a clip from 10 to 20 only touches it
        // and is culled.
        cull = !(r.XMax() > clipRect.XMin() && r.XMin() < clipRect.XMax() && r.YMax() > clipRect.YMin() &&
                 r.YMin() < clipRect.YMax());
    }
    if (cull == _culled) return;
    // Stored before the event and the hook, so both see the new flag through IsCulled.
    _culled = cull;
    if (cull) Attend();
    OnCullStateChanged.Raise(cull);
    OnCullingChanged();
}

bool Graphic::ContainsScreenPoint(Vector2 screenPoint, const Camera* eventCamera) const {
    return RectUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera);
}

} // namespace engine
