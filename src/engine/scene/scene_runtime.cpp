#include <algorithm>
#include <exception>

#include <engine/core/log.h>
#include <engine/scene/scene_runtime.h>

namespace engine::detail {
namespace {

template <class Fn>
void Guarded(Component& component, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        Log::Exception(std::current_exception(), &component);
    }
}

} // namespace

bool SceneRuntime::Before(const Component* a, const Component* b) noexcept {
    if (a->_type->executionOrder != b->_type->executionOrder) {
        return a->_type->executionOrder < b->_type->executionOrder;
    }
    return a->_sequence < b->_sequence;
}

std::vector<Component*>& SceneRuntime::Scratch() {
    if (_scratchDepth == _scratch.size()) _scratch.push_back(std::make_unique<std::vector<Component*>>());
    std::vector<Component*>& scratch = *_scratch[_scratchDepth++];
    scratch.clear();
    return scratch;
}

void SceneRuntime::ReleaseScratch() {
    --_scratchDepth;
}

void SceneRuntime::CollectSubtree(SceneObject& root, std::vector<Component*>& out, bool activeOnly) {
    if (activeOnly && !root._activeInHierarchy) return;
    for (const auto& component : root._components) {
        if (!component->_destroyed) out.push_back(component.get());
    }
    for (const auto& child : root._children)
        CollectSubtree(*child, out, activeOnly);
}

bool SceneRuntime::Skips(const Component& component, Callback callback) noexcept {
    switch (callback) {
    case Callback::PhysicsStep:
        return component._type->skipsPhysicsStep;
    case Callback::Update:
        return component._type->skipsUpdate;
    case Callback::LateUpdate:
        return component._type->skipsLateUpdate;
    }
    return true;
}

void SceneRuntime::Create(Component& component) {
    component._created = true;
    for (Callback callback : {Callback::PhysicsStep, Callback::Update, Callback::LateUpdate}) {
        if (!Skips(component, callback)) {
            _lists[static_cast<int>(callback)].pending.push_back(
                {component._type->executionOrder, component._sequence, &component});
        }
    }
    Guarded(component, [&] {
        component.OnBeforeCreate();
        component.OnCreate();
    });
}

void SceneRuntime::Activate(std::span<SceneObject* const> roots) {
    std::vector<Component*>& due = Scratch();
    for (SceneObject* root : roots)
        CollectSubtree(*root, due, true);
    std::erase_if(due, [](const Component* c) { return c->_created && (!c->_enabled || c->_enableCalled); });
    std::sort(due.begin(), due.end(), Before);
    for (Component* component : due) {
        if (!component) continue;
        // Earlier callbacks may have changed the scene since the list was made.
        if (!component->_object->_activeInHierarchy || component->_destroyRequested) continue;
        if (!component->_created) Create(*component);
        // A component that disables or destroys itself while being created gets no enable.
        if (component->_enabled && !component->_enableCalled && !component->_destroyRequested &&
            component->_object->_activeInHierarchy) {
            Enable(*component);
        }
    }
    ReleaseScratch();
}

void SceneRuntime::ActivateTogether(std::span<SceneObject* const> roots) {
    std::vector<SceneObject*> activated;
    for (SceneObject* root : roots) {
        if (root->_activeSelf || root->_destroyed) continue;
        root->_activeSelf = true;
        if (root->_parent && !root->_parent->_activeInHierarchy) continue;
        SceneObject::MarkActivity(*root, true);
        activated.push_back(root);
    }
    Activate(activated);
}

void SceneRuntime::Enable(Component& component) {
    component._enableCalled = true;
    if (!component._started && !component._startQueued) {
        component._startQueued = true;
        _pendingStarts.push_back(&component);
    }
    Guarded(component, [&] { component.OnEnable(); });
}

void SceneRuntime::Disable(Component& component) {
    component._enableCalled = false;
    Guarded(component, [&] { component.OnDisable(); });
}

void SceneRuntime::Deactivate(SceneObject& root) {
    std::vector<Component*>& all = Scratch();
    CollectSubtree(root, all, false);
    std::sort(all.begin(), all.end(), Before);
    for (Component* component : all) {
        if (component && component->_enableCalled && !component->_object->_activeInHierarchy)
            Disable(*component);
    }
    for (Component* component : all) {
        if (component && !component->_object->_activeInHierarchy) component->OwnedRoutines().UnwindAll();
    }
    ReleaseScratch();
}

