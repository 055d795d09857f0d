// Destruction when callbacks make, move and start things on the way out.
#include <functional>
#include <string>
#include <vector>

#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/scene/scene_object.h>
#include <engine/tasks/task.h>
#include <engine/tasks/waits.h>

namespace {

using engine::SceneObject;

// Shared by the tests in this file and alive longer than the fixture's world, so callbacks that
// run during teardown still have somewhere to write.
std::vector<std::string> g_journal;

/// Runs a hook from each callback that matters here, and notes them.
class Hooked final : public engine::Component {
public:
    std::string label = "hooked";
    std::function<void(Hooked&)> onDisable;
    std::function<void(Hooked&)> onDestroy;

    engine::Task<> WaitForever() {
        // Its destructor runs when the coroutine's frame is destroyed, the one way out of a wait
        // that never ends. It reads the component's label, so the frame has to go while the
        // component is still alive.
        struct Exit {
            Hooked& self;
            ~Exit() { g_journal.push_back(self.label + " unwinds"); }
        } exit{*this};
        co_await engine::WaitUntil([] { return false; });
    }

protected:
    // On an active object this runs inside AddComponent, before Make can set the label, so the
    // entry reads "hooked enable" whatever name was given.
    void OnEnable() override { g_journal.push_back(label + " enable"); }
    void OnDisable() override {
        g_journal.push_back(label + " disable");
        // The hook runs after the note, so whatever it causes is journaled behind this component's
        // own entry.
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        g_journal.push_back(label + " destroy");
        if (onDestroy) onDestroy(*this);
    }
};

class Destruction : public testing_support::WorldTest {
protected:
    // The journal is a global, so entries from the previous test would otherwise show up in this
    // one's comparisons.
    Destruction() { g_journal.clear(); }
    Hooked& Make(const char* name, SceneObject* parent = nullptr) {
        Hooked& hooked = Object(name, parent).AddComponent<Hooked>();
        hooked.label = name;
        return hooked;
    }
};

TEST_F(Destruction, WhatADestroyCallbackMakesUnderTheDyingObjectGoesWithIt) {
    Hooked& enemy = Make("enemy");
    // The new object is parented to one whose destruction is already under way. It still gets the
    // full round of enable, disable and destroy, and leaves no root behind.
    enemy.onDestroy = [](Hooked& self) {
        Hooked& loot = SceneObject::Create("loot", &self.Object()).AddComponent<Hooked>();
        loot.label = "loot";
    };
    engine::Destroy(enemy.Object());
    Frames(2);
    // (An added component is enabled before its label is set.)
    EXPECT_EQ(g_journal, (std::vector<std::string>{"hooked enable", "enemy disable", "enemy destroy",
                                                   "hooked enable", "loot disable", "loot destroy"}));
    EXPECT_EQ(world.Scenes().ActiveScene().RootCount(), 0u);
}

TEST_F(Destruction, RootsMadeWhileTheSceneUnloadsGoWithIt) {
    // The hook on "enemy" fires while scene 0 is being unloaded for scene 1, and makes a new root
    // at that moment. "drop" must be destroyed with the old scene instead of turning up as a root
    // of the second one.
    world.Scenes().Register(
        0, "first", [this](engine::Scene&) { Make("enemy").onDestroy = [this](Hooked&) { Make("drop"); }; });
    world.Scenes().Register(1, "second", [](engine::Scene&) {});
    world.Scenes().LoadScene(0);
    Frame();
    world.Scenes().LoadScene(1);
    Frames(2);
    EXPECT_EQ(world.Scenes().ActiveScene().RootCount(), 0u);
    EXPECT_EQ(g_journal.back(), "drop destroy");
}

TEST_F(Destruction, ACoroutineStartedOnADyingComponentUnwindsWhileItIsReadable) {
    Hooked& first = Make("first");
    Hooked& second = Make("second");
    engine::Ref<Hooked> firstRef = first;
    // Holds a Ref and not a plain reference, so a target that is already gone would give null and
    // start nothing. The last entry would then not be "first unwinds" and the test would fail.
    second.onDestroy = [firstRef](Hooked&) {
        // The coroutine runs up to its wait at once, which puts Exit in place; the dying component
        // then has to unwind it before its label goes away.
        if (Hooked* target = firstRef.TryGet()) target->WaitForever().Forget();
    };
    engine::Destroy(first.Object());
    engine::Destroy(second.Object());
    Frame();
    EXPECT_EQ(g_journal.back(), "first unwinds");
}

TEST_F(Destruction, ATokenFirstAskedForWhileDyingIsCancelled) {
    Hooked& doomed = Make("doomed");
    bool cancelled = false;
    // Nothing asks for the token before this point, so one made this late has to start out
    // cancelled.
    doomed.onDestroy = [&cancelled](Hooked& self) {
        cancelled = self.DestructionToken().IsCancellationRequested();
    };
    engine::Destroy(doomed.Object());
    Frame();
    EXPECT_TRUE(cancelled);
}

TEST_F(Destruction, ADyingObjectCannotMoveOut) {
    testing_support::LogCapture log;
    Hooked& parent = Make("parent");
    Make("child", &parent.Object());
    // The child is still attached while the parent's OnDestroy runs. The move to the root is
    // refused with one logged error, and the child dies with its parent.
    parent.onDestroy = [](Hooked& self) { self.Object().Child(0).SetParent(nullptr); };
    engine::Destroy(parent.Object());
    Frame();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "cannot move"), 1u);
    EXPECT_EQ(world.Scenes().ActiveScene().RootCount(), 0u);
}

TEST_F(Destruction, ADisableMayActivateOthersWhileItsSubtreeGoesInactive) {
    std::vector<Hooked*> others;
    for (int i = 0; i < 8; ++i) {
        Hooked& other = Make("other");
        // Each of these writes "other disable" here, which is why the check below counts only the
        // entries of the children.
        other.Object().SetActive(false);
        others.push_back(&other);
    }
    Hooked& parent = Make("parent");
    for (int i = 0; i < 4; ++i)
        Make("child", &parent.Object());
    // Each disable nests another activation, which needs a deeper scratch list.
    parent.onDisable = [&others](Hooked&) {
        for (Hooked* other : others)
            other->Object().SetActive(true);
    };
    // The parent's hook activates eight objects while the walk over its own subtree is unfinished.
    // All four children must still get their disable, once each.
    parent.Object().SetActive(false);
    EXPECT_EQ(std::count(g_journal.begin(), g_journal.end(), "child disable"), 4);
    EXPECT_TRUE(others.back()->IsActiveAndEnabled());
}

TEST_F(Destruction, TheVersionOfAPoseGrowsWhenItMovesToAnotherParent) {
    SceneObject& a = Object("A");
    SceneObject& b = Object("B");
    SceneObject& child = Object("Child", &a);
    // Gives the old parent a change the new one never had, so a version taken from the current
    // parent alone could stay equal or drop on the move.
    a.Transform().SetPosition({1.f, 0.f, 0.f});
    const std::uint64_t before = child.Transform().Version();
    child.SetParent(&b, false);
    EXPECT_GT(child.Transform().Version(), before);
}

} // namespace
