// Rows, columns, grids and size fitting; layout runs only when something changed.
#include "ui_fixture.h"

#include <engine/ui/layout/layout_group.h>
#include <engine/ui/layout/layout_rebuilder.h>

namespace {

using namespace ui_testing;
using engine::Vector2;

/// A layout element of fixed sizes that counts how often layout asked it.
class Sized final : public engine::Component, public engine::ILayoutElement {
public:
    // A negative flexible size stands for none: such a child takes no share of the space left
    // over.
    Sized(float width, float height, float flexible = -1.f)
        : _width(width)
        , _height(height)
        , _flexible(flexible) {}
    // Counts the horizontal pass only, so one layout run adds one per element.
    void CalculateLayoutInputHorizontal() override { ++calculated; }
    // Half the preferred width, which leaves a row room to shrink its children. The minimum height
    // equals the preferred one, so heights have no such slack.
    float MinWidth() const override { return _width * 0.5f; }
    float PreferredWidth() const override { return _width; }
    float FlexibleWidth() const override { return _flexible; }
    float MinHeight() const override { return _height; }
    float PreferredHeight() const override { return _height; }
    int calculated = 0;

private:
    float _width, _height, _flexible;
};

class LayoutTest : public UiTest {
protected:
    engine::RectTransform& Group(engine::Rect at) { return AddRect(*canvasObject, at, "Group"); }
    engine::RectTransform& Child(engine::RectTransform& parent, float w, float h, float flexible = -1.f) {
        // Starts at 1x1, so a size found later must have come from the layout.
        engine::RectTransform& rect = AddRect(parent.Object(), {0, 0, 1, 1}, "Child");
        rect.Object().AddComponent<Sized>(w, h, flexible);
        return rect;
    }
    /// The child's rectangle in its parent's space, from its bottom-left corner.
    static engine::Rect InParent(const engine::RectTransform& child) {
        // A rectangle is measured from its own pivot and the local position from the parent's.
        // Adding them gives the corner relative to the parent's pivot, and subtracting the
        // parent's own corner moves the origin there: with a parent rectangle starting at -50, a
        // corner at -45 becomes 5. The child must have a parent rectangle.
        const engine::Rect r = child.GetRect();
        const engine::Vector3 p = child.Transform().LocalPosition();
        const engine::Rect parent = child.ParentRect()->GetRect();
        return {p.x + r.x - parent.x, p.y + r.y - parent.y, r.width, r.height};
    }
};

// Worked from the top of 100: padding 10 puts a at 90 down to 70, spacing 4 puts b at 66 down to
// 36. Widths are 100 - 5 - 5 = 90, as only width is expanded. The preferred height is 10 + 20 + 4
// + 30 = 64.
TEST_F(LayoutTest, VerticalLayout_StacksChildrenFromTheTop) {
    engine::RectTransform& column = Group({0, 0, 100, 100});
    auto& layout = column.Object().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetPadding({.left = 5, .right = 5, .top = 10, .bottom = 0});
    layout.SetSpacing(4.f);
    layout.SetChildForceExpand(true, false);
    auto& a = Child(column, 40, 20);
    auto& b = Child(column, 60, 30);
    Frame();
    EXPECT_EQ(InParent(a), (engine::Rect{5, 70, 90, 20}));
    EXPECT_EQ(InParent(b), (engine::Rect{5, 36, 90, 30}));
    EXPECT_EQ(layout.PreferredHeight(), 64.f);
}

// Three preferred widths of 20 leave 40 of 100, shared 1 to 2: `grows` gets 40 / 3 more and
// `growsTwice` 80 / 3. The last child therefore starts at 20 + 20 + 40 / 3.
TEST_F(LayoutTest, HorizontalLayout_SharesSpaceLeftByFlexibility) {
    engine::RectTransform& row = Group({0, 0, 100, 20});
    auto& layout = row.Object().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetChildForceExpand(false, false);
    auto& fixed = Child(row, 20, 10);
    auto& grows = Child(row, 20, 10, 1.f);
    auto& growsTwice = Child(row, 20, 10, 2.f);
    Frame();
    EXPECT_EQ(InParent(fixed).width, 20.f);
    EXPECT_EQ(InParent(grows).width, 20.f + 40.f / 3.f);
    EXPECT_NEAR(InParent(growsTwice).x, 40.f + 40.f / 3.f, 1e-4f);
    // Short of space, children shrink towards their minimum widths.
    row.SetSizeDelta({45.f, 20.f});
    Frame();
    // The minimums add up to 30 and the preferred widths to 60. 45 lies halfway, so each child
    // gets halfway between 10 and 20.
    EXPECT_EQ(InParent(fixed).width, 15.f);
    // Aligned to the middle, the cross axis centres them.
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    Frame();
    // Height 10 in a row of 20 leaves 5 below and 5 above.
    EXPECT_EQ(InParent(fixed).y, 5.f);
}

// The first row's bottom edge is at 100 - 20 = 80 and the next at 80 - 5 - 20 = 55. The third cell
// starts at 2 * (30 + 5) = 70, and the fourth wraps.
TEST_F(LayoutTest, GridLayout_FillsRowsFromTheTopLeft) {
    engine::RectTransform& grid = Group({0, 0, 100, 100});
    auto& layout = grid.Object().AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize({30.f, 20.f});
    layout.SetGridSpacing({5.f, 5.f});
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(&AddRect(grid.Object(), {0, 0, 1, 1}, "Cell"));
    Frame();
    // Three columns fit in 100: 30 + 5 + 30 + 5 + 30.
    EXPECT_EQ(InParent(*cells[0]), (engine::Rect{0, 80, 30, 20}));
    EXPECT_EQ(InParent(*cells[2]), (engine::Rect{70, 80, 30, 20}));
    EXPECT_EQ(InParent(*cells[3]), (engine::Rect{0, 55, 30, 20}));
    // With two columns the third cell wraps instead, and two rows need 20 + 5 + 20 = 45.
    layout.SetConstraint(engine::GridConstraint::FixedColumnCount, 2);
    Frame();
    EXPECT_EQ(InParent(*cells[2]), (engine::Rect{0, 55, 30, 20}));
    EXPECT_EQ(layout.PreferredHeight(), 45.f);
}

// Across the column the widest child decides, 60; along it the heights add up, 20 + 30 = 50. The
// minimum fit gives the full 50 because Sized reports the same minimum and preferred height.
TEST_F(LayoutTest, ContentSizeFitter_SizesToTheChildren) {
    engine::RectTransform& column = Group({0, 0, 10, 10});
    auto& layout = column.Object().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetChildForceExpand(false, false);
    auto& fitter = column.Object().AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::FitMode::MinSize);
    Child(column, 40, 20);
    Child(column, 60, 30);
    Frame();
    EXPECT_EQ(column.Size(), (Vector2{60.f, 50.f}));
}