void SceneRuntime::RunPendingStarts() {
    while (!_pendingStarts.empty()) {
        _startBatch.swap(_pendingStarts);
        std::sort(_startBatch.begin(), _startBatch.end(), Before);
        for (std::size_t i = 0; i < _startBatch.size(); ++i) {
            Component* component = _startBatch[i];
            if (!component) continue;
            component->_startQueued = false;
            if (component->_enableCalled && !component->_started && !component->_destroyRequested) {
                component->_started = true;
                Guarded(*component, [&] { component->OnStart(); });
            }
        }
        _startBatch.clear();
    }
}

void SceneRuntime::Run(Callback callback) {
    CallbackList& list = _lists[static_cast<int>(callback)];
    if (!list.pending.empty()) {
        std::sort(list.pending.begin(), list.pending.end(), [](const Entry& a, const Entry& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        list.scratch.clear();
        std::merge(list.entries.begin(), list.entries.end(), list.pending.begin(), list.pending.end(),
                   std::back_inserter(list.scratch), [](const Entry& a, const Entry& b) {
                       return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
                   });
        list.entries.swap(list.scratch);
        list.pending.clear();
    }
    // Components created during the pass wait in `pending` for the next one.
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        Component* component = list.entries[i].component;
        if (!component) continue;
        if (Skips(*component, callback)) {
            list.entries[i].component = nullptr;
            list.hasHoles = true;
            continue;
        }
        if (!component->_enableCalled) continue;
        Guarded(*component, [&] {
            switch (callback) {
            case Callback::PhysicsStep:
                component->OnPhysicsStep();
                break;
            case Callback::Update:
                component->OnUpdate();
                break;
            case Callback::LateUpdate:
                component->OnLateUpdate();
                break;
            }
        });
    }
    if (list.hasHoles) {
        std::erase_if(list.entries, [](const Entry& e) { return e.component == nullptr; });
        list.hasHoles = false;
    }
}

void SceneRuntime::SkipCallback(const Component& component, Callback callback) {
    switch (callback) {
    case Callback::PhysicsStep:
        component._type->skipsPhysicsStep = true;
        break;
    case Callback::Update:
        component._type->skipsUpdate = true;
        break;
    case Callback::LateUpdate:
        component._type->skipsLateUpdate = true;
        break;
    }
}

void SceneRuntime::RequestDestroy(SceneObject& object) {
    if (object._destroyRequested) return;
    object._destroyRequested = true;
    _destroyQueue.push_back(object.Id());
}

void SceneRuntime::RequestDestroy(Component& component) {
    if (component._destroyRequested) return;
    component._destroyRequested = true;
    _destroyQueue.push_back(component.Id());
}

void SceneRuntime::ProcessDestroyQueue() {
    while (!_destroyQueue.empty()) {
        _destroyBatch.swap(_destroyQueue);
        _doomedRoots.clear();
        _doomedLoose.clear();
        for (ObjectId id : _destroyBatch) {
            EngineObject* target = ObjectRegistry::Find(id);
            if (auto* object = dynamic_cast<SceneObject*>(target)) {
                bool ancestorGoes = false;
                for (SceneObject* up = object->_parent; up; up = up->_parent)
                    ancestorGoes |= up->_destroyRequested;
                if (!ancestorGoes && !object->_destroyed) _doomedRoots.push_back(object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                bool objectGoes = false;
                for (SceneObject* up = component->_object; up; up = up->_parent)
                    objectGoes |= up->_destroyRequested;
                if (!objectGoes && !component->_destroyed) _doomedLoose.push_back(component);
            }
        }
        _destroyBatch.clear();
        DestroyTogether(nullptr);
    }
}

void SceneRuntime::DestroyScene(Scene& scene) {
    scene.OwnedTasks().UnwindAll();
    scene.OwnedRoutines().UnwindAll();
    ProcessDestroyQueue();
    _doomedRoots.clear();
    _doomedLoose.clear();
    DestroyTogether(&scene);
    ProcessDestroyQueue();
}

void SceneRuntime::CollectDoomed(Scene* scene) {
    if (scene) {
        for (const auto& root : scene->_roots) {
            if (std::find(_doomedRoots.begin(), _doomedRoots.end(), root.get()) == _doomedRoots.end()) {
                _doomedRoots.push_back(root.get());
            }
        }
    }
    _doomedObjects.clear();
    _doomedComponents.clear();
    auto collect = [&](auto& self, SceneObject& object) -> void {
        object._destroyRequested = true;
        _doomedObjects.push_back(&object);
        for (const auto& component : object._components)
            _doomedComponents.push_back(component.get());
        for (const auto& child : object._children)
            self(self, *child);
    };
    for (SceneObject* root : _doomedRoots)
        collect(collect, *root);
    for (Component* component : _doomedLoose)
        _doomedComponents.push_back(component);
    for (Component* component : _doomedComponents)
        component->_destroyRequested = true;
    std::sort(_doomedComponents.begin(), _doomedComponents.end(), Before);
}

void SceneRuntime::DestroyTogether(Scene* scene) {
    if (_doomedRoots.empty() && _doomedLoose.empty() && (!scene || scene->_roots.empty())) return;

    // Every disable, then every destroy, before any reference dies. The callbacks may make
    // objects under the dying ones (or, while a scene unloads, new roots of it): those go too,
    // so the walk repeats until a pass finds nothing new.
    for (bool changed = true; changed;) {
        changed = false;
        CollectDoomed(scene);
        for (Component* component : _doomedComponents) {
            if (component->_enableCalled) {
                Disable(*component);
                changed = true;
            }
        }
        for (Component* component : _doomedComponents) {
            if (component->_destroyCallbacksDone) continue;
            component->_destroyCallbacksDone = true;
            changed = true;
            component->_destructionCancelled = true;
            if (component->_destruction) component->_destruction->Cancel();
            component->OwnedRoutines().UnwindAll();
            component->OwnedTasks().UnwindAll();
            if (component->_created) Guarded(*component, [&] { component->OnDestroy(); });
        }
        // Coroutines started on any of them by a later destroy callback end here, while all are readable.
        for (Component* component : _doomedComponents) {
            if (!component->OwnedRoutines().IsEmpty() || !component->OwnedTasks().IsEmpty()) {
                component->OwnedRoutines().UnwindAll();
                component->OwnedTasks().UnwindAll();
                changed = true;
            }
        }
    }

    for (Component* component : _doomedComponents) {
        component->_destroyed = true;
        ObjectRegistry::Retire(*component);
    }
    for (SceneObject* object : _doomedObjects) {
        object->_destroyed = true;
        ObjectRegistry::Retire(*object);
    }
    ForgetDestroyed();

    // Now the memory goes.
    for (Component* component : _doomedLoose) {
        SceneObject& object = *component->_object;
        const auto at = std::find_if(object._components.begin(), object._components.end(),
                                     [&](const auto& owned) { return owned.get() == component; });
        if (at == object._components.end()) continue;
        object._componentTypes.erase(object._componentTypes.begin() + (at - object._components.begin()));
        object._components.erase(at);
    }
    for (SceneObject* root : _doomedRoots) {
        auto& siblings = root->_parent ? root->_parent->_children : root->_scene->_roots;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& owned) { return owned.get() == root; });
        if (it != siblings.end()) {
            std::unique_ptr<SceneObject> doomed = std::move(*it);
            siblings.erase(it);
            SceneObject::DescendantsChanged(root->_parent);
            if (root->_parent) root->_parent->_transform.Invalidate();
        }
    }
    _doomedRoots.clear();
    _doomedLoose.clear();
    _doomedObjects.clear();
    _doomedComponents.clear();
}

