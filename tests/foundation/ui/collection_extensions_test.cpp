/*
 * Checks that a toggle group's toggles are read through a live view of its own list, in the order
 * in which they registered. Toggles are added and one is disabled while the view is held, and the
 * view must show the result.
 */
#include <support/world_fixture.h>

#include <engine/ui/rect_transform.h>
#include <foundation/ui/collection_extensions.h>

namespace {

class CollectionExtensionsTest : public testing_support::WorldTest {
protected:
    engine::Toggle& AddToggle(engine::ToggleGroup& group) {
        engine::SceneObject& object = Object("Toggle");
        object.AddComponent<engine::RectTransform>();
        auto& toggle = object.AddComponent<engine::Toggle>();
        toggle.SetGroup(&group);
        return toggle;
    }
};

TEST_F(CollectionExtensionsTest, GetToggles_ViewsTheGroupsOwnListInRegistrationOrder) {
    auto& group = Object("Group").AddComponent<engine::ToggleGroup>();
    auto& a = AddToggle(group);
    auto& b = AddToggle(group);
    const auto toggles = foundation::CollectionExtensions::GetToggles(group);
    ASSERT_EQ(toggles.size(), 2u);
    EXPECT_EQ(toggles[0].TryGet(), &a);
    EXPECT_EQ(toggles[1].TryGet(), &b);
    // The view is of the group's list, not a copy: later changes show.
    EXPECT_EQ(toggles.data(), group.Toggles().data());
    auto& c = AddToggle(group);
    // Disabling a toggle takes it out of the group's list. With c added and a gone there are again
    // two entries, which matches the fixed length of the view, and b has moved to the front.
    a.SetEnabled(false);
    ASSERT_EQ(toggles.size(), 2u);
    EXPECT_EQ(toggles[0].TryGet(), &b);
    EXPECT_EQ(toggles[1].TryGet(), &c);
}

} // namespace
