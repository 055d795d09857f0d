// SceneObject: a node of the scene with a transform, children and components.
//
// Its own active flag, its activity in the hierarchy and each component's
// enabled flag are three things. Activating is synchronous and re-entrant: the
// whole subtree is marked active, then the create and enable callbacks run
// inside the call. Destruction is deferred to the end of the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <engine/core/engine_object.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/scene/transform.h>

namespace engine {

class Scene;

namespace detail {

/// The contact callbacks of Component, one bit each in ComponentType::skipsContacts.
enum class ContactCallback : std::uint8_t {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit
};

constexpr std::uint8_t Bit(ContactCallback callback) noexcept {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(callback));
}

/// A dense number for each component type, in the order the types are first met.
std::uint32_t NextComponentTypeIndex() noexcept;

/// What the engine knows of a component type.
struct ComponentType {
    std::type_index type;
    int executionOrder = 0;
    /// Indexes what lookups by type have learned of this type (CastComponent).
    std::uint32_t index = NextComponentTypeIndex();
    // Learned when the base version of a per-frame callback first runs.
    mutable bool skipsPhysicsStep = false;
    mutable bool skipsUpdate = false;
    mutable bool skipsLateUpdate = false;
    /// The Bit of each contact callback that the type leaves alone.
    mutable std::uint8_t skipsContacts = 0;
};

template <class T>
concept HasExecutionOrder = requires { T::EXECUTION_ORDER; };

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type{typeid(T), [] {
                                        if constexpr (HasExecutionOrder<T>) {
                                            return static_cast<int>(T::EXECUTION_ORDER);
                                        } else {
                                            return 0;
                                        }
                                    }()};
    return type;
}

class SceneRuntime;

/// For a lookup by type T: whether each component type (by its index) is a T, learned the
/// first time a component of that type is asked. Kept for the life of the program, since types
/// are the same in every world.
enum class TypeMatch : std::uint8_t { Unknown, Yes, No };

template <class T>
inline std::vector<TypeMatch> MATCHES_OF;

template <class T>
[[gnu::noinline]] bool LearnType(const Component& component, const ComponentType& type) {
    std::vector<TypeMatch>& matches = MATCHES_OF<T>;
    if (type.index >= matches.size()) matches.resize(type.index + 1, TypeMatch::Unknown);
    const bool match = dynamic_cast<const T*>(&component) != nullptr;
    matches[type.index] = match ? TypeMatch::Yes : TypeMatch::No;
    return match;
}

/// Whether `component`, of the concrete type `type`, is a T. The component is read only the
/// first time its type is asked about.
template <class T>
bool IsOfType(const Component& component, const ComponentType& type) {
    const std::vector<TypeMatch>& matches = MATCHES_OF<std::remove_cv_t<T>>;
    if (type.index < matches.size() && matches[type.index] != TypeMatch::Unknown)
        return matches[type.index] == TypeMatch::Yes;
    return LearnType<std::remove_cv_t<T>>(component, type);
}

} // namespace detail

enum class Include : std::uint8_t { ActiveOnly, Inactive };

class SceneObject final : public EngineObject {
public:
    /// A new empty, active object: a root of the active scene, or a child of `parent`.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    ~SceneObject() override;

    engine::Transform& Transform() noexcept { return _transform; }
    const engine::Transform& Transform() const noexcept { return _transform; }

    // Activity.
    bool ActiveSelf() const noexcept { return _activeSelf; }
    bool ActiveInHierarchy() const noexcept { return _activeInHierarchy; }
    void SetActive(bool active);

    /// One of 32 physics and rendering layers.
    int Layer() const noexcept { return _layer; }
    void SetLayer(int layer);

    // Hierarchy.
    SceneObject* Parent() const noexcept { return _parent; }
    std::size_t ChildCount() const noexcept { return _children.size(); }
    SceneObject& Child(std::size_t index) const { return *_children.at(index); }
    /// Moves under `parent` (none: a root of the scene), keeping the world pose or the local one.
    /// An object under destruction cannot move (InvalidOperationError); a live one moved under
    /// a dying parent goes with it.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject& ancestor) const;
    /// The direct child with this name, or a path of names separated by '/'.
    SceneObject* FindChild(std::string_view path) const;
    SceneObject& Root();
    Scene* OwningScene() const noexcept { return _scene; }

