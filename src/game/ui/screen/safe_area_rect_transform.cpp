/*
 * Turns the screen's safe area from pixels into anchor fractions and writes them to a target
 * rectangle. OnStart and OnUpdate both go through ApplyForCurrentScreen, which finds the target,
 * compares the screen with the last one fitted and calls ApplySafeArea when a fit is due. That
 * writes anchors and offsets through setters that skip values already in place, and asks for a
 * layout rebuild only if one of them wrote something.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include <engine/content/schema.h>
#include <engine/platform/screen.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/canvas.h>
#include <engine/ui/layout/layout_rebuilder.h>
#include <game/ui/screen/safe_area_rect_transform.h>

namespace game::ui {

void SafeAreaRectTransform::Describe(engine::Schema<SafeAreaRectTransform>& schema) {
    schema.Field("_targetRectTransform", &SafeAreaRectTransform::_targetRectTransform);
    schema.Field("_wrapRootCanvasChildren", &SafeAreaRectTransform::_wrapRootCanvasChildren);
}

void SafeAreaRectTransform::OnCreate() {
    _selfRectTransform = GetComponent<engine::RectTransform>();
}

// The fit that enabling asks for waits for the start or the next frame, so that the canvas's
// children are not moved while they are being switched on.
void SafeAreaRectTransform::OnEnable() {
    _forceNext = true;
}

void SafeAreaRectTransform::OnStart() {
    // The exchange reads and clears the flag in one step, so one enabling forces at most one fit.
    ApplyForCurrentScreen(std::exchange(_forceNext, false));
}

void SafeAreaRectTransform::OnUpdate() {
    ApplyForCurrentScreen(std::exchange(_forceNext, false));
}

engine::RectTransform* SafeAreaRectTransform::TargetRectTransform() {
    // A canvas adds its rectangle as it is made, which may be after this component's creation.
    if (!_selfRectTransform.IsAlive()) _selfRectTransform = GetComponent<engine::RectTransform>();
    if (!ShouldWrapRootCanvasChildren()) {
        if (engine::RectTransform* target = _targetRectTransform.TryGet()) return target;
        return _selfRectTransform.TryGet();
    }
    // This is reached on every update, so the root's children are searched only while no live
    // container is held. Children added to the canvas later are therefore not moved in by this
    // path as long as the container lives.
    if (!_runtimeSafeAreaContainer.IsAlive())
        _runtimeSafeAreaContainer =
            CreateRuntimeSafeAreaContainer(_selfRectTransform.TryGet(), CONTAINER_NAME);
    return _runtimeSafeAreaContainer.TryGet();
}

// Wrapping needs the flag, a rectangle and a canvas on this object. A target set to another
// rectangle overrules the flag, while a target set to this object's own rectangle counts as none.
bool SafeAreaRectTransform::ShouldWrapRootCanvasChildren() const {
    const engine::RectTransform* self = _selfRectTransform.TryGet();
    if (!_wrapRootCanvasChildren || !self || !GetComponent<engine::Canvas>()) return false;
    const engine::RectTransform* target = _targetRectTransform.TryGet();
    return !target || target == self;
}

engine::RectTransform* SafeAreaRectTransform::CreateRuntimeSafeAreaContainer(engine::RectTransform* root,
                                                                             std::string_view containerName) {
    if (!root) return nullptr;
    engine::SceneObject& parent = root->Object();
    engine::RectTransform* container = nullptr;
    // The children are listed before any is moved, because reparenting changes the very child list
    // that would otherwise be walked.
    std::vector<engine::SceneObject*> children;
    children.reserve(parent.ChildCount());
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::SceneObject& child = parent.Child(i);
        children.push_back(&child);
        // The first child with both the name and a rectangle is taken. A namesake without a
        // rectangle leaves the search open and is later moved in like any other child.
        if (!container && child.Name() == containerName)
            container = child.GetComponent<engine::RectTransform>();
    }
    if (!container) {
        engine::SceneObject& made = engine::SceneObject::Create(std::string(containerName), &parent);
        container = &made.AddComponent<engine::RectTransform>();
        // Anchors on opposite corners with zero size and position make the new container cover the
        // root exactly until it is fitted.
        container->SetAnchorMin({0.f, 0.f});
        container->SetAnchorMax({1.f, 1.f});
        container->SetSizeDelta({0.f, 0.f});
        container->SetAnchoredPosition({0.f, 0.f});
        made.SetAsFirstSibling();
    }
    // Each moved child takes the place it had under the root, so the children keep their order.
    engine::SceneObject& into = container->Object();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A container found among the children is in the list and must not become its own child. A
        // newly made one is not in the list, so children A, B and C get the places 0, 1 and 2.
        if (children[i] == &into) continue;
        // The world pose is not kept, so the child is laid out against the container instead of
        // staying where it stood on the screen.
        children[i]->SetParent(&into, /*keepWorldPose*/ false);
        children[i]->SetSiblingIndex(i);
    }
    return container;
}

void SafeAreaRectTransform::ApplyForCurrentScreen(bool force) {
    // Turns away a call that arrives from inside a running fit.
    if (_isApplying) return;
    engine::RectTransform* target = TargetRectTransform();
    if (!target) return;
    const engine::Rect safeArea = engine::Screen::SafeArea();
    const engine::Vector2Int screenSize = engine::Screen::Size();
    const engine::ScreenOrientation orientation = engine::Screen::Orientation();
    // _hasApplied makes the first call fit even if the screen happens to equal the initial values
    // of the remembered fields.
    if (!force && _hasApplied && safeArea == _lastSafeArea && screenSize == _lastScreenSize &&
        orientation == _lastOrientation)
        return;
    _lastSafeArea = safeArea;
    _lastScreenSize = screenSize;
    _lastOrientation = orientation;
    _hasApplied = true;
    _isApplying = true;
    // The destructor clears the flag however the function is left, an exception included; a flag
    // left set would block every later fit.
    struct ClearOnExit {
        bool& flag;
        ~ClearOnExit() { flag = false; }
    } clear{_isApplying};
    ApplySafeArea(target, safeArea, screenSize);
}

