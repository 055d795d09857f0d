/*
 * Measures the children of row, column and grid groups along each axis, then pins them at computed
 * positions; a size fitter instead resizes its own rectangle from its measured size. The
 * horizontal measuring pass collects the children that take part, and the later steps work from
 * that list. Totals stored per axis by the measuring pass are read back when a row or column
 * places its children, so measuring has to come first. Width has to be settled before the vertical
 * steps, because a grid's row count can depend on it. A hash of the children, checked in the late
 * update, requests a new layout when they change.
 */
#include <algorithm>
#include <cmath>

#include <engine/scene/scene_object.h>
#include <engine/ui/layout/layout_group.h>
#include <engine/ui/layout/layout_rebuilder.h>

namespace engine {

void RectOffset::Describe(Schema<RectOffset>& schema) {
    schema.Field("left", &RectOffset::left);
    schema.Field("right", &RectOffset::right);
    schema.Field("top", &RectOffset::top);
    schema.Field("bottom", &RectOffset::bottom);
}

// Throws without a RectTransform, whereas SetDirty quietly does nothing in that case.
RectTransform& LayoutGroup::GetRectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) throw InvalidOperationError("A layout group needs a RectTransform on its object.");
    return *rect;
}

void LayoutGroup::SetDirty() {
    if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Adding, removing, reordering or toggling a child changes the result, but a change of a child's
// size does not. ActiveSelf is used, so hiding a parent leaves the hash as it was.
std::uint64_t LayoutGroup::ChildSignature() const {
    // FNV-1a over the children's identities and activity, in order.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        mix(child.Id().Key());
        mix(child.ActiveSelf() ? 1u : 2u);
    }
    return hash;
}

void LayoutGroup::OnLateUpdate() {
    const std::uint64_t signature = ChildSignature();
    if (signature == _signature) return;
    // Stored before the request, so one change asks for one rebuild and not one per frame.
    _signature = signature;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& child = Object().Child(i);
        auto* rect = child.GetComponent<RectTransform>();
        // Skipped children take no space and are not moved by the group.
        if (!rect || !child.ActiveInHierarchy() || LayoutUtility::IgnoresLayout(*rect)) continue;
        _rectChildren.emplace_back(rect);
    }
    // Records the children this pass has just taken in, so the next OnLateUpdate does not request
    // another rebuild for the same change.
    _signature = ChildSignature();
}