    // Stamps from one counter for all objects, for caches of what hierarchy searches found.
    /// Grows whenever this object or one above it moves to another parent.
    std::uint64_t ParentageVersion() const noexcept { return _parentageVersion; }
    /// Grows whenever an object joins or leaves the objects below this one: made there, moved
    /// in or out, or destroyed.
    std::uint64_t DescendantsVersion() const noexcept { return _descendantsVersion; }

    // Components.
    /// Adds a component. On an object that is active in the hierarchy it is
    /// created and enabled inside the call; otherwise at the first activation.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component), detail::ComponentTypeOf<T>());
        return result;
    }

    std::size_t ComponentCount() const noexcept { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components.at(index); }

    /// The component as a T (a class or an interface), or nullptr; asks the language's type
    /// information only once for each type of component.
    template <class T>
    static T* Cast(Component& component) {
        if (!detail::IsOfType<T>(component, *component._type)) return nullptr;
        return Convert<T>(component);
    }
    template <class T>
    static const T* Cast(const Component& component) {
        return Cast<const T>(const_cast<Component&>(component));
    }

    /// The first component of type T (a class or an interface) on this object.
    template <class T>
    T* GetComponent() const {
        // The types sit beside the components, so that a search touches only those that match.
        for (std::size_t i = 0; i < _componentTypes.size(); ++i) {
            Component& component = *_components[i];
            if (!detail::IsOfType<T>(component, *_componentTypes[i]) || component._destroyed) continue;
            return Convert<T>(component);
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& results) const {
        for (std::size_t i = 0; i < _componentTypes.size(); ++i) {
            Component& component = *_components[i];
            if (!detail::IsOfType<T>(component, *_componentTypes[i]) || component._destroyed) continue;
            results.push_back(Convert<T>(component));
        }
    }
    /// This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
        if (include == Include::ActiveOnly && !_activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(include)) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& results, Include include = Include::ActiveOnly) const {
        if (include == Include::ActiveOnly && !_activeInHierarchy) return;
        GetComponents<T>(results);
        for (const auto& child : _children)
            child->GetComponentsInChildren<T>(results, include);
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(Include include = Include::ActiveOnly) const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (include == Include::ActiveOnly && !object->_activeInHierarchy) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    bool IsDestroyRequested() const noexcept { return _destroyRequested; }
    std::string LogName() const override;
    /// The names from the root down, separated by '/'.
    std::string Path() const;

private:
    friend class detail::SceneRuntime;
    friend class Scene;
    friend class engine::Transform;

    SceneObject(std::string name, Scene* scene);

    /// A component known to be a T.
    template <class T>
    static T* Convert(Component& component) {
        if constexpr (requires(Component* c) { static_cast<T*>(c); }) {
            return static_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    void Attach(std::unique_ptr<Component> component, const detail::ComponentType& type);
    static void MarkActivity(SceneObject& object, bool parentActive);
    /// Marks this subtree's activity under a parent of this activity, then runs the
    /// create and enable, or disable, callbacks of what changed.
    void ChangeActivity(bool parentActive);
    /// Gives the subtree its new scene and a new parentage.
    static void Adopt(SceneObject& object, Scene* scene, std::uint64_t parentage);
    /// Stamps the ancestors from `parent` up: the objects below them changed.
    static void DescendantsChanged(SceneObject* parent) noexcept;

    engine::Transform _transform{*this};
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<const detail::ComponentType*> _componentTypes; ///< Beside each component, its type.
    std::uint64_t _parentageVersion;
    std::uint64_t _descendantsVersion;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    bool _destroyed = false;
};

/// Asks for the object (with its subtree) or the component to be destroyed at
/// the end of the frame. Asking twice is harmless.
void Destroy(SceneObject& object);
void Destroy(Component& component);

template <class T>
    requires std::is_base_of_v<EngineObject, T>
void Destroy(const Ref<T>& ref) {
    if (T* target = ref.TryGet()) Destroy(*target);
}

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

} // namespace engine
