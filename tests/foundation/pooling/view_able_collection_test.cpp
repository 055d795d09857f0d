#include "pool_fixture.h"

#include <foundation/pooling/view_able_collection.h>

namespace {

/// A view that shows a number.
class NumberView final : public engine::Component {
public:
    static void Describe(engine::Schema<NumberView>& schema) { schema.Field("shown", &NumberView::shown); }
    void SetView(const int& value) { shown = value; }
    int shown = -1;
};

class Column final : public engine::Component {
public:
    static void Describe(engine::Schema<Column>&) {}
};

class ViewAbleCollectionTest : public testing_support::WorldTest {
protected:
    using Collection = foundation::ViewAbleCollection<NumberView, Column, int>;

    ViewAbleCollectionTest() {
        engine::ContentRegistry registry;
        registry.AddComponent<NumberView>("NumberView");
        registry.AddComponent<Column>("Column");
        registry.AddRecord<Collection>("NumberSlots"); // as a panel that authors its slots would
        engine::ContentLibrary::Install(world, std::move(registry));
        engine::SceneObject& templateView = Object("Template");
        templateView.SetActive(false);
        views = Collection(templateView.AddComponent<NumberView>(), Object("Column").AddComponent<Column>());
    }

    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const engine::Ref<NumberView>& view : views) {
            shown.push_back(view && view->Object().ActiveSelf() ? view->shown : -2);
        }
        return shown;
    }

    Collection views;
};

TEST_F(ViewAbleCollectionTest, SetViewsBindsInOrderAndSwitchesOffTheRest) {
    const std::vector<int> three{1, 2, 3};
    auto bound = views.SetViews(three);
    ASSERT_EQ(bound.size(), 3u);
    EXPECT_EQ(bound[2]->shown, 3);
    EXPECT_EQ(bound[0]->Object().Parent()->Name(), "Column");
    for (const auto& view : bound)
        view->Object().SetActive(true);

    EXPECT_EQ(views.SetViews(std::vector<int>{7}).size(), 1u);
    EXPECT_EQ(Shown(), (std::vector<int>{7, -2, -2}));

    views.SetViews(three); // reuses the views, without activating them
    EXPECT_EQ(views.AsSpan().size(), 3u);
    EXPECT_EQ(views.AsSpan()[1]->shown, 2);
    EXPECT_FALSE(views.AsSpan()[1]->Object().ActiveSelf());

    EXPECT_TRUE(views.SetViews(std::vector<int>{}).empty());
    EXPECT_EQ(Shown(), (std::vector<int>{-2, -2, -2}));
}

TEST_F(ViewAbleCollectionTest, AddTakesTheFirstFreeViewElseAppends) {
    views.SetViews(std::vector<int>{1, 2, 3});
    views.AsSpan()[0]->Object().SetActive(true);
    NumberView& second = views.Add(5);
    EXPECT_EQ(&second, views.AsSpan()[1].TryGet());
    for (const auto& view : views)
        view->Object().SetActive(true);
    views.Add(6);
    EXPECT_EQ(views.AsSpan().size(), 4u);
    EXPECT_EQ(views.AsSpan()[3]->shown, 6);
}

TEST_F(ViewAbleCollectionTest, AddNeverBindsAViewThatIsBeingDestroyed) {
    views.SetViews(std::vector<int>{1});
    engine::Destroy(views.AsSpan()[0]->Object());
    NumberView& bound = views.Add(8);
    Frame();
    EXPECT_EQ(views.AsSpan()[0].TryGet(), &bound);
    EXPECT_EQ(bound.shown, 8);
}

TEST_F(ViewAbleCollectionTest, DestroyedViewsAreReplacedInPlaceAndSkipped) {
    views.SetViews(std::vector<int>{1, 2});
    engine::Destroy(views.AsSpan()[0]->Object());
    Frame();
    views.DisableAll(); // skips the destroyed one
    auto bound = views.SetViews(std::vector<int>{4});
    ASSERT_TRUE(bound[0]);
    EXPECT_EQ(bound[0]->shown, 4);
    EXPECT_EQ(views.AsSpan().size(), 2u);
}

} // namespace
