// World: the one running game. It owns the scenes, the data assets and the
// engine's systems, and runs the frame loop. Ending a world destroys everything
// it holds and resets all static state, so the next world starts clean.
//
// One frame (Tick):
//   frame start        systems (input)
//   physics steps      each 0.02 s of game time: physics-step callbacks, systems
//                      (waits, tweens), the solver and contact callbacks
//   update             systems (waits, tweens), then update callbacks
//   late update        systems (before), late-update callbacks, systems (after)
//   render             systems
//   end of frame       systems (waits, sound), then deferred destruction and scene loads
// Start callbacks run before each of these steps for the components that are due.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include <engine/scene/data_asset.h>
#include <engine/scene/scene.h>
#include <engine/tasks/task_owner.h>

namespace engine {

enum class FramePhase : std::uint8_t {
    FrameStart,
    PhysicsStep,     ///< After the physics-step callbacks of one step.
    PhysicsSimulate, ///< The solver and the contact callbacks of one step.
    Update,          ///< Before the update callbacks.
    BeforeLateUpdate,
    AfterLateUpdate,
    Render,
    EndOfFrame,
};

/// A part of the engine that the frame loop runs: task waits, tweens, physics,
/// drawing, sound, input.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void RunPhase(FramePhase /*phase*/) {}
    /// The world is ending; scenes and data assets are gone already.
    virtual void OnWorldEnding() {}
};

namespace detail {
class SceneRuntime;
}

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent() noexcept;
    /// A number no other world of this process has had (a new world may reuse an old address).
    std::uint64_t Serial() const noexcept { return _serial; }

    /// Runs one frame that covers this much real time.
    void Tick(double realSeconds);

    SceneManager& Scenes() noexcept { return _scenes; }

    /// Adds a data asset and enables it.
    template <class T, class... Args>
    T& AddDataAsset(Args&&... args) {
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *asset;
        AdoptDataAsset(std::move(asset));
        return result;
    }
    std::size_t DataAssetCount() const noexcept { return _assets.size(); }
    /// The data asset at `index`, in the order they were added.
    DataAsset& DataAssetAt(std::size_t index) const { return *_assets.at(index); }
    /// Takes a data asset made and filled elsewhere (by the content library) and enables it.
    void AdoptDataAsset(std::unique_ptr<DataAsset> asset);

    template <class S, class... Args>
    S& AddSystem(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& result = *system;
        _systems.push_back({typeid(S), SystemKey<S>(), std::move(system)});
        return result;
    }
    /// The system of type S, or nullptr.
    template <class S>
    S* FindSystem() const noexcept {
        for (const auto& entry : _systems) {
            if (entry.key == SystemKey<S>()) return static_cast<S*>(entry.system.get());
        }
        return nullptr;
    }
    template <class S>
    S& System() const {
        S* system = FindSystem<S>();
        if (!system) throw InvalidOperationError("This world has no such system.");
        return *system;
    }

    /// Coroutines that belong to the application rather than to a scene.
    TaskOwner& ApplicationTasks() noexcept { return _applicationTasks; }

    /// Runs the start callbacks that are due (the frame loop does this before
    /// every step; waits do it before they resume).
    void RunPendingStarts();
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationFocus(bool focused);
    void NotifyApplicationQuit();

    detail::SceneRuntime& Runtime() noexcept { return *_runtime; }

private:
    class ApplicationTaskOwner final : public TaskOwner {};
    struct SystemEntry {
        std::type_index type;
        const void* key; ///< SystemKey of the type: found without comparing type names.
        std::unique_ptr<WorldSystem> system;
    };

    template <class S>
    static const void* SystemKey() noexcept {
        static constexpr char KEY = 0;
        return &KEY;
    }

    void RunSystems(FramePhase phase);

    std::uint64_t _serial;
    std::unique_ptr<detail::SceneRuntime> _runtime;
    std::vector<SystemEntry> _systems;
    std::vector<std::unique_ptr<DataAsset>> _assets;
    SceneManager _scenes;
    ApplicationTaskOwner _applicationTasks;
};

namespace detail {
/// Adds the engine's own systems (waits, tweens) to a new world.
void InstallCoreSystems(World& world);
} // namespace detail

} // namespace engine
