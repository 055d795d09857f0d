// Walks over children and descendants, and the template test.
#include <string>
#include <vector>

#include <support/world_fixture.h>

#include <foundation/query/scene_object_extensions.h>

namespace {

namespace SOE = foundation::SceneObjectExtensions;

class SceneObjectExtensions : public testing_support::WorldTest {
protected:
    template <class R>
    static std::vector<std::string> Names(R&& transforms) {
        std::vector<std::string> names;
        for (auto&& transform : transforms) {
            if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(transform)>>) {
                names.push_back(transform->Object().Name());
            } else {
                names.push_back(transform.Object().Name());
            }
        }
        return names;
    }

    engine::SceneObject& root = Object("Root");
    engine::SceneObject& a = Object("A", &root);
    engine::SceneObject& a1 = Object("A1", &a);
    engine::SceneObject& b = Object("B", &root);
    engine::SceneObject& b1 = Object("B1", &b);
    engine::SceneObject& c = Object("C", &root);
};

TEST_F(SceneObjectExtensions, ChildrenAreReadLazilyAndEachWalkStartsAgain) {
    static_assert(std::ranges::input_range<SOE::Children>);
    const SOE::Children children = SOE::GetChildren(root.Transform());
    std::vector<std::string> walked;
    for (engine::Transform& child : children) {
        walked.push_back(child.Object().Name());
        if (walked.size() == 1) Object("Late", &root); // added during the walk: met too
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"A", "B", "C", "Late"}));
    EXPECT_EQ(Names(children), (std::vector<std::string>{"A", "B", "C", "Late"}));
    EXPECT_TRUE(Names(SOE::GetChildren(c.Transform())).empty());
}

TEST_F(SceneObjectExtensions, AWalkOverAGoneParentIsEmpty) {
    const SOE::Children children = SOE::GetChildren(b.Transform());
    engine::Destroy(b);
    Frame();
    EXPECT_TRUE(Names(children).empty());
}

TEST_F(SceneObjectExtensions, ActiveDescendantsComeDepthFirstWithoutTheParent) {
    EXPECT_EQ(Names(SOE::GetTransformsInChildrenExcludingParent(root.Transform())),
              (std::vector<std::string>{"A", "A1", "B", "B1", "C"}));
    b.SetActive(false);
    EXPECT_EQ(Names(SOE::GetTransformsInChildrenExcludingParent(root.Transform())),
              (std::vector<std::string>{"A", "A1", "C"}));
    EXPECT_TRUE(SOE::GetTransformsInChildrenExcludingParent(b.Transform()).empty());
}

TEST_F(SceneObjectExtensions, NoSceneObjectIsATemplate) {
    EXPECT_FALSE(SOE::IsTemplate(nullptr));
    EXPECT_FALSE(SOE::IsTemplate(&root));
}

} // namespace
