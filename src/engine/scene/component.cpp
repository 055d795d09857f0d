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
    if (!_created || _destroyed) return;
    detail::SceneRuntime& runtime = World::Current().Runtime();
    if (enabled) {
        if (_object->ActiveInHierarchy() && !_destroyRequested && !_enableCalled) runtime.Enable(*this);
    } else if (_enableCalled) {
        runtime.Disable(*this);
    }
}

CancellationToken Component::DestructionToken() {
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

void Destroy(Component& component) {
    World::Current().Runtime().RequestDestroy(component);
}

} // namespace engine