std::size_t LayoutGroup::RectChildCount() const {
    return static_cast<std::size_t>(std::ranges::distance(RectChildren()));
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The alignments run left to right, then top to bottom, three to a row.
    const int anchor = static_cast<int>(_childAlignment);
    // Value 5 gives column 2 and row 1, so the factor is 1 along x (right) and 0.5 along y
    // (middle).
    const int column = anchor % 3;
    const int row = anchor / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    // With a width of 200, padding of 10 on each side and content of 100, the surplus is 80, and
    // centred content starts at 10 + 40 = 50. Content larger than the rectangle makes the surplus
    // negative, so centred content sticks out on both sides.
    const float surplus = GetRectTransform().Size()[axis] - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // Moves the child along the axis and keeps its size delta as its size.
    SetChildAlongAxis(child, axis, position, child.SizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // From the left edge along x, from the top edge along y.
    const float anchor = axis == 0 ? 0.f : 1.f;
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax(), delta = child.SizeDelta();
    Vector2 anchored = child.AnchoredPosition();
    // Both anchors meet on one edge, so the size delta below is the child's full size on this
    // axis. The other axis keeps its values.
    anchorMin[axis] = anchorMax[axis] = anchor;
    delta[axis] = size;
    const float pivot = child.Pivot()[axis];
    // The anchored position refers to the pivot, and y grows upwards while `position` counts down
    // from the top. For position 10, size 40 and pivot 0.5 this gives 30 along x and -30 along y.
    anchored[axis] = axis == 0 ? position + size * pivot : -position - size * (1.f - pivot);
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(delta);
    child.SetAnchoredPosition(anchored);
}

// Rows and columns.

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // Needs the child list that the base call has just filled.
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, bool control,
                                                 bool expand, float& min, float& preferred,
                                                 float& flexible) const {
    const auto along = axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical;
    if (control) {
        min = LayoutUtility::GetMinSize(child, along);
        preferred = LayoutUtility::GetPreferredSize(child, along);
        flexible = LayoutUtility::GetFlexibleSize(child, along);
    } else {
        // A child whose size is not controlled counts as rigid: its current size is both minimum
        // and preferred.
        min = preferred = child.SizeDelta()[axis];
        flexible = 0.f;
    }
    // Force expand gives at least one share; a child that already asks for 3 keeps 3.
    if (expand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.f;
    // True when the axis runs across the line of children: the height of a row or the width of a
    // column. There the largest child decides; along the line the sizes add up.
    const bool acrossRow = isVertical != (axis == 1);
    for (const RectTransform* child : RectChildren()) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        if (acrossRow) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    if (!acrossRow && RectChildCount() > 0) {
        // The loop adds a spacing after each child, so the last one is taken off. Children of 30
        // and 50 with spacing 10 and padding 20 total 20 + 40 + 60 - 10 = 110. Without children
        // the total stays at the padding.
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

// Reads the totals CalcAlongAxis stored for the same axis, so that must have run first with the
// current children.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = GetRectTransform().Size()[axis];
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const float alignment = GetAlignmentOnAxis(axis);
    if (isVertical != (axis == 1)) {
        const float inner = size - padding;
        for (RectTransform* child : RectChildren()) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, control, expand, min, preferred, flexible);
            // A flexible child fills the inner space, others stop at their preferred size, and
            // none goes below its minimum. With size 200, padding 20, minimum 50 and preferred
            // 100, the result is 180 if flexible and 100 if not. The inner max keeps the upper
            // bound from falling below the lower one, which std::clamp requires.
            const float required = std::clamp(inner, min, std::max(min, flexible > 0.f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its slot: a child of 100 in a
                // slot of 180 moves by 40 when centred.
                SetChildAlongAxis(*child, axis, start + (required - child->SizeDelta()[axis]) * alignment);
            }
        }
        return;
    }
    // The line starts at the padding unless there is surplus that no child wants to take.
    float position = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0.f;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0.f) {
        if (TotalFlexible(axis) == 0.f) {
            // GetStartOffset adds the padding itself, so it is taken out of the total here.
            position = GetStartOffset(axis, TotalPreferred(axis) - padding);
        } else {
            // The size of one flexible share: a surplus of 60 over a total of 3 gives 20 per
            // share.
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float lerp = 0.f;
    // How far the children grow from minimum to preferred. With totals of 100 and 200 and a size
    // of 150 the factor is 0.5, so a child with 40 and 80 gets 60. Equal totals would divide by
    // zero; the factor then stays 0, and minimum and preferred are the same anyway.
    if (TotalMin(axis) != TotalPreferred(axis))
        lerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.f, 1.f);
    for (RectTransform* child : RectChildren()) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        const float childSize = min + (preferred - min) * lerp + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            SetChildAlongAxis(*child, axis, position + (childSize - child->SizeDelta()[axis]) * alignment);
        }
        // Advances by the slot, not by the child's own size, so children that are not controlled
        // still get evenly computed places.
        position += childSize + _spacing;
    }
}

// Grid.

void GridLayoutGroup::Describe(Schema<GridLayoutGroup>& schema) {
    DescribeGroup(schema);
    schema.Field("cellSize", &GridLayoutGroup::_cellSize).AtLeast(0.f);
    schema.Field("spacing", &GridLayoutGroup::_spacing);
    schema.Field("constraint", &GridLayoutGroup::_constraint);
    // At least 1, because CeilDivide divides by this count.
    schema.Field("constraintCount", &GridLayoutGroup::_constraintCount).AtLeast(1);
}

