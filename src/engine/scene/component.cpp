/*
 * Turns changes to a component into calls on the current world's SceneRuntime, which runs the
 * callbacks. The base versions of the callbacks here do no work of their own: the frame ones ask
 * the runtime to skip them, the contact ones set a bit on the component's type. An override that
 * calls its base version therefore sends the same signal.
 */
#include <engine/scene/component.h>
#include <engine/scene/scene_runtime.h>
#include <engine/scene/world.h>

namespace engine {

Component::Component() = default;

Component::~Component() = default;

engine::Transform& Component::Transform() const noexcept {
    return _object->Transform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before creation or after destruction only the flag is kept, and no callback runs.
    if (!_created || _destroyed) return;
    detail::SceneRuntime& runtime = World::Current().Runtime();
    if (enabled) {
        // _enableCalled pairs the two callbacks: enabling under an inactive object runs nothing,
        // and disabling later then has nothing to undo.
        if (_object->ActiveInHierarchy() && !_destroyRequested && !_enableCalled) runtime.Enable(*this);
    } else if (_enableCalled) {
        runtime.Disable(*this);
    }
}

CancellationToken Component::DestructionToken() {
    // The source is made on first request; one asked for after the cancellation is cancelled at
    // once, so late callers do not wait on it.
    if (!_destruction) {
        _destruction.emplace();
        if (_destructionCancelled) _destruction->Cancel();
    }
    return _destruction->Token();
}

std::string Component::LogName() const {
    return _object ? _object->Path() + " [" + EngineObject::LogName() + "]" : EngineObject::LogName();
}

void Component::OnPhysicsStep() {
    World::Current().Runtime().SkipCallback(*this, detail::Callback::PhysicsStep);
}
void Component::OnUpdate() {
    World::Current().Runtime().SkipCallback(*this, detail::Callback::Update);
}
void Component::OnLateUpdate() {
    World::Current().Runtime().SkipCallback(*this, detail::Callback::LateUpdate);
}

// The contact callbacks' base versions only note that the type leaves them alone;
// detail::ContactCallbacks (engine/physics) reads the bits.
void Component::OnTriggerEnter(Collider& /*other*/) {
    // The bit is shared by every component with this _type, not kept for this one alone.
    _type->skipsContacts |= detail::Bit(detail::ContactCallback::TriggerEnter);
}
void Component::OnTriggerStay(Collider& /*other*/) {
    _type->skipsContacts |= detail::Bit(detail::ContactCallback::TriggerStay);
}
void Component::OnTriggerExit(Collider& /*other*/) {
    _type->skipsContacts |= detail::Bit(detail::ContactCallback::TriggerExit);
}
void Component::OnCollisionEnter(const Collision& /*collision*/) {
    _type->skipsContacts |= detail::Bit(detail::ContactCallback::CollisionEnter);
}
void Component::OnCollisionStay(const Collision& /*collision*/) {
    _type->skipsContacts |= detail::Bit(detail::ContactCallback::CollisionStay);
}
void Component::OnCollisionExit(const Collision& /*collision*/) {
    _type->skipsContacts |= detail::Bit(detail::ContactCallback::CollisionExit);
}

void Destroy(Component& component) {
    World::Current().Runtime().RequestDestroy(component);
}

} // namespace engine
