/*
 * Keeps the registered scene builders and swaps the active scene. LoadScene and LoadSceneAsync
 * only queue an operation; ProcessLoads later takes the queue in order, and Activate destroys the
 * old scene before building the new one.
 */
#include <engine/core/log.h>
#include <engine/scene/scene.h>
#include <engine/scene/scene_runtime.h>
#include <engine/scene/world.h>

namespace engine {

Scene::~Scene() = default;

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : _roots) {
        if (root->Name() == name && !root->IsDestroyRequested()) return root.get();
    }
    return nullptr;
}

void SceneManager::Register(int index, std::string name, SceneBuilder builder) {
    if (index < 0) throw ArgumentOutOfRangeError("Scene indices start at 0.");
    // Registering index 3 first leaves 0 to 2 as entries without a builder, which EntryAt refuses
    // like unknown indices.
    if (static_cast<std::size_t>(index) >= _entries.size())
        _entries.resize(static_cast<std::size_t>(index) + 1);
    _entries[static_cast<std::size_t>(index)] = {std::move(name), std::move(builder)};
}

const SceneManager::Entry& SceneManager::EntryAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _entries.size() ||
        !_entries[static_cast<std::size_t>(index)].builder) {
        throw ArgumentOutOfRangeError("No scene is registered under index " + std::to_string(index) + ".");
    }
    return _entries[static_cast<std::size_t>(index)];
}

Scene& SceneManager::ActiveScene() {
    if (!_active) _active = std::make_unique<Scene>(-1, "Untitled");
    return *_active;
}

void SceneManager::LoadScene(int index) {
    // Looked up only for its throw, so a bad index fails at the caller and not later in
    // ProcessLoads.
    EntryAt(index);
    auto operation = std::make_shared<AsyncOperation>();
    operation->_index = index;
    _loads.push_back(std::move(operation));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    EntryAt(index);
    auto operation = std::make_shared<AsyncOperation>();
    operation->_index = index;
    _loads.push_back(operation);
    return operation;
}

void SceneManager::ProcessLoads() {
    // Loads asked for by the scene being built wait for the next frame.
    for (std::size_t due = _loads.size(); due > 0 && !_loads.empty(); --due) {
        const std::shared_ptr<AsyncOperation> operation = _loads.front();
        if (!operation->_prepared) {
            // Loading is the reading of the scene's content, done when it is built; what is left
            // is to say how far it got: held loads stop at 0.9.
            operation->_prepared = true;
            operation->_progress = 0.9f;
        }
        // A held load also holds those queued behind it, which keeps loads in the order they were
        // asked for.
        if (!operation->_allowActivation) return;
        // Taken off the queue before activation, since the builder may queue more loads; the local
        // pointer keeps the operation alive.
        _loads.erase(_loads.begin());
        Activate(operation->_index);
        operation->_progress = 1.f;
        operation->_done = true;
    }
}

void SceneManager::Activate(int index) {
    const Entry entry = EntryAt(index); // a copy: the old scene's callbacks may register scenes
    UnloadActiveScene();
    _active = std::make_unique<Scene>(index, entry.name);
    try {
        // A builder that throws is logged, and what it had built stays as the active scene; the
        // operation still ends as done.
        entry.builder(*_active);
    } catch (...) {
        Log::Exception(std::current_exception(), "loading scene " + entry.name);
    }
}

void SceneManager::UnloadActiveScene() {
    if (!_active) return;
    // _active is reset only afterwards, so callbacks run by the destruction that ask for
    // ActiveScene() get the old scene, not a new "Untitled" one.
    World::Current().Runtime().DestroyScene(*_active);
    _active.reset();
}

} // namespace engine
