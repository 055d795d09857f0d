/*
 * Computes a rectangle from its parent's and keeps the Transform's local x and y in step with the
 * anchored position. Setters go through Change or straight to Apply, which writes the Transform
 * and descends to the children when size or pivot changed. Sync runs the other way, turning an
 * outside move of the Transform into a new anchored position. It has to run before anything that
 * Reference depends on changes, or the move would be measured from the wrong point.
 */
#include <engine/scene/scene_object.h>
#include <engine/ui/graphics/graphic.h>
#include <engine/ui/layout/layout_rebuilder.h>
#include <engine/ui/rect_transform.h>

namespace engine {
namespace {

/// Grows whenever a rectangle goes: the ones below it stand on another parent rectangle,
/// which no setter of theirs announces.
std::uint64_t rectsRemoved = 0;

} // namespace

RectTransform::~RectTransform() {
    ++rectsRemoved;
}

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("anchorMin", &RectTransform::_anchorMin);
    schema.Field("anchorMax", &RectTransform::_anchorMax);
    schema.Field("pivot", &RectTransform::_pivot);
    schema.Field("sizeDelta", &RectTransform::_sizeDelta);
    schema.Field("anchoredPosition", &RectTransform::_anchoredPosition);
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// Worked out up the whole parent chain on each call, with nothing cached. A parent 800 wide,
// anchors 0.25 and 0.75 and a sizeDelta of 20 give 800 × 0.5 + 20 = 420.
Vector2 RectTransform::Size() const {
    if (const RectTransform* parent = ParentRect())
        return parent->Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return _sizeDelta;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    // A pivot of 0.25 on a width of 200 puts the left edge at -50 and the right edge at 150.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    const engine::Transform& t = Transform();
    return {t.TransformPoint({r.XMin(), r.YMin(), 0.f}), t.TransformPoint({r.XMin(), r.YMax(), 0.f}),
            t.TransformPoint({r.XMax(), r.YMax(), 0.f}), t.TransformPoint({r.XMax(), r.YMin(), 0.f})};
}

// The result is in the parent's own space, whose origin is the parent's pivot. For a parent 800
// wide with pivot 0.5, both anchors at 0.25 give -400 + 200 = -200.
Vector2 RectTransform::Reference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return Vector2{0.f};
    const Rect p = parent->GetRect();
    const Vector2 at = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return Vector2{p.x, p.y} + Vector2{p.width, p.height} * at;
}

void RectTransform::Sync() const {
    // Before the first Apply there is no written position to compare with.
    if (!_applied) return;
    const Vector3 local = Transform().LocalPosition();
    const Vector2 now{local.x, local.y};
    // Exact comparison works because _appliedLocal holds the very values last written or read
    // back.
    if (now == _appliedLocal) return;
    _anchoredPosition = now - Reference();
    _appliedLocal = now;
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

template <class F>
void RectTransform::Change(F&& change) {
    Sync();
    // The children's reference points hang on this rectangle, so their pending moves are read back
    // while the old one still stands.
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        if (const auto* child = Object().Child(i).GetComponent<RectTransform>()) child->Sync();
    }
    change();
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (anchor == _anchorMin) return;
    Change([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor == _anchorMax) return;
    Change([&] { _anchorMax = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == _pivot) return;
    Change([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (size == _sizeDelta) return;
    Change([&] { _sizeDelta = size; });
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Takes in a pending move first; otherwise the Sync inside Apply would find it and overwrite
    // the new position.
    Sync();
    _anchoredPosition = position;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[i] : 0.f;
    Vector2 delta = _sizeDelta;
    // For size 300 in a parent 800 wide with anchors 0 and 0.5, the delta is 300 - 400 = -100. The
    // other axis keeps its delta.
    delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::DriveRootSize(Vector2 size) {
    if (ParentRect()) return;
    SetSizeDelta(size);
}

// The removal count covers all rectangles, so one removed anywhere makes each rectangle apply once
// more at its next Reapply.
RectTransform::AppliedFor RectTransform::CurrentFor() const {
    return {Object().ParentageVersion(), rectsRemoved};
}

void RectTransform::Reapply() {
    // Asked of every canvas twice a frame: what it compares lies on the rectangle and its object.
    const Vector3 local = Transform().LocalPosition();
    if (_applied && local.x == _appliedLocal.x && local.y == _appliedLocal.y && _appliedFor == CurrentFor())
        return;
    Apply();
}

void RectTransform::Apply() {
    _appliedFor = CurrentFor();
    Sync();
    const Vector2 local = Reference() + _anchoredPosition;
    const Vector3 current = Transform().LocalPosition();
    // Writes only on a real difference and keeps z, which the layout does not own.
    if (current.x != local.x || current.y != local.y)
        Transform().SetLocalPosition({local.x, local.y, current.z});
    _appliedLocal = local;
    _applied = true;
    const Vector2 size = Size();
    // Children depend on this rectangle's size and pivot alone; a mere move carries them along
    // through the Transform hierarchy, so the descent ends here.
    if (size == _lastSize && _pivot == _lastPivot) return;
    _lastSize = size;
    _lastPivot = _pivot;
    Changed();
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        if (auto* child = Object().Child(i).GetComponent<RectTransform>()) child->Apply();
    }
}

void RectTransform::Changed() {
    ++_revision;
    // A graphic beside it builds its mesh anew for the new rectangle.
    if (Graphic* graphic = GetComponent<Graphic>()) graphic->Attend();
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnCreate() {
    // A root is placed by its Transform; an element by its authored anchored position.
    if (!ParentRect()) {
        const Vector3 local = Transform().LocalPosition();
        _anchoredPosition = {local.x, local.y};
    }
    // Keeps the Sync in Apply from reading the Transform's position back over the authored
    // anchored position.
    _applied = false;
    Apply();
}

void RectTransform::OnEnable() {
    // Marks the parent, not this rectangle, because it is the parent's group that must share out
    // its space anew.
    if (RectTransform* parent = ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void RectTransform::OnDisable() {
    if (RectTransform* parent = ParentRect()) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

} // namespace engine
