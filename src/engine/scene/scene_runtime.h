// The engine's bookkeeping behind scene objects and components: the callback
// lists, the starts that are due, activation and deferred destruction. Game code
// never includes this.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <engine/scene/component.h>
#include <engine/scene/scene.h>
#include <engine/scene/scene_object.h>

namespace engine::detail {

enum class Callback : std::uint8_t { PhysicsStep, Update, LateUpdate };

class SceneRuntime {
public:
    std::uint64_t NextSequence() noexcept { return ++_sequence; }

    /// Runs create and enable for what became active under these roots, in
    /// execution order, then authored order.
    void Activate(std::span<SceneObject* const> roots);
    /// Sets the own flag of these inactive roots (of distinct subtrees) and activates them as one:
    /// every subtree is marked active before any create or enable runs. Used to start a scene's
    /// roots together.
    void ActivateTogether(std::span<SceneObject* const> roots);
    /// Runs disable for what was enabled under the root (already marked inactive).
    void Deactivate(SceneObject& root);
    void Enable(Component& component);
    void Disable(Component& component);

    void RequestDestroy(SceneObject& object);
    void RequestDestroy(Component& component);
    /// Destroys what was asked for, including what the destroy callbacks ask for.
    void ProcessDestroyQueue();
    /// Destroys a whole scene now, as one subtree.
    void DestroyScene(Scene& scene);

    void RunPendingStarts();
    void Run(Callback callback);
    /// Called by the base version of a per-frame callback: the type does not override it.
    void SkipCallback(const Component& component, Callback callback);

    /// Lists an object whose watched transform (Transform::Watch) or layer changed.
    void NoteChanged(ObjectId object) { _changed.push_back(object); }
    /// Hands each listed object that still lives to `visit`, once, and empties the list. Each
    /// one's pose is brought up to date first, so that its next change, or one above it, lists it
    /// again.
    template <class Visit>
    void TakeChanged(Visit&& visit) {
        _taken.clear();
        _taken.swap(_changed);
        for (const ObjectId id : _taken) {
            SceneObject* object = Resolve<SceneObject>(id);
            if (!object || !object->_transform._listed) continue;
            object->_transform._listed = false;
            object->_transform.WorldPose();
            visit(*object);
        }
    }

    enum class Notice : std::uint8_t { Pause, Resume, FocusGained, FocusLost, Quit };
    /// Tells every enabled component of the scene about the application.
    void Broadcast(Scene& scene, Notice notice);

private:
    struct Entry {
        int order = 0;
        std::uint64_t sequence = 0;
        Component* component = nullptr;
    };
    struct CallbackList {
        std::vector<Entry> entries;
        std::vector<Entry> pending;
        std::vector<Entry> scratch;
        bool hasHoles = false;
    };

    static bool Before(const Component* a, const Component* b) noexcept;
    void Create(Component& component);
    void CollectSubtree(SceneObject& root, std::vector<Component*>& out, bool activeOnly);
    std::vector<Component*>& Scratch();
    void ReleaseScratch();
    /// Destroys the roots' subtrees and the loose components as one: every disable, then
    /// every destroy, then every reference dies, then the memory goes. Objects made or moved
    /// under a root by those callbacks go with it; with a scene, so do new roots of it.
    void DestroyTogether(Scene* scene);
    void CollectDoomed(Scene* scene);
    void ForgetDestroyed();
    static bool Skips(const Component& component, Callback callback) noexcept;

    std::uint64_t _sequence = 0;
    CallbackList _lists[3];
    std::vector<Component*> _pendingStarts;
    std::vector<Component*> _startBatch;
    /// One list per nesting level of activation; each level keeps its address while deeper ones are added.
    std::vector<std::unique_ptr<std::vector<Component*>>> _scratch;
    std::size_t _scratchDepth = 0;
    std::vector<ObjectId> _destroyQueue;
    std::vector<ObjectId> _destroyBatch;
    // Reused by every destruction, so that a warm game allocates nothing for it.
    std::vector<SceneObject*> _doomedRoots;
    std::vector<Component*> _doomedLoose;
    std::vector<Component*> _doomedComponents;
    std::vector<SceneObject*> _doomedObjects;
    std::vector<Component*> _newcomers;
    std::vector<ObjectId> _changed; ///< See NoteChanged; filled between takes.
    std::vector<ObjectId> _taken;
};

} // namespace engine::detail
