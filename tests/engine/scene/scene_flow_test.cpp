/*
 * Drives whole worlds through scene loads, singleton lookups, data asset lifetimes and application
 * notices. Each test builds its own World on the stack, so it decides when teardown happens, and a
 * World must exist before SceneObject::Create is called. Scenes are registered as builder
 * functions, a load is requested, and Tick carries it out. Components and assets write to the
 * shared journal, which outlives the worlds, so a test can close the world's scope and then
 * compare what teardown wrote.
 */
#include <string>
#include <vector>

#include <support/world_fixture.h>

#include <engine/scene/data_asset.h>
#include <engine/scene/first_instance.h>
#include <engine/scene/scene_singleton.h>
#include <engine/scene/world.h>

namespace {

std::vector<std::string> g_journal;

class Manager final : public engine::SceneSingleton<Manager> {
public:
    int number = 0;
};

class Keeper final : public engine::Component {
public:
    // A Keeper that has been destroyed reads as null here, because the slot holds a Ref and not a
    // pointer.
    static Keeper* Instance() noexcept { return s_instance.Get().TryGet(); }
    int number = 0;
    bool claimed = false;

protected:
    // Runs inside AddComponent on an active object, so the caller can read claimed straight away.
    // When the slot already holds a live Keeper the claim returns false and this object is marked
    // for destruction.
    void OnCreate() override { claimed = engine::ClaimFirstInstance(s_instance, *this); }

private:
    inline static engine::Static<engine::Ref<Keeper>> s_instance;
};

class Noted final : public engine::Component {
public:
    std::string label;

protected:
    void OnEnable() override { g_journal.push_back(label + ".enable"); }
    void OnDestroy() override { g_journal.push_back(label + ".destroy"); }
    void OnApplicationPause(bool paused) override {
        g_journal.push_back(label + (paused ? ".pause" : ".resume"));
    }
};

class Settings final : public engine::DataAsset {
protected:
    void OnEnable() override { g_journal.push_back("asset.enable"); }
    void OnDisable() override { g_journal.push_back("asset.disable"); }
};

// Builds the root inactive so that the label is in place before OnEnable runs. On an active root
// the journal would get ".enable" instead of, say, "menu.enable".
void BuildScene(engine::Scene& scene, const char* label) {
    engine::SceneObject& root = engine::SceneObject::Create(std::string(label) + "Root");
    root.SetActive(false);
    root.AddComponent<Noted>().label = label;
    root.SetActive(true);
    (void)scene;
}

class SceneFlow : public ::testing::Test {
protected:
    SceneFlow() { g_journal.clear(); }
};

TEST_F(SceneFlow, TheLatestSingletonWinsAndAskingNeverCreatesOne) {
    engine::World world;
    EXPECT_FALSE(Manager::Exists());
    // The Exists call above must not have made an object as a side effect.
    EXPECT_EQ(engine::World::Current().Scenes().ActiveScene().RootCount(), 0u);
    engine::SceneObject::Create("First").AddComponent<Manager>().number = 1;
    engine::SceneObject::Create("Second").AddComponent<Manager>().number = 2;
    // Both managers are still alive; the one added later answers.
    EXPECT_EQ(Manager::Instance()->number, 2);
}

TEST_F(SceneFlow, TheFirstInstanceStaysALaterOneRemovesItsObjectAndTheNextClaimsAnEmptySlot) {
    engine::World world;
    engine::SceneObject& first = engine::SceneObject::Create("First");
    first.AddComponent<Keeper>().number = 1;
    engine::SceneObject& second = engine::SceneObject::Create("Second");
    EXPECT_FALSE(second.AddComponent<Keeper>().claimed);
    // The request is visible at once, though the object itself goes only in a later Tick.
    EXPECT_TRUE(second.IsDestroyRequested());
    EXPECT_EQ(Keeper::Instance()->number, 1);
    engine::Destroy(first);
    // Removes both the first object and the rejected second one. The slot then reads as empty,
    // which lets the third claim it.
    world.Tick(0.016);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    Keeper& third = engine::SceneObject::Create("Third").AddComponent<Keeper>();
    EXPECT_TRUE(third.claimed);
    EXPECT_EQ(Keeper::Instance(), &third);
}

TEST_F(SceneFlow, AHeldLoadStopsAtNinetyPercentAndTheOldSceneDiesFirst) {
    engine::World world;
    world.Scenes().Register(0, "Menu", [](engine::Scene& s) { BuildScene(s, "menu"); });
    world.Scenes().Register(1, "Game", [](engine::Scene& s) { BuildScene(s, "game"); });
    world.Scenes().LoadScene(0);
    world.Tick(0.016);
    auto load = world.Scenes().LoadSceneAsync(1);
    // Set before the first Tick, since a load that is not held may switch scenes within one.
    load->SetAllowSceneActivation(false);
    for (int i = 0; i < 3; ++i)
        world.Tick(0.016);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(world.Scenes().ActiveScene().Name(), "Menu");
    load->SetAllowSceneActivation(true);
    // The load was only waiting for permission, so a single Tick completes it. The journal shows
    // "menu.destroy" ahead of "game.enable": the old scene is gone before the new one wakes.
    world.Tick(0.016);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(world.Scenes().ActiveScene().Index(), 1);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"menu.enable", "menu.destroy", "game.enable"}));
}

