/*
 * Checks the order and number of lifecycle callbacks as objects are created, switched on and off,
 * moved and destroyed. Journaled components write each callback through a global pointer into a
 * vector owned by the fixture, and the tests compare that vector with an exact sequence. Several
 * tests clear it after the setup so that only the step in question is compared. The last test
 * keeps no journal of callbacks but compares the hierarchy's version counters before and after
 * each change.
 */
#include <string>
#include <vector>

#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>

namespace {

using engine::Component;
using engine::SceneObject;

// Points at the running test's journal and is null between tests; Note writes nothing while it is
// null.
std::vector<std::string>* g_journal = nullptr;

/// Writes every callback it gets into the journal.
class Journaled : public Component {
public:
    std::string label = "c";

protected:
    void Note(const char* what) {
        if (g_journal) g_journal->push_back(label + "." + what);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// The negative order puts this type ahead of a plain Journaled when several components wake
// together.
class Early final : public Journaled {
public:
    static constexpr int EXECUTION_ORDER = -100;
};

// Overrides no callback, so it can share an object with a Journaled without adding to the journal.
class Quiet final : public Component {
public:
    int updates = 0;
};

class SelfDisabling final : public Journaled {
protected:
    void OnCreate() override {
        Journaled::OnCreate();
        // Switches itself off between creation and enabling. The enable is then skipped, and with
        // it start, update and any matching disable.
        SetEnabled(false);
    }
};

class Throwing final : public Component {
public:
    int updates = 0;

protected:
    void OnUpdate() override {
        // Counted before the throw, so that a frame which ends in the error is counted too.
        ++updates;
        throw std::runtime_error("boom");
    }
};

class SceneLifecycle : public testing_support::WorldTest {
protected:
    SceneLifecycle() { g_journal = &journal; }
    // The journal is a member of this class and dies before the base fixture, which holds the
    // world. Clearing the pointer first keeps callbacks from the world's teardown from writing
    // into a destroyed vector.
    ~SceneLifecycle() override { g_journal = nullptr; }
    std::vector<std::string> journal;
};

TEST_F(SceneLifecycle, CreateAndEnableRunTogetherBeforeStartAndUpdate) {
    SceneObject& object = Object();
    // On an active object, creation runs inside AddComponent: the label is set after it.
    object.AddComponent<Journaled>().label = "a";
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.create", "c.enable", "a.start", "a.update"}));
}

TEST_F(SceneLifecycle, ExecutionOrderThenAuthoredOrderParentsFirst) {
    SceneObject& parent = Object("Parent");
    // While the parent is inactive nothing is created, so all three components are waiting when it
    // is switched on and their order can be seen. "early" goes first although it was added last,
    // and each component gets its create and enable before the next one starts.
    parent.SetActive(false);
    SceneObject& child = Object("Child", &parent);
    child.AddComponent<Journaled>().label = "child";
    parent.AddComponent<Journaled>().label = "parent";
    child.AddComponent<Early>().label = "early";
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"early.create", "early.enable", "child.create",
                                                 "child.enable", "parent.create", "parent.enable"}));
}

TEST_F(SceneLifecycle, InactiveParentDefersCreationButComponentsCanBeFound) {
    SceneObject& parent = Object("Parent");
    parent.SetActive(false);
    SceneObject& child = Object("Child", &parent);
    child.AddComponent<Journaled>();
    EXPECT_TRUE(journal.empty());
    // The component is attached even though its OnCreate has not run. Only a search that includes
    // inactive objects finds it; the default search on the next line skips it.
    EXPECT_NE(parent.GetComponentInChildren<Journaled>(engine::Include::Inactive), nullptr);
    EXPECT_EQ(parent.GetComponentInChildren<Journaled>(), nullptr);
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.create", "c.enable"}));
}

TEST_F(SceneLifecycle, UnchangedFlagsCallNothing) {
    SceneObject& object = Object();
    Journaled& component = object.AddComponent<Journaled>();
    // Drops the create and enable entries from AddComponent, so that an empty journal means the
    // calls below did nothing.
    journal.clear();
    object.SetActive(true);
    component.SetEnabled(true);
    EXPECT_TRUE(journal.empty());
    component.SetEnabled(false);
    component.SetEnabled(false);
    // The component is already disabled, so switching off its object adds no second "c.disable".
    object.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.disable"}));
}

TEST_F(SceneLifecycle, SelfDisablingDuringCreationGetsNoEnable) {
    Object().AddComponent<SelfDisabling>();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.create"}));
}

TEST_F(SceneLifecycle, DestructionIsDeferredAndRunsDisableThenDestroyBeforeReferencesDie) {
    SceneObject& parent = Object("Parent");
    Journaled& a = parent.AddComponent<Journaled>();
    a.label = "parent";
    Journaled& b = Object("Child", &parent).AddComponent<Journaled>();
    b.label = "child";
    engine::Ref<Journaled> refA = a;
    engine::Ref<SceneObject> refParent = parent;
    // Gets OnStart out of the way, so that the frame under test begins with updates alone.
    Frame();
    journal.clear();
    // Only marks the object. It still gets its update in the coming frame, and then the whole
    // subtree is disabled before the first destroy runs.
    engine::Destroy(parent);
    engine::Destroy(parent); // asking twice is harmless
    EXPECT_TRUE(refA);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"parent.update", "child.update", "parent.disable",
                                                 "child.disable", "parent.destroy", "child.destroy"}));
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refParent);
    // Access through a dead Ref throws instead of reaching into the destroyed component.
    EXPECT_THROW((void)refA->label, engine::DeadReferenceError);
    EXPECT_EQ(world.Scenes().ActiveScene().RootCount(), 0u);
}

