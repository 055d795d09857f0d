// RectTransform: the rectangle of an interface element, placed in its
// parent's rectangle by anchors and a pivot.
//
//   anchorMin, anchorMax   fractions (0..1) of the parent's rectangle, origin
//                          bottom left; equal anchors pin a point, different
//                          ones stretch with the parent
//   sizeDelta              the size beyond the anchors' span (the whole size
//                          when the anchors are equal), in canvas units
//   pivot                  the fraction of the own rectangle that the
//                          anchored position places and that scale and
//                          rotation turn about
//   anchoredPosition       the pivot's offset from the anchor reference point
//
// size = parent size × (anchorMax − anchorMin) + sizeDelta; the reference
// point is parent min + parent size × (anchorMin + (anchorMax − anchorMin) ×
// pivot). The element's Transform carries the result as its local x and y, so
// that world positions, tweens and physics of the scene all work on it; a
// write to the Transform's local position reads back as a new anchored
// position. An element whose parent has no RectTransform is a root: its size
// is its sizeDelta (a canvas sets its own) and its anchored position is its
// local position.
#pragma once

#include <array>
#include <cstdint>

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/scene/component.h>

namespace engine {

enum class RectAxis : std::uint8_t { Horizontal, Vertical };

class RectTransform final : public Component {
public:
    static void Describe(Schema<RectTransform>& schema);

    RectTransform() = default;
    ~RectTransform() override;

    Vector2 AnchorMin() const noexcept { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const noexcept { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const noexcept { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const noexcept { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    /// The rectangle in the element's own space: origin at the pivot.
    Rect GetRect() const;
    Vector2 Size() const;
    /// The corners in the world: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The nearest RectTransform on the parent object, or nullptr for a root.
    RectTransform* ParentRect() const;

    /// Grows whenever this rectangle's size or pivot changes (layout and meshes watch it).
    std::uint64_t Revision() const noexcept { return _revision; }

    /// Writes the anchored position into the Transform and places the children again; setters
    /// do this at once.
    void Apply();
    /// Applies when something it reads may have changed since the last Apply: the Transform's
    /// local position, the parent, a rectangle above gone. A canvas places its root this way
    /// every frame.
    void Reapply();
    /// Sets the size a canvas gives its root (canvas.h).
    void DriveRootSize(Vector2 size);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Reads back a move of the Transform made behind this rectangle's back.
    void Sync() const;
    Vector2 Reference() const;
    /// Runs a change: children read back their positions first, then everything is applied.
    template <class F>
    void Change(F&& change);
    void Changed();

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{100.f};
    mutable Vector2 _anchoredPosition{0.f};
    mutable Vector2 _appliedLocal{0.f};
    mutable bool _applied = false;
    std::uint64_t _revision = 1;
    Vector2 _lastSize{-1.f};
    Vector2 _lastPivot{-1.f};
    /// What the last Apply read beyond this rectangle's own fields (whose setters apply). A
    /// parent rectangle that is made or changes applies its children itself; only a move
    /// above and a rectangle gone above go unannounced.
    struct AppliedFor {
        std::uint64_t parentage = 0;    ///< The object's ParentageVersion.
        std::uint64_t rectsRemoved = 0; ///< A count of rectangles removed anywhere.
        bool operator==(const AppliedFor&) const = default;
    };
    AppliedFor _appliedFor;
    AppliedFor CurrentFor() const;
};

} // namespace engine