namespace {
// Rounds up: 7 children by 3 gives 3, and 0 children gives 0. `by` must be positive.
std::int32_t CeilDivide(std::size_t count, std::int32_t by) {
    return static_cast<std::int32_t>((count + static_cast<std::size_t>(by) - 1) /
                                     static_cast<std::size_t>(by));
}
std::int32_t CellsThatFit(float space, float cell, float spacing) {
    // Cells that take up no room fit without limit. SetCells clamps the result to the child count
    // before using it.
    if (cell + spacing <= 0.f) return INT32_MAX;
    // n cells need only n - 1 spacings, so one spacing is added to the space: 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps an exact fit from being
    // rounded down to one cell less. At least one cell is returned, even when the space is too
    // small.
    return std::max(1, static_cast<std::int32_t>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const std::size_t count = RectChildCount();
    std::int32_t minColumns = 1, preferredColumns = 1;
    if (_constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == GridConstraint::FixedRowCount) {
        // Enough columns to hold all children in the fixed number of rows: 10 children in 4 rows
        // need 3.
        minColumns = preferredColumns = std::max(1, CeilDivide(count, _constraintCount));
    } else {
        // Without a constraint the grid prefers to be about square: 10 children ask for 4 columns,
        // while the minimum stays at a single one.
        preferredColumns =
            std::max(1, static_cast<std::int32_t>(std::ceil(std::sqrt(static_cast<double>(count)))));
    }
    const float step = _cellSize.x + _spacing.x;
    // Each step includes a spacing, so the one after the last column is subtracted. The flexible
    // size of -1 means no opinion.
    SetLayoutInputForAxis(Padding().Horizontal() + step * static_cast<float>(minColumns) - _spacing.x,
                          Padding().Horizontal() + step * static_cast<float>(preferredColumns) - _spacing.x,
                          -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const std::size_t count = RectChildCount();
    std::int32_t rows = 1;
    if (_constraint == GridConstraint::FixedColumnCount) {
        rows = CeilDivide(count, _constraintCount);
    } else if (_constraint == GridConstraint::FixedRowCount) {
        rows = _constraintCount;
    } else {
        // Uses the rectangle's current width, so the horizontal layout must already have been
        // applied or the row count will belong to the old width.
        const std::int32_t columns =
            CellsThatFit(GetRectTransform().Size().x - Padding().Horizontal(), _cellSize.x, _spacing.x);
        rows = CeilDivide(count, columns);
    }
    const float space =
        Padding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
    // Minimum and preferred height are equal: once the columns are known, the rows leave no
    // choice.
    SetLayoutInputForAxis(space, space, -1.f, 1);
}

void GridLayoutGroup::SetCells(int axis) {
    if (axis == 0) {
        // This pass only fixes the widths. The position of 0 is provisional, as the vertical pass
        // sets both coordinates once the final size is known.
        for (RectTransform* child : RectChildren())
            SetChildAlongAxis(*child, 0, 0.f, _cellSize.x);
        return;
    }
    const std::size_t count = RectChildCount();
    if (count == 0) return;
    const Vector2 size = GetRectTransform().Size();
    std::int32_t columns = CellsThatFit(size.x - Padding().Horizontal(), _cellSize.x, _spacing.x);
    if (_constraint == GridConstraint::FixedColumnCount) columns = _constraintCount;
    if (_constraint == GridConstraint::FixedRowCount)
        columns = std::max(1, CeilDivide(count, _constraintCount));
    // Columns that would stay empty are not counted, so 3 children in a grid with room for 5 are
    // aligned as a block of 3. The clamp also brings the unlimited result of CellsThatFit into
    // range.
    const std::int32_t used = std::clamp(columns, 1, static_cast<std::int32_t>(count));
    const std::int32_t rows = CeilDivide(count, used);
    const Vector2 required{static_cast<float>(used) * _cellSize.x + static_cast<float>(used - 1) * _spacing.x,
                           static_cast<float>(rows) * _cellSize.y +
                               static_cast<float>(rows - 1) * _spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    std::int32_t i = 0;
    for (RectTransform* child : RectChildren()) {
        // Fills row by row from the top left: with 3 columns in use, child 4 lands in column 1 of
        // row 1.
        const std::int32_t column = i % used;
        const std::int32_t row = i / used;
        SetChildAlongAxis(*child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(column),
                          _cellSize.x);
        SetChildAlongAxis(*child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(row),
                          _cellSize.y);
        ++i;
    }
}

// Size fitting.

void ContentSizeFitter::Describe(Schema<ContentSizeFitter>& schema) {
    schema.Field("horizontalFit", &ContentSizeFitter::_horizontal);
    schema.Field("verticalFit", &ContentSizeFitter::_vertical);
}

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
    if (fit == _horizontal) return;
    _horizontal = fit;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
    if (fit == _vertical) return;
    _vertical = fit;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Takes the size from the combined layout elements of its own object, such as a text or a layout
// group, so those must be measured for this axis before the call. Unconstrained leaves the size
// untouched.
void ContentSizeFitter::Fit(int axis) {
    const FitMode fit = axis == 0 ? _horizontal : _vertical;
    auto* rect = GetComponent<RectTransform>();
    if (fit == FitMode::Unconstrained || !rect) return;
    const auto along = axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical;
    rect->SetSizeWithCurrentAnchors(along, fit == FitMode::MinSize
                                               ? LayoutUtility::GetMinSize(*rect, along)
                                               : LayoutUtility::GetPreferredSize(*rect, along));
}

} // namespace engine
