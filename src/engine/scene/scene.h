// Scenes by index. One scene is loaded at a time: a load destroys the old scene
// (as one subtree) before the new one is built. An asynchronous load can be held
// at progress 0.9 until its activation is allowed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <engine/scene/scene_object.h>
#include <engine/tasks/task_owner.h>

namespace engine {

class Scene final : public TaskOwner {
public:
    Scene(int index, std::string name)
        : _index(index)
        , _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    int Index() const noexcept { return _index; }
    const std::string& Name() const noexcept { return _name; }

    std::size_t RootCount() const noexcept { return _roots.size(); }
    SceneObject& Root(std::size_t index) const { return *_roots.at(index); }
    SceneObject* FindRoot(std::string_view name) const;

    /// The first component of type T in the scene, depth first.
    template <class T>
    T* FindComponent(Include include = Include::ActiveOnly) const {
        for (const auto& root : _roots) {
            if (T* found = root->GetComponentInChildren<T>(include)) return found;
        }
        return nullptr;
    }
    template <class T>
    void FindComponents(std::vector<T*>& results, Include include = Include::ActiveOnly) const {
        for (const auto& root : _roots)
            root->GetComponentsInChildren<T>(results, include);
    }

private:
    friend class SceneObject;
    friend class detail::SceneRuntime;
    friend class SceneManager;

    int _index;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

/// The progress of an asynchronous scene load.
class AsyncOperation {
public:
    /// 0 to 0.9 while loading; 0.9 while held; 1 when done.
    float Progress() const noexcept { return _progress; }
    bool IsDone() const noexcept { return _done; }
    bool AllowSceneActivation() const noexcept { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) noexcept { _allowActivation = allow; }

private:
    friend class SceneManager;
    float _progress = 0.f;
    bool _done = false;
    bool _allowActivation = true;
    bool _prepared = false;
    int _index = 0;
};

/// Builds a scene's objects. Content supplies one for every scene file.
using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    void Register(int index, std::string name, SceneBuilder builder);
    std::size_t SceneCount() const noexcept { return _entries.size(); }
    /// The name a scene was registered under; raises ArgumentOutOfRangeError for an unknown index.
    const std::string& SceneName(int index) const { return EntryAt(index).name; }

    /// The loaded scene; before any load, an empty one so that objects always have a home.
    Scene& ActiveScene();

    /// Replaces the active scene at the end of this frame.
    void LoadScene(int index);
    /// Replaces the active scene once loaded and allowed; progress shows on the operation.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);

private:
    // The frame loop's side: loads happen between frames, never inside a task or a callback.
    friend class World;
    void ProcessLoads();
    void UnloadActiveScene();

    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    const Entry& EntryAt(int index) const;
    void Activate(int index);

    std::vector<Entry> _entries;
    std::unique_ptr<Scene> _active;
    std::vector<std::shared_ptr<AsyncOperation>> _loads;
};

} // namespace engine
