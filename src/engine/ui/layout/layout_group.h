// Layout groups: components that place and size the active children of their
// object (those with a RectTransform that do not ignore layout), in sibling
// order, inside the object's rectangle less its padding.
//   HorizontalLayoutGroup  a row, left to right
//   VerticalLayoutGroup    a column, top to bottom
//   GridLayoutGroup        cells of one size, rows from the top left
// Row and column: a child takes its preferred size, shrinking towards its
// minimum when space is short and growing by its flexible share when space is
// left (childForceExpand gives every child a share of at least 1); without
// childControl a child keeps its own size and is only placed. Space left over
// is placed by childAlignment. A group is itself a layout element: its sizes
// are those its children need.
//
// ContentSizeFitter sets its own rectangle to its minimum or preferred size.
#pragma once

#include <cstdint>
#include <ranges>
#include <vector>

#include <engine/content/schema.h>
#include <engine/scene/component.h>
#include <engine/ui/layout/layout_element.h>

namespace engine {

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct RectOffset {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    float Horizontal() const noexcept { return left + right; }
    float Vertical() const noexcept { return top + bottom; }
    static void Describe(Schema<RectOffset>& schema);
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }

    const RectOffset& Padding() const noexcept { return _padding; }
    void SetPadding(const RectOffset& padding) { Set(_padding, padding); }
    TextAnchor ChildAlignment() const noexcept { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { Set(_childAlignment, alignment); }

protected:
    LayoutGroup() = default;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    /// Notices children added, removed, reordered, shown or hidden.
    void OnLateUpdate() override;

    template <class T, class V>
    void Set(T& field, const V& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();
    RectTransform& GetRectTransform() const;
    /// The children being laid out (as gathered by CalculateLayoutInputHorizontal), live ones only.
    auto RectChildren() const {
        return _rectChildren |
               std::views::transform([](const Ref<RectTransform>& ref) { return ref.TryGet(); }) |
               std::views::filter([](RectTransform* rect) { return rect != nullptr; });
    }
    std::size_t RectChildCount() const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalPreferred(int axis) const noexcept { return _totalPreferred[axis]; }
    float TotalMin(int axis) const noexcept { return _totalMin[axis]; }
    float TotalFlexible(int axis) const noexcept { return _totalFlexible[axis]; }
    /// Where content of this size (without padding) starts along the axis, from the left or top.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    /// Places a child `position` from the left (axis 0) or top (axis 1) edge, sizing it when given.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    template <class T>
    static void DescribeGroup(Schema<T>& schema) {
        schema.Field("padding", &LayoutGroup::_padding);
        schema.Field("childAlignment", &LayoutGroup::_childAlignment);
    }

private:
    std::uint64_t ChildSignature() const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<Ref<RectTransform>> _rectChildren;
    Vector2 _totalMin{0.f}, _totalPreferred{0.f}, _totalFlexible{0.f};
    std::uint64_t _signature = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const noexcept { return _spacing; }
    void SetSpacing(float spacing) { Set(_spacing, spacing); }
    void SetChildControl(bool width, bool height) {
        Set(_childControlWidth, width);
        Set(_childControlHeight, height);
    }
    void SetChildForceExpand(bool width, bool height) {
        Set(_childForceExpandWidth, width);
        Set(_childForceExpandHeight, height);
    }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    template <class T>
    static void DescribeBox(Schema<T>& schema) {
        DescribeGroup(schema);
        schema.Field("spacing", &HorizontalOrVerticalLayoutGroup::_spacing);
        schema.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth);
        schema.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight);
        schema.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth);
        schema.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight);
    }

private:
    void ChildSizes(const RectTransform& child, int axis, bool control, bool expand, float& min,
                    float& preferred, float& flexible) const;

    float _spacing = 0.f;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(Schema<HorizontalLayoutGroup>& schema) { DescribeBox(schema); }
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(Schema<VerticalLayoutGroup>& schema) { DescribeBox(schema); }
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

enum class GridConstraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(Schema<GridLayoutGroup>& schema);
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

    Vector2 CellSize() const noexcept { return _cellSize; }
    void SetCellSize(Vector2 size) { Set(_cellSize, size); }
    Vector2 GridSpacing() const noexcept { return _spacing; }
    void SetGridSpacing(Vector2 spacing) { Set(_spacing, spacing); }
    void SetConstraint(GridConstraint constraint, std::int32_t count) {
        Set(_constraint, constraint);
        Set(_constraintCount, std::max(count, 1));
    }

private:
    void SetCells(int axis);

    Vector2 _cellSize{100.f};
    Vector2 _spacing{0.f};
    GridConstraint _constraint = GridConstraint::Flexible;
    std::int32_t _constraintCount = 2;
};

enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component, public ILayoutSelfController {
public:
    static void Describe(Schema<ContentSizeFitter>& schema);
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    FitMode HorizontalFit() const noexcept { return _horizontal; }
    void SetHorizontalFit(FitMode fit);
    FitMode VerticalFit() const noexcept { return _vertical; }
    void SetVerticalFit(FitMode fit);

private:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void SetDirty();
    void Fit(int axis);

    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace engine