// The inner scope ends the world before the comparison, so that the entries of its teardown,
// "menu.destroy" and then "asset.disable", are in the journal.
TEST_F(SceneFlow, DataAssetsAreEnabledBeforeTheFirstSceneAndDisabledLast) {
    {
        engine::World world;
        world.AddDataAsset<Settings>();
        world.Scenes().Register(0, "Menu", [](engine::Scene& s) { BuildScene(s, "menu"); });
        world.Scenes().LoadScene(0);
        world.Tick(0.016);
    }
    EXPECT_EQ(g_journal,
              (std::vector<std::string>{"asset.enable", "menu.enable", "menu.destroy", "asset.disable"}));
}

/// Looks itself up by reference while it is being destroyed.
class SelfWatcher final : public engine::DataAsset {
public:
    // The two Ref members are still intact in the destructor's body, so they can be asked whether
    // their targets resolve.
    ~SelfWatcher() override {
        g_journal.push_back(self.TryGet() ? "self.resolves" : "self.gone");
        g_journal.push_back(other.TryGet() ? "other.resolves" : "other.gone");
    }
    engine::Ref<engine::DataAsset> self;
    engine::Ref<engine::DataAsset> other;
};

// The assets are destroyed in the order they were added. The first finds itself gone but the
// second still there; when the second follows, both references are dead.
TEST_F(SceneFlow, ADataAssetReadsAsGoneInItsOwnDestructorWhileLaterOnesStillResolve) {
    {
        engine::World world;
        SelfWatcher& first = world.AddDataAsset<SelfWatcher>();
        SelfWatcher& second = world.AddDataAsset<SelfWatcher>();
        first.self = engine::Ref<engine::DataAsset>(first);
        first.other = engine::Ref<engine::DataAsset>(second);
        second.self = engine::Ref<engine::DataAsset>(second);
        second.other = engine::Ref<engine::DataAsset>(first);
    }
    EXPECT_EQ(g_journal,
              (std::vector<std::string>{"self.gone", "other.resolves", "self.gone", "other.gone"}));
}

TEST_F(SceneFlow, ApplicationNoticesReachEnabledComponents) {
    engine::World world;
    engine::SceneObject::Create("A").AddComponent<Noted>().label = "a";
    engine::SceneObject& off = engine::SceneObject::Create("Off");
    off.AddComponent<Noted>().label = "off";
    off.SetActive(false);
    // Drops the enable entries, which were written with empty labels because each label was set
    // after AddComponent.
    g_journal.clear();
    world.NotifyApplicationPause(true);
    world.NotifyApplicationPause(false);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"a.pause", "a.resume"}));
}

} // namespace

namespace {

// LoadScene only files a request that a Tick carries out, so the call inside the builder does not
// recurse. It is served by the next Tick, and three Ticks give three builds.
TEST_F(SceneFlow, ASceneThatLoadsItselfWhenBuiltReloadsOnceAFrame) {
    engine::World world;
    int builds = 0;
    world.Scenes().Register(0, "Loop", [&](engine::Scene&) {
        ++builds;
        engine::World::Current().Scenes().LoadScene(0);
    });
    world.Scenes().LoadScene(0);
    for (int i = 0; i < 3; ++i)
        world.Tick(0.016);
    EXPECT_EQ(builds, 3);
}

} // namespace