// Divides the safe area's edges by the screen's size. On a 2400 by 1080 screen, an area at x 120
// with width 2160 and full height gives the anchors (0.05, 0) and (0.95, 1).
void SafeAreaRectTransform::CalculateAnchors(engine::Rect safeArea, engine::Vector2Int screenSize,
                                             engine::Vector2& anchorMin, engine::Vector2& anchorMax) {
    // The size tests keep zero out of the divisions below. The negated comparisons also catch NaN,
    // which a plain "<= 0" would let through.
    if (screenSize.x <= 0 || screenSize.y <= 0 || !(safeArea.width > 0.f) || !(safeArea.height > 0.f)) {
        anchorMin = {0.f, 0.f};
        anchorMax = {1.f, 1.f};
        return;
    }
    const float width = static_cast<float>(screenSize.x);
    const float height = static_cast<float>(screenSize.y);
    // Edges are clamped one by one, so an area reaching past the screen is cut rather than
    // shifted: x -50 with width 500 spans 0 to 450.
    const float xMin = std::clamp(safeArea.x, 0.f, width);
    const float yMin = std::clamp(safeArea.y, 0.f, height);
    const float xMax = std::clamp(safeArea.x + safeArea.width, 0.f, width);
    const float yMax = std::clamp(safeArea.y + safeArea.height, 0.f, height);
    anchorMin = glm::clamp(engine::Vector2{xMin / width, yMin / height}, 0.f, 1.f);
    anchorMax =
        glm::clamp(engine::Vector2{std::max(xMin, xMax) / width, std::max(yMin, yMax) / height}, 0.f, 1.f);
}

bool SafeAreaRectTransform::ApplySafeArea(engine::RectTransform* target, engine::Rect safeArea,
                                          engine::Vector2Int screenSize) {
    if (!target) return false;
    engine::Vector2 anchorMin{0.f}, anchorMax{1.f};
    CalculateAnchors(safeArea, screenSize, anchorMin, anchorMax);
    bool changed = SetAnchorMinIfChanged(*target, anchorMin);
    // The results are joined with |= and not ||, so each setter runs even when an earlier one has
    // already written.
    changed |= SetAnchorMaxIfChanged(*target, anchorMax);
    changed |= SetOffsetMinIfChanged(*target, {0.f, 0.f});
    changed |= SetOffsetMaxIfChanged(*target, {0.f, 0.f});
    if (changed) engine::LayoutRebuilder::MarkLayoutForRebuild(*target);
    return changed;
}

namespace {

/// Values nearer than this (squared) count as the same, so nothing is written for noise.
constexpr float SAME_SQUARED = 1e-10f;

// Comparing squares saves a root. The bound equals a distance of 0.00001, so a step of 0.001,
// whose square is 1e-6, still counts as a change.
bool Differs(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return glm::dot(d, d) >= SAME_SQUARED;
}

// The rectangle's lower left corner relative to its anchor. On one axis, position 50, size 100 and
// pivot 0.5 give 0, and OffsetMax gives 100.
engine::Vector2 OffsetMin(const engine::RectTransform& rect) {
    return rect.AnchoredPosition() - rect.SizeDelta() * rect.Pivot();
}

engine::Vector2 OffsetMax(const engine::RectTransform& rect) {
    return rect.AnchoredPosition() + rect.SizeDelta() * (engine::Vector2{1.f} - rect.Pivot());
}

} // namespace

// The comparison is with what the rectangle holds now, not with a remembered value, so a change
// made elsewhere is overwritten at the next fit.
bool SafeAreaRectTransform::SetAnchorMinIfChanged(engine::RectTransform& target, engine::Vector2 value) {
    if (!Differs(target.AnchorMin(), value)) return false;
    target.SetAnchorMin(value);
    return true;
}

bool SafeAreaRectTransform::SetAnchorMaxIfChanged(engine::RectTransform& target, engine::Vector2 value) {
    if (!Differs(target.AnchorMax(), value)) return false;
    target.SetAnchorMax(value);
    return true;
}

// Moving one edge keeps the other where it is: the size takes the change and the pivot its share.
bool SafeAreaRectTransform::SetOffsetMinIfChanged(engine::RectTransform& target, engine::Vector2 value) {
    if (!Differs(OffsetMin(target), value)) return false;
    const engine::Vector2 change = value - OffsetMin(target);
    const engine::Vector2 pivot = target.Pivot();
    // On one axis with size 100, position 50 and pivot 0.5, a new minimum of 20 is a change of 20:
    // size 80 and position 60, so the edges lie at 20 and still at 100.
    target.SetSizeDelta(target.SizeDelta() - change);
    target.SetAnchoredPosition(target.AnchoredPosition() + change * (engine::Vector2{1.f} - pivot));
    return true;
}

bool SafeAreaRectTransform::SetOffsetMaxIfChanged(engine::RectTransform& target, engine::Vector2 value) {
    if (!Differs(OffsetMax(target), value)) return false;
    const engine::Vector2 change = value - OffsetMax(target);
    const engine::Vector2 pivot = target.Pivot();
    // From the same start, a new maximum of 130 is a change of 30: size 130 and position 65, so
    // the edges lie still at 0 and at 130.
    target.SetSizeDelta(target.SizeDelta() + change);
    target.SetAnchoredPosition(target.AnchoredPosition() + change * pivot);
    return true;
}

} // namespace game::ui
