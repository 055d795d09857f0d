/*
 * Owns the running game and drives its frame. The constructor publishes the world before
 * installing systems, Tick interleaves due starts, component callbacks and system phases, and the
 * destructor takes everything down in stages while the world can still be found through Current.
 * Errors thrown by system phases and by asset enable and disable callbacks are logged, so one
 * failure does not stop the rest.
 */
#include <engine/core/log.h>
#include <engine/core/static_state.h>
#include <engine/core/time.h>
#include <engine/scene/scene_runtime.h>
#include <engine/scene/world.h>

namespace engine {
namespace {

World* s_current = nullptr;
// Process-wide, never reset: a serial tells worlds apart across their lifetimes.
std::uint64_t s_worlds = 0;

} // namespace

World::World()
    : _serial(++s_worlds)
    , _runtime(std::make_unique<detail::SceneRuntime>()) {
    if (s_current) throw InvalidOperationError("Only one world exists at a time.");
    s_current = this;
    detail::InstallCoreSystems(*this);
}

World::~World() {
    // Scenes go first, while the data assets and systems are still alive; the queue then takes
    // what is still waiting to be destroyed.
    _scenes.UnloadActiveScene();
    _runtime->ProcessDestroyQueue();
    // Data assets were enabled first and are disabled last, newest first.
    for (auto it = _assets.rbegin(); it != _assets.rend(); ++it) {
        DataAsset& asset = **it;
        if (asset._enabled) {
            // Cleared before the callback, so a throwing OnDisable still leaves the asset
            // disabled.
            asset._enabled = false;
            try {
                asset.OnDisable();
            } catch (...) {
                Log::Exception(std::current_exception(), &asset);
            }
        }
    }
    // Tasks unwind after the disable pass and before the first asset is freed, so their cleanup
    // can still reach other assets.
    for (auto it = _assets.rbegin(); it != _assets.rend(); ++it) {
        (*it)->OwnedRoutines().UnwindAll();
        (*it)->OwnedTasks().UnwindAll();
    }
    _applicationTasks.OwnedRoutines().UnwindAll();
    _applicationTasks.OwnedTasks().UnwindAll();
    // Each asset reads as gone before its destructor runs, as a scene object does: nothing
    // reaches one whose members are already being torn down.
    for (std::unique_ptr<DataAsset>& asset : _assets) {
        ObjectRegistry::Retire(*asset);
        asset.reset();
    }
    _assets.clear();
    // Every system is told while all of them still exist; then they go newest first, an order that
    // clear() does not promise.
    for (auto& entry : _systems)
        entry.system->OnWorldEnding();
    while (!_systems.empty())
        _systems.pop_back();
    _runtime.reset();
    StaticResettable::ResetAll();
    s_current = nullptr;
}

World& World::Current() {
    if (!s_current) throw InvalidOperationError("No world is running.");
    return *s_current;
}

World* World::TryCurrent() noexcept {
    return s_current;
}

void World::AdoptDataAsset(std::unique_ptr<DataAsset> asset) {
    if (!asset) throw ArgumentNullError("asset");
    // Taken before the move; it stays valid even if OnEnable adds assets and the vector
    // reallocates, since only the pointers move.
    DataAsset& added = *asset;
    _assets.push_back(std::move(asset));
    added._enabled = true;
    try {
        added.OnEnable();
    } catch (...) {
        Log::Exception(std::current_exception(), &added);
    }
}

void World::RunSystems(FramePhase phase) {
    // Indexed, with the size read again each time, so a system added during a phase still runs in
    // it.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        try {
            _systems[i].system->RunPhase(phase);
        } catch (...) {
            Log::Exception(std::current_exception(), "engine system");
        }
    }
}

void World::RunPendingStarts() {
    _runtime->RunPendingStarts();
}

void World::Tick(double realSeconds) {
    Time::detail::BeginFrame(realSeconds);
    RunSystems(FramePhase::FrameStart);

    const int steps = Time::detail::PendingPhysicsSteps();
    for (int step = 0; step < steps; ++step) {
        Time::detail::BeginPhysicsStep();
        RunPendingStarts();
        _runtime->Run(detail::Callback::PhysicsStep);
        RunSystems(FramePhase::PhysicsStep);
        RunSystems(FramePhase::PhysicsSimulate);
        Time::detail::EndPhysicsStep();
    }

    RunPendingStarts();
    RunSystems(FramePhase::Update);
    // Components that the systems just made due get their start before the update callbacks run.
    RunPendingStarts();
    _runtime->Run(detail::Callback::Update);

    RunPendingStarts();
    RunSystems(FramePhase::BeforeLateUpdate);
    RunPendingStarts();
    _runtime->Run(detail::Callback::LateUpdate);
    RunPendingStarts();
    RunSystems(FramePhase::AfterLateUpdate);

    RunSystems(FramePhase::Render);
    RunPendingStarts();
    RunSystems(FramePhase::EndOfFrame);

    _runtime->ProcessDestroyQueue();
    // Loads wait until the frame's destruction is done; the second pass takes what was asked for
    // during them, instead of leaving it for the next frame.
    _scenes.ProcessLoads();
    _runtime->ProcessDestroyQueue();
}

void World::NotifyApplicationPause(bool paused) {
    _runtime->Broadcast(_scenes.ActiveScene(),
                        paused ? detail::SceneRuntime::Notice::Pause : detail::SceneRuntime::Notice::Resume);
}

void World::NotifyApplicationFocus(bool focused) {
    _runtime->Broadcast(_scenes.ActiveScene(), focused ? detail::SceneRuntime::Notice::FocusGained
                                                       : detail::SceneRuntime::Notice::FocusLost);
}

void World::NotifyApplicationQuit() {
    _runtime->Broadcast(_scenes.ActiveScene(), detail::SceneRuntime::Notice::Quit);
}

} // namespace engine
