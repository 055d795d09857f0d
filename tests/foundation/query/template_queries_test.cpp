/*
 * Checks searches of a test world by component class, data asset class or plain C++ interface. The
 * tests build scene objects through the world fixture, run a SequenceExtensions query and compare
 * the tags or counts that come back. Tags turns a list of references into strings, so one
 * comparison covers both which objects were found and in what order.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <support/world_fixture.h>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/scene/data_asset.h>
#include <foundation/query/template_queries.h>

namespace {

using engine::Include;
using engine::Ref;
namespace SE = foundation::SequenceExtensions;
using SE::IncludeTemplates;
using SE::ObjectSortMode;

/// Implemented by a component and by a data asset.
class Tagged {
public:
    virtual ~Tagged() = default;
    virtual std::string Tag() const = 0;
};

// The tag carries the owning object's name, so a result list shows which object a match came from.
class TaggedComponent final : public engine::Component, public Tagged {
public:
    std::string Tag() const override { return "component " + Object().Name(); }
};
class PlainComponent final : public engine::Component {};
class TaggedAsset final : public engine::DataAsset, public Tagged {
public:
    std::string Tag() const override { return "asset"; }
};

class TemplateQueries : public testing_support::WorldTest {
protected:
    // Dereferences each reference in turn, so the list must hold no null ones. The order of the
    // search is kept.
    template <class T>
    static std::vector<std::string> Tags(const std::vector<Ref<T>>& found) {
        std::vector<std::string> tags;
        for (const Ref<T>& ref : found)
            tags.push_back(ref->Tag());
        return tags;
    }
};

TEST_F(TemplateQueries, FindAllComponentsOfAKindInSearchOrder) {
    engine::SceneObject& root = Object("Root");
    root.AddComponent<TaggedComponent>();
    root.AddComponent<PlainComponent>();
    engine::SceneObject& hidden = Object("Hidden", &root);
    hidden.AddComponent<TaggedComponent>();
    // The default search now skips this object's component. Include::Inactive brings it back
    // between Root and Last, because a child is visited before the next root.
    hidden.SetActive(false);
    Object("Last").AddComponent<TaggedComponent>();

    EXPECT_EQ(Tags(SE::FindAllComponents<Tagged>()),
              (std::vector<std::string>{"component Root", "component Last"}));
    EXPECT_EQ(Tags(SE::FindAllComponents<TaggedComponent>(Include::Inactive)),
              (std::vector<std::string>{"component Root", "component Hidden", "component Last"}));
    // Three tagged components and one plain one make 4: a search for the base class counts just
    // the components added here.
    EXPECT_EQ(SE::FindAllComponents<engine::Component>(Include::Inactive).size(), 4u);
}

TEST_F(TemplateQueries, LiveObjectsAreNeverTemplates) {
    engine::SceneObject& object = Object("Thing");
    PlainComponent& component = object.AddComponent<PlainComponent>();
    using Templates = IncludeTemplates;
    EXPECT_TRUE(SE::FindAllComponents<PlainComponent>(Include::ActiveOnly, ObjectSortMode::None,
                                                      Templates::OnlyTemplates)
                    .empty());
    EXPECT_EQ(SE::FindAllComponents<PlainComponent>(Include::ActiveOnly, ObjectSortMode::None,
                                                    Templates::ExcludeTemplates)
                  .size(),
              1u);

    const std::vector<engine::SceneObject*> objects{&object};
    // The null entry is there to be counted. ExcludeTemplates keeps 2 of 2, so a null reference is
    // treated as not being a template.
    const std::vector<Ref<PlainComponent>> components{component, nullptr};
    EXPECT_TRUE(std::ranges::empty(SE::IncludeTemplatesQuery(objects, Templates::OnlyTemplates)));
    EXPECT_EQ(std::ranges::distance(SE::IncludeTemplatesQuery(objects, Templates::Both)), 1);
    EXPECT_EQ(std::ranges::distance(SE::IncludeTemplatesQuery(components, Templates::ExcludeTemplates)), 2);
}

TEST_F(TemplateQueries, SortByIdentityOrdersTheSearchByObjectKey) {
    engine::SceneObject& first = Object("First");
    first.AddComponent<TaggedComponent>();
    Object("Second").AddComponent<TaggedComponent>();
    Object("Third", &first).AddComponent<TaggedComponent>(); // searched before Second

    // The expected list starts in search order and is then sorted by key. No key is written down,
    // so the test holds whatever keys the world hands out.
    std::vector<Ref<Tagged>> expected = SE::FindAllComponents<Tagged>();
    EXPECT_EQ(Tags(expected),
              (std::vector<std::string>{"component First", "component Third", "component Second"}));
    std::ranges::sort(expected, {}, [](const Ref<Tagged>& ref) { return ref.Id().Key(); });
    EXPECT_EQ(SE::FindAllComponents<Tagged>(Include::ActiveOnly, ObjectSortMode::ByIdentity), expected);
}

TEST_F(TemplateQueries, FindAllInstancesListsDataAssetsBeforeComponents) {
    // Created before the asset, so the asset coming first in the last check can't be a result of
    // creation order.
    Object("Early").AddComponent<TaggedComponent>();
    world.AddDataAsset<TaggedAsset>();
    EXPECT_EQ(Tags(SE::FindAllDataAssets<Tagged>()), (std::vector<std::string>{"asset"}));
    // A component class is accepted by the asset search and gives an empty list, not an error.
    EXPECT_TRUE(SE::FindAllDataAssets<PlainComponent>().empty());
    EXPECT_EQ(Tags(SE::FindAllInstances<Tagged>()), (std::vector<std::string>{"asset", "component Early"}));
}

} // namespace
