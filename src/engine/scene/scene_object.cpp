#include <algorithm>

#include <engine/scene/scene_object.h>
#include <engine/scene/scene_runtime.h>
#include <engine/scene/world.h>

namespace engine {

std::uint32_t detail::NextComponentTypeIndex() noexcept {
    static std::uint32_t next = 0;
    return next++;
}

namespace {

/// The stamps of ParentageVersion and DescendantsVersion; never 0.
std::uint64_t NextHierarchyStamp() noexcept {
    static std::uint64_t counter = 0;
    return ++counter;
}

} // namespace

void SceneObject::MarkActivity(SceneObject& object, bool parentActive) {
    object._activeInHierarchy = parentActive && object._activeSelf;
    for (const auto& child : object._children)
        MarkActivity(*child, object._activeInHierarchy);
}

void SceneObject::Adopt(SceneObject& object, Scene* scene, std::uint64_t parentage) {
    object._scene = scene;
    object._parentageVersion = parentage;
    for (const auto& child : object._children)
        Adopt(*child, scene, parentage);
}

void SceneObject::DescendantsChanged(SceneObject* parent) noexcept {
    const std::uint64_t stamp = NextHierarchyStamp();
    for (SceneObject* at = parent; at; at = at->_parent)
        at->_descendantsVersion = stamp;
}

SceneObject::SceneObject(std::string name, Scene* scene)
    : EngineObject(std::move(name))
    , _scene(scene)
    , _parentageVersion(NextHierarchyStamp())
    , _descendantsVersion(_parentageVersion) {}

SceneObject::~SceneObject() {
    // Children and components go before the transform they refer to.
    _children.clear();
    _componentTypes.clear();
    _components.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    Scene* scene = parent ? parent->_scene : &World::Current().Scenes().ActiveScene();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), scene));
    SceneObject& result = *object;
    if (parent) {
        result._parent = parent;
        result._activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(object));
        DescendantsChanged(parent);
    } else {
        scene->_roots.push_back(std::move(object));
    }
    return result;
}

void SceneObject::Attach(std::unique_ptr<Component> component, const detail::ComponentType& type) {
    detail::SceneRuntime& runtime = World::Current().Runtime();
    component->_object = this;
    component->_type = &type;
    component->_sequence = runtime.NextSequence();
    _components.push_back(std::move(component));
    _componentTypes.push_back(&type);
    if (_activeInHierarchy && !_destroyRequested) {
        SceneObject* self = this;
        runtime.Activate(std::span<SceneObject* const>(&self, 1));
    }
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    _activeSelf = active;
    const bool parentActive = !_parent || _parent->_activeInHierarchy;
    if (parentActive) ChangeActivity(parentActive);
}

void SceneObject::ChangeActivity(bool parentActive) {
    // Mark the whole subtree first, then run the callbacks.
    MarkActivity(*this, parentActive);
    detail::SceneRuntime& runtime = World::Current().Runtime();
    if (_activeInHierarchy) {
        SceneObject* self = this;
        runtime.Activate(std::span<SceneObject* const>(&self, 1));
    } else {
        runtime.Deactivate(*this);
    }
}

void SceneObject::SetLayer(int layer) {
    layer = std::clamp(layer, 0, 31);
    if (layer == _layer) return;
    _layer = layer;
    // Physics keeps colliders in trees by layer.
    if (_transform._watchers != 0) _transform.NoteChange();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
    if (_destroyRequested) throw InvalidOperationError("An object that is being destroyed cannot move.");
    const bool wasActive = _activeInHierarchy;
    const Vector3 position = _transform.Position();
    const Quaternion rotation = _transform.Rotation();
    const Vector3 scale = _transform.LossyScale();

    auto& from = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& owned) { return owned.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    DescendantsChanged(_parent);

    Scene* scene = parent ? parent->_scene : _scene;
    _parent = parent;
    (parent ? parent->_children : scene->_roots).push_back(std::move(self));
    DescendantsChanged(parent);
    Adopt(*this, scene, NextHierarchyStamp());
    _transform.Invalidate();

    if (keepWorldPose) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        const Vector3 parentScale = parent ? parent->Transform().LossyScale() : Vector3(1.f);
        auto divide = [](float s, float p) { return p == 0.f ? s : s / p; };
        _transform.SetLocalScale(
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }

    // Moving under an object of other activity changes this subtree's activity.
    const bool nowActive = _activeSelf && (!parent || parent->_activeInHierarchy);
    if (wasActive != nowActive) ChangeActivity(!parent || parent->_activeInHierarchy);
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const std::size_t current = SiblingIndex();
    index = std::min(index, siblings.size() - 1);
    if (index == current) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    SetSiblingIndex(siblings.size() - 1);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (object == &ancestor) return true;
    }
    return false;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->Name() == name && !child->_destroyed) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

SceneObject& SceneObject::Root() {
    SceneObject* object = this;
    while (object->_parent)
        object = object->_parent;
    return *object;
}

std::string SceneObject::LogName() const {
    return Path();
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + Name() : Name();
}

void Destroy(SceneObject& object) {
    World::Current().Runtime().RequestDestroy(object);
}

} // namespace engine