TEST_F(SceneLifecycle, ComponentCanBeDestroyedAlone) {
    SceneObject& object = Object();
    Journaled& component = object.AddComponent<Journaled>();
    object.AddComponent<Quiet>();
    engine::Destroy(component);
    Frame();
    // Only the Journaled went; Quiet and the object itself remain.
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_EQ(object.GetComponent<Journaled>(), nullptr);
}

TEST_F(SceneLifecycle, ErrorInCallbackIsLoggedAndFrameGoesOn) {
    testing_support::LogCapture log;
    Throwing& throwing = Object().AddComponent<Throwing>();
    Journaled& after = Object().AddComponent<Journaled>();
    (void)after;
    // Two frames show that a throwing component is neither dropped nor disabled: it is updated and
    // logged again in the second, and the component on the other object gets both of its updates.
    Frames(2);
    EXPECT_EQ(throwing.updates, 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "boom"), 2u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.update"), 2);
}

TEST_F(SceneLifecycle, RefNeverMatchesALaterObject) {
    engine::Ref<SceneObject> first = Object("First");
    const engine::ObjectId id = first.Id();
    engine::Destroy(*first);
    Frame();
    // Many new objects give any reuse of the old one's storage or slot a chance to happen, and the
    // old reference must still not match.
    for (int i = 0; i < 200; ++i)
        Object("Later");
    EXPECT_FALSE(first);
    EXPECT_EQ(first.Id(), id); // identity and hash stay
}

TEST_F(SceneLifecycle, ReparentingUnderInactiveObjectDisables) {
    SceneObject& inactive = Object("Inactive");
    inactive.SetActive(false);
    SceneObject& object = Object("Moving");
    object.AddComponent<Journaled>();
    journal.clear();
    // The object's own active flag is untouched; it is inactive only because of its new parent.
    // That is why moving it back to the root enables it again without a SetActive call.
    object.SetParent(&inactive);
    EXPECT_FALSE(object.ActiveInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"c.disable"}));
    object.SetParent(nullptr);
    EXPECT_TRUE(object.ActiveInHierarchy());
    EXPECT_EQ(journal.back(), "c.enable");
}

TEST_F(SceneLifecycle, HierarchyVersionsGrowOnlyWhereObjectsMove) {
    // A
    //   B
    //     C
    //       D
    // E
    SceneObject& a = Object("A");
    SceneObject& b = Object("B", &a);
    SceneObject& c = Object("C", &b);
    SceneObject& d = Object("D", &c);
    SceneObject& e = Object("E");
    SceneObject* all[] = {&a, &b, &c, &d, &e};
    struct Versions {
        std::vector<std::uint64_t> parentage, descendants;
    };
    // Reads the objects in the fixed order A to E, so that an index means the same object in two
    // readings.
    const auto read = [&] {
        Versions v;
        for (const SceneObject* object : all) {
            v.parentage.push_back(object->ParentageVersion());
            v.descendants.push_back(object->DescendantsVersion());
        }
        return v;
    };
    // Which of A..E saw their parentage and their descendants change.
    const auto changed = [&](const Versions& before) {
        const Versions after = read();
        std::string parentage, descendants;
        for (std::size_t i = 0; i < std::size(all); ++i) {
            if (after.parentage[i] != before.parentage[i]) parentage += all[i]->Name();
            if (after.descendants[i] != before.descendants[i]) descendants += all[i]->Name();
        }
        return parentage + "|" + descendants;
    };

    Versions before = read();
    c.SetParent(&e);
    // C takes D along, so both have new ancestors. A and B lost the pair and E gained it, while
    // what lies below C and D is the same as before.
    EXPECT_EQ(changed(before), "CD|ABE");

    // Nothing else that happens to objects counts as a move.
    before = read();
    d.AddComponent<Journaled>();
    d.SetActive(false);
    d.SetActive(true);
    Object("Sibling", &e).SetAsFirstSibling();
    c.Transform().SetPosition({1.f, 2.f, 0.f});
    // The lone E comes from Sibling, made and put first under it; adding a component, toggling D
    // and moving C's position leave no mark.
    EXPECT_EQ(changed(before), "|E");

    before = read();
    c.SetParent(&b); // back
    c.SetParent(&b); // where it is already
    EXPECT_EQ(changed(before), "CD|ABE");

    SceneObject& doomed = Object("Doomed", &d);
    // Read after Doomed was made, so its arrival under D is not counted as a change.
    before = read();
    engine::Destroy(doomed);
    EXPECT_EQ(changed(before), "|"); // until the end of the frame
    Frame();
    // C is back under B by now, so the loss is seen by D, C, B and A, and not by E.
    EXPECT_EQ(changed(before), "|ABCD");
}

} // namespace
