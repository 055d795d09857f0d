/*
 * Fits root overlay canvases to the screen, rebuilds the graphics below a canvas, draws them and
 * finds the ones under a pointer. UpdateCanvas comes first in a frame's work: it places the
 * canvas, then refreshes the meshes, tints and culled flags that Draw and Raycast read. All three
 * go through the same canvas walk, so draw order and hit depth agree. Answers that are asked for
 * often, such as whether a canvas is a root, are cached against version counters and worked out
 * again only when a counter has changed.
 */
#include <algorithm>
#include <cmath>

#include <engine/core/time.h>
#include <engine/render/render_system.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/canvas.h>
#include <engine/ui/canvas_drawable.h>
#include <engine/ui/canvas_walk.h>
#include <engine/ui/events/event_data.h>
#include <engine/ui/graphics/graphic.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/ui_system.h>

namespace engine {
namespace {

/// Where a graphic's vertices are placed on screen before the draw list copies them: one for all
/// canvases, so that a canvas drawn for the first time (a new floating number) allocates nothing.
std::vector<Vertex>& PlacedVertices() {
    // The contents last only until the next DrawGraphic, which clears the vector but keeps its
    // capacity.
    static std::vector<Vertex> vertices;
    return vertices;
}

/// Canvas::CanvasesVersion; never 0.
std::uint64_t canvasesVersion = 1;

} // namespace

CanvasAncestry CanvasAncestry::Of(const SceneObject& object) noexcept {
    // Both numbers are needed: adding a canvas to an ancestor moves no object, so only the
    // canvases' own count shows it.
    return {object.ParentageVersion(), canvasesVersion};
}

// A canvas counts from the moment it is on its object until its memory goes, as RootOf sees it.
Canvas::Canvas() {
    ++canvasesVersion;
}

Canvas::~Canvas() {
    ++canvasesVersion;
}

std::uint64_t Canvas::CanvasesVersion() noexcept {
    return canvasesVersion;
}

void Canvas::Describe(Schema<Canvas>& schema) {
    DescribeRenderer(schema);
    schema.Field("renderMode", &Canvas::_renderMode);
    schema.Field("scaleMode", &Canvas::_scaleMode);
    // The limits here suit Fit, which takes the logarithm of the screen size over the resolution
    // and divides the screen by the scale.
    schema.Field("referenceResolution", &Canvas::_referenceResolution).AtLeast(1.f);
    schema.Field("matchWidthOrHeight", &Canvas::_match).AtLeast(0.f).AtMost(1.f);
    schema.Field("scaleFactor", &Canvas::_constantScale).AtLeast(0.01f);
    schema.Field("worldCamera", &Canvas::_worldCamera);
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        // The climb goes on past the first canvas found, so the topmost one wins. The object's own
        // canvas counts, disabled canvases count too, and null means there is none.
        if (auto* canvas = at->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* system = UiSystem::TryCurrent()) system->UpdateCanvases();
}

bool Canvas::IsRootCanvas() const {
    // Asked of every canvas several times a frame; the answer holds while nothing moves above it.
    const CanvasAncestry ancestry = CanvasAncestry::Of(Object());
    // The stored answer is reused until an ancestor or the set of canvases changes, which saves
    // the climb in RootOf.
    if (_rootCheckedFor != ancestry) {
        _isRoot = RootOf(Object()) == this;
        _rootCheckedFor = ancestry;
    }
    return _isRoot;
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    if (mode == _renderMode) return;
    const bool registered = _registered;
    // Leaves under the old mode and joins again under the new one, because the mode decides which
    // system draws the canvas. A canvas that isn't registered just stores the mode, and OnEnable
    // registers it with that.
    if (registered) Register(false);
    _renderMode = mode;
    if (registered) Register(true);
}

const Camera* Canvas::EventCamera() const {
    // Null here means that no camera is involved. In the other modes a missing or destroyed world
    // camera falls back to the main one, which may itself be null, so callers must check.
    if (_renderMode == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    if (const Camera* camera = _worldCamera.TryGet()) return camera;
    return Camera::Main();
}

void Canvas::OnCreate() {
    // Fit dereferences the RectTransform without a check, so a canvas must have one from the
    // start.
    if (!GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Register(true);
}
void Canvas::OnDisable() {
    Register(false);
}

void Canvas::Register(bool on) {
    // Makes repeated calls harmless: each joining is matched by one leaving.
    if (on == _registered) return;
    _registered = on;
    // Remembered so that leaving goes to the system that was joined, even if _renderMode has been
    // written in between.
    if (on) _registeredMode = _renderMode;
    if (UiSystem* ui = UiSystem::TryCurrent()) on ? ui->AddCanvas(*this) : ui->RemoveCanvas(*this);
    if (_registeredMode == CanvasRenderMode::WorldSpace) {
        on ? Renderer::OnEnable() : Renderer::OnDisable();
    } else if (RenderSystem* render = RenderSystem::TryCurrent()) {
        on ? render->AddOverlay(*this) : render->RemoveOverlay(*this);
    }
}

void Canvas::Fit(Vector2Int screenSize) {
    // Nested canvases and those in other modes keep the transform they were given, with a scale
    // factor of 1.
    if (_renderMode != CanvasRenderMode::ScreenSpaceOverlay || !IsRootCanvas()) {
        _scaleFactor = 1.f;
        return;
    }
    // A screen reported as 0 wide or high counts as 1 pixel, which keeps the logarithms below
    // finite.
    const Vector2 screen{std::max(screenSize.x, 1), std::max(screenSize.y, 1)};
    float scale = _constantScale;
    if (_scaleMode == CanvasScaleMode::ScaleWithScreenSize) {
        const float w = std::log2(screen.x / std::max(_referenceResolution.x, 1.f));
        const float h = std::log2(screen.y / std::max(_referenceResolution.y, 1.f));
        // Blending logarithms makes doubling and halving weigh the same. With a 1920x1080
        // reference on a 3840x1080 screen, w is 1 and h is 0: match 0 gives scale 2, match 1 gives
        // 1, and match 0.5 gives 2^0.5, about 1.41.
        scale = std::exp2(w + (h - w) * std::clamp(_match, 0.f, 1.f));
    }
    // Written as a negated test so that not-a-number is caught as well as zero and negative
    // scales.
    if (!(scale > 0.f) || !std::isfinite(scale)) scale = 1.f;
    _scaleFactor = scale;
    engine::Transform& transform = Transform();
    const Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.f};
    // The transform is written only where it differs, so an unchanged screen causes no transform
    // changes.
    if (transform.LocalPosition() != position) transform.SetLocalPosition(position);
    if (transform.LocalRotation() != Quaternion(1.f, 0.f, 0.f, 0.f))
        transform.SetLocalRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
    if (transform.LocalScale() != Vector3{scale, scale, 1.f}) transform.SetLocalScale({scale, scale, 1.f});
    RectTransform& rect = *GetComponent<RectTransform>();
    rect.SetPivot({0.5f, 0.5f});
    // The size is in canvas units, before scaling: 3840x1080 at scale 2 makes a root of 1920x540.
    rect.DriveRootSize(screen / scale);
}

void Canvas::PlaceCanvas(Vector2Int screenSize) {
    Fit(screenSize);
    if (auto* rect = GetComponent<RectTransform>()) rect->Reapply();
}

void Canvas::UpdateCanvas(Vector2Int screenSize) {
    PlaceCanvas(screenSize);
    detail::WalkCanvas(*this, [](SceneObject& object, const detail::CanvasNode& node) {
        Graphic* graphic = object.GetComponent<Graphic>();
        if (!graphic || !graphic->IsActiveAndEnabled()) return;
        graphic->Rebuild();
        // Real time, so tints keep moving at time scale 0.
        graphic->StepTint(Time::RealDeltaTime());
        if (node.clipped) {
            graphic->Cull(node.canvasClip, node.canvasClip.width > 0.f && node.canvasClip.height > 0.f);
        } else if (graphic->IsCulled()) {
            // A graphic that has left its clipping parent would otherwise stay hidden, since Cull
            // is called only for clipped nodes.
            graphic->SetCulled(false);
        }
    });
}

void Canvas::Draw(DrawList& list, const SortKey& key) const {
    detail::WalkCanvas(*this, [&](SceneObject& object, const detail::CanvasNode& node) {
        // Nothing can show through an empty clip, so the object's graphic and its drawables are
        // both passed over.
        if (node.clipped && (node.pixelClip.width <= 0 || node.pixelClip.height <= 0)) return;
        if (const Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->IsActiveAndEnabled())
            DrawGraphic(list, key, *graphic, node);
        // Drawables follow the graphic of the same object into the list, in component order, and
        // one object may hold several.
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            const Component& component = object.ComponentAt(i);
            const auto* drawable = SceneObject::Cast<const ICanvasDrawable>(component);
            if (!drawable || !component.IsActiveAndEnabled()) continue;
            CanvasDrawContext context;
            context.key = key;
            context.alpha = node.alpha;
            if (node.clipped) context.clip = node.pixelClip;
            drawable->DrawInCanvas(list, context);
        }
    });
}

void Canvas::DrawGraphic(DrawList& list, const SortKey& key, const Graphic& graphic,
                         const detail::CanvasNode& node) const {
    if (graphic.IsCulled()) return;
    const MeshBuilder& mesh = graphic.Mesh();
    if (mesh.IndexCount() == 0) return;
    const engine::Transform& transform = graphic.Transform();
    Color tint = graphic.Tint();
    // Clamped so that the products below stay within a byte: 255 times a tint of 1.2 would be 306
    // and wrap round to 50.
    tint.r = std::clamp(tint.r, 0.f, 1.f);
    tint.g = std::clamp(tint.g, 0.f, 1.f);
    tint.b = std::clamp(tint.b, 0.f, 1.f);
    // The alpha inherited through the walk multiplies the graphic's own: 0.5 under 0.5 draws at
    // 0.25.
    tint.a = std::clamp(tint.a * node.alpha, 0.f, 1.f);
    const bool tinted = tint != Color::White();
    if (tint.a <= 0.f) return;
    // The pose read once for all the vertices; each is placed as Transform::TransformPoint does.
    const Vector3 origin = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();
    std::vector<Vertex>& onScreen = PlacedVertices();
    onScreen.clear();
    for (const Vertex& vertex : mesh.Vertices()) {
        Vertex placed = vertex;
        const Vector3 world =
            origin + rotation * (scale * Vector3{vertex.position.x, vertex.position.y, 0.f});
        // World x and y serve directly as the drawn position and z is dropped, so a graphic turned
        // out of the plane is flattened.
        placed.position = {world.x, world.y};
        if (tinted) {
            placed.color.r = static_cast<std::uint8_t>(std::lround(vertex.color.r * tint.r));
            placed.color.g = static_cast<std::uint8_t>(std::lround(vertex.color.g * tint.g));
            placed.color.b = static_cast<std::uint8_t>(std::lround(vertex.color.b * tint.b));
            placed.color.a = static_cast<std::uint8_t>(std::lround(vertex.color.a * tint.a));
        }
        onScreen.push_back(placed);
    }
    DrawState state;
    state.material = graphic.DrawMaterial();
    state.texture = graphic.MainTexture();
    if (node.clipped) state.clip = node.pixelClip;
    list.AddMesh(key, state, onScreen, mesh.Indices());
}

void Canvas::DrawOverlay(DrawList& list, Vector2Int) {
    if (!IsRootCanvas() || _renderMode != CanvasRenderMode::ScreenSpaceOverlay) return;
    // Overlays share one default key, whereas Submit passes the canvas's own sorting key.
    Draw(list, SortKey{});
}

Bounds Canvas::WorldBounds() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return {Transform().Position(), Vector3{0.f}};
    // Starts inside out, so the first corner replaces both ends. Corners from (0, 0) to (4, 2)
    // give centre (2, 1) and half size (2, 1).
    Vector3 lo{INFINITY}, hi{-INFINITY};
    for (const Vector3& corner : rect->WorldCorners()) {
        lo = glm::min(lo, corner);
        hi = glm::max(hi, corner);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void Canvas::Submit(DrawList& list) const {
    if (!IsRootCanvas() || _renderMode != CanvasRenderMode::WorldSpace) return;
    Draw(list, Key());
}

bool Canvas::HoldsRaycastTarget() const {
    // Most canvases (popups, bars) hold none, and a pointer is cast against every canvas each
    // frame: the answer holds until objects come or go below it or the set of enabled targets
    // changes.
    const std::uint64_t below = Object().DescendantsVersion();
    const std::uint64_t targets = Graphic::RaycastTargetsVersion();
    // Either version changing forces a new walk. The second is needed because switching a graphic
    // on or off, or changing whether it is a target, adds or removes no object.
    if (_targetsCheckedBelow != below || _targetsCheckedFor != targets) {
        _targetsCheckedBelow = below;
        _targetsCheckedFor = targets;
        _holdsTarget = false;
        detail::WalkCanvas(*this, [&](SceneObject& object, const detail::CanvasNode&) {
            const Graphic* graphic = object.GetComponent<Graphic>();
            if (graphic && graphic->RaycastTarget() && graphic->IsActiveAndEnabled()) _holdsTarget = true;
        });
    }
    return _holdsTarget;
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    if (!HoldsRaycastTarget()) return;
    // The caller's list may already hold hits from other canvases; only those from here on are
    // reversed at the end.
    const std::size_t first = results.size();
    const Camera* camera = EventCamera();
    // Without a camera a screen point can't be mapped onto a canvas in the world, so nothing is
    // hit.
    if (_renderMode == CanvasRenderMode::WorldSpace && !camera) return;
    const RectTransform* rootRect = GetComponent<RectTransform>();
    std::int32_t depth = 0;
    detail::WalkCanvas(*this, [&](SceneObject& object, const detail::CanvasNode& node) {
        const Graphic* graphic = object.GetComponent<Graphic>();
        if (!graphic || !graphic->IsActiveAndEnabled()) return;
        // Counted before the tests below, so a graphic's depth is its place among the enabled
        // graphics and doesn't depend on where the pointer is.
        const std::int32_t at = depth++;
        if (!graphic->RaycastTarget() || graphic->IsCulled() || !node.blocksRaycasts) return;
        if (!graphic->ContainsScreenPoint(screenPoint, camera)) return;
        if (node.clipped) {
            Vector2 local;
            // The clip rectangle is in the root rect's local space, so the point is brought there
            // first. A point that can't be mapped counts as a miss, while one exactly on the
            // clip's edge still hits.
            if (!rootRect ||
                !RectUtility::ScreenPointToLocalPointInRectangle(*rootRect, screenPoint, camera, local))
                return;
            const Rect& clip = node.canvasClip;
            if (local.x < clip.XMin() || local.x > clip.XMax() || local.y < clip.YMin() ||
                local.y > clip.YMax())
                return;
        }
        RaycastResult hit;
        hit.object = Ref<SceneObject>(object);
        hit.graphic = Ref<Graphic>(const_cast<Graphic*>(graphic));
        hit.canvas = Ref<Canvas>(const_cast<Canvas*>(this));
        hit.screenPosition = screenPoint;
        RectUtility::ScreenPointToWorldPointInRectangle(graphic->GetRectTransform(), screenPoint, camera,
                                                        hit.worldPosition);
        hit.depth = at;
        hit.sortingOrder = SortingOrder();
        results.push_back(hit);
    });
    // The walk meets graphics in the order Draw adds them, so reversing puts the last drawn first:
    // hits at depths 0, 2 and 5 come out as 5, 2, 0.
    std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
}

} // namespace engine
