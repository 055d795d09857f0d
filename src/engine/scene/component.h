// Component: behaviour attached to a scene object. The engine calls it when it
// is created, enabled, started, stepped each physics step and each frame,
// touched by triggers and collisions, disabled and destroyed. Only components
// that override a per-frame or contact callback are visited for it.
//
// A type runs before others when it declares a lower
//     static constexpr int EXECUTION_ORDER = -100;
// (the default is 0); equal orders run in authored order: the order in which
// components were attached, which for content is depth first, parents first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <engine/core/engine_object.h>
#include <engine/core/ref.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task_owner.h>

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

namespace detail {
struct ComponentType;
class SceneRuntime;
struct ContactCallbacks;
} // namespace detail

class Component : public EngineObject, public TaskOwner {
public:
    ~Component() override;

    SceneObject& Object() const noexcept { return *_object; }
    engine::Transform& Transform() const noexcept;

    /// The component's own flag.
    bool Enabled() const noexcept { return _enabled; }
    /// Writing an unchanged flag calls nothing.
    void SetEnabled(bool enabled);
    /// Enabled, created, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const noexcept { return _enableCalled; }

    /// Cancelled when the component is destroyed, before its destroy callback.
    CancellationToken DestructionToken();

    std::string LogName() const override;

    /// Searches on the component's own object and around it; see SceneObject.
    template <class T>
    T* GetComponent() const;

protected:
    Component();

    /// For engine base classes (scene singletons): runs just before OnCreate.
    virtual void OnBeforeCreate() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    // Contacts (engine/physics/collider.h): raised after the physics step that began, kept or
    // ended them, or at once when a side is disabled or destroyed. They reach every component of
    // the collider's object and of its body's object, disabled ones too.
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnCollisionStay(const Collision& collision);
    virtual void OnCollisionExit(const Collision& collision);
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class detail::SceneRuntime;
    friend struct detail::ContactCallbacks;

    SceneObject* _object = nullptr;
    const detail::ComponentType* _type = nullptr;
    std::uint64_t _sequence = 0; ///< Authored order: depth first, parents before children.
    std::optional<CancellationTokenSource> _destruction;
    bool _enabled = true;
    bool _created = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyRequested = false;
    bool _destructionCancelled = false;
    bool _destroyCallbacksDone = false;
    bool _destroyed = false;
};

} // namespace engine

#include <engine/scene/scene_object.h>
