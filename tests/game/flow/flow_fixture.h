// A running world with the game's types and the flow's test content: the
// game's own action asset, a hub template, the fader, and a stat manager with
// its save, skill tree, base stats and two run buffs (fixtures/flow).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/input/input_system.h>
#include <engine/tasks/task.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/flow/input/input_types.h>
#include <game/game_types.h>
#include <game/model/model_types.h>

namespace flow_test {

/// Something that dies when told to, as a chest does.
class TestChest final : public engine::Component, public game::combat::IKillable {
public:
    engine::Component& AsComponent() noexcept override { return *this; }
    const engine::Component& AsComponent() const noexcept override { return *this; }
    engine::Event<>& AboutToDie() override { return _aboutToDie; }
    engine::Event<game::combat::IKillable&>& OnDeath() override { return _onDeath; }

    void Die() { _onDeath.Raise(*this); }

private:
    engine::Event<> _aboutToDie;
    engine::Event<game::combat::IKillable&> _onDeath;
};

inline engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry registry = game_testing::GameRegistry();
    registry.AddComponent<TestChest>("TestChest");
    return registry;
}

/// How an awaited task ended.
enum class Outcome { Running, Completed, Cancelled };

/// Awaits tasks for a test and records how they ended.
class Watcher final : public engine::Component {
public:
    engine::Task<> Watch(engine::Task<> task) {
        outcome = Outcome::Running;
        const bool cancelled = co_await task.SuppressCancellationThrow();
        outcome = cancelled ? Outcome::Cancelled : Outcome::Completed;
    }

    Outcome outcome = Outcome::Running;
};

class FlowTest : public testing_support::WorldTest {
protected:
    FlowTest()
        : input(engine::InputSystem::Current()) {
        game::flow::RegisterInputComposites(input);
        library = &engine::ContentLibrary::Install(world, MakeRegistry());
        const engine::ContentErrors errors =
            library->Load(testing_support::SourceFolder("tests/game/flow/fixtures/flow"));
        EXPECT_EQ(errors.Count(), 0u) << errors.Text();
        watcher = &Object("Watcher").AddComponent<Watcher>();
    }

    engine::SceneObject& Spawn(std::string_view name) {
        const engine::Template* found = library->FindTemplate(name);
        if (!found) throw std::runtime_error("The flow fixture has no template " + std::string(name) + ".");
        return engine::Instantiate(*found);
    }
    template <class T>
    T& Asset(std::string_view name) const {
        T* asset = library->FindAsset<T>(name);
        if (!asset) throw std::runtime_error("The flow fixture has no asset " + std::string(name) + ".");
        return *asset;
    }

    /// Starts watching a task; the outcome is the watcher's.
    void Watch(engine::Task<> task) { watcher->Watch(std::move(task)).Forget(); }
    Outcome Watched() const { return watcher->outcome; }

    engine::InputSystem& input;
    engine::ContentLibrary* library = nullptr;
    Watcher* watcher = nullptr;
};

} // namespace flow_test