TEST_F(LayoutTest, Layout_RunsOnlyWhenSomethingChanged) {
    engine::RectTransform& column = Group({0, 0, 100, 100});
    column.Object().AddComponent<engine::VerticalLayoutGroup>();
    auto& a = Child(column, 40, 20);
    Sized& sized = *a.Object().GetComponent<Sized>();
    Frame();
    const int first = sized.calculated;
    // How many runs the first build takes is left open, so later checks compare with this count.
    EXPECT_GE(first, 1);
    Frames(5);
    EXPECT_EQ(sized.calculated, first);
    // A child added, hidden, shown or moved: layout runs again.
    auto& b = Child(column, 10, 10);
    Frame();
    EXPECT_GT(sized.calculated, first);
    const int second = sized.calculated;
    // The count is read from `a`, so it shows that the sibling left behind is measured again.
    b.Object().SetActive(false);
    Frame();
    EXPECT_GT(sized.calculated, second);
    const int third = sized.calculated;
    a.Object().SetAsLastSibling();
    Frame();
    EXPECT_GT(sized.calculated, third);
    // A forced rebuild runs now.
    const int fourth = sized.calculated;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // Exactly one more and without a frame in between, so the rebuild happened inside the call.
    EXPECT_EQ(sized.calculated, fourth + 1);
}

} // namespace