void SceneRuntime::ForgetDestroyed() {
    for (CallbackList& list : _lists) {
        for (std::vector<Entry>* entries : {&list.entries, &list.pending}) {
            std::erase_if(*entries, [](const Entry& e) { return e.component && e.component->_destroyed; });
        }
    }
    std::erase_if(_pendingStarts, [](const Component* c) { return c->_destroyed; });
    for (Component*& component : _startBatch) {
        if (component && component->_destroyed) component = nullptr;
    }
    for (std::size_t depth = 0; depth < _scratchDepth; ++depth) {
        for (Component*& component : *_scratch[depth]) {
            if (component && component->_destroyed) component = nullptr;
        }
    }
}

void SceneRuntime::Broadcast(Scene& scene, Notice notice) {
    std::vector<Component*>& all = Scratch();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        CollectSubtree(scene.Root(i), all, true);
    std::sort(all.begin(), all.end(), Before);
    for (Component* component : all) {
        if (!component || !component->_enableCalled || component->_destroyRequested) continue;
        Guarded(*component, [&] {
            switch (notice) {
            case Notice::Pause:
                component->OnApplicationPause(true);
                break;
            case Notice::Resume:
                component->OnApplicationPause(false);
                break;
            case Notice::FocusGained:
                component->OnApplicationFocus(true);
                break;
            case Notice::FocusLost:
                component->OnApplicationFocus(false);
                break;
            case Notice::Quit:
                component->OnApplicationQuit();
                break;
            }
        });
    }
    ReleaseScratch();
}

} // namespace engine::detail
