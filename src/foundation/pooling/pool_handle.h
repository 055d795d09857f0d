// PoolHandle<T>: names one pool of a MultiPool, the pool of one template. A
// pooled element keeps the handle of the pool it came from and goes back
// through it. Handles stay meaningful for the whole life of their pool
// component, because pools are never removed or reordered.
#pragma once

#include <cstdint>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/transform.h>
#include <foundation/math/transforms/transform_2d.h>

namespace engine {
template <class T>
class TemplateRef;
}

namespace foundation {

template <class T>
class MultiPool;

template <class T>
class PoolHandle {
public:
    /// A handle of no pool: every operation but IsValid raises NullReferenceError.
    PoolHandle() = default;
    PoolHandle(MultiPool<T>& pool, std::int32_t index)
        : _pool(pool)
        , _index(index) {}

    /// True while the pool component lives.
    bool IsValid() const noexcept { return _pool.IsAlive(); }
    std::int32_t Index() const noexcept { return _index; }
    /// The pool component, or nullptr when it is gone (or the handle names no pool).
    MultiPool<T>* PoolComponent() const noexcept { return _pool.TryGet(); }

    const engine::TemplateRef<T>& Template() const;
    /// Elements waiting in the pool, destroyed ones included until a get meets them.
    std::int32_t CountInactive() const;
    /// Elements that can wait at once without the pool allocating: at least as many as it made.
    std::int32_t WaitingRoom() const;
    /// An element at the world position and rotation: a waiting one, moved under the
    /// pool component's object, or a new clone of the template.
    T& Get(engine::Vector3 position, engine::Quaternion rotation) const;
    T& Get() const { return Get(engine::Vector3(0.f), engine::Quaternion(1.f, 0.f, 0.f, 0.f)); }
    T& Get(engine::Vector3 position) const { return Get(position, engine::Quaternion(1.f, 0.f, 0.f, 0.f)); }
    T& Get(engine::Vector2 position) const { return Get(engine::Vector3(position, 0.f)); }
    T& Get(const engine::Transform& pose) const { return Get(pose.Position(), pose.Rotation()); }
    T& Get(const Transform2D& pose) const { return Get(pose.ToVector3(), pose.ToQuaternion()); }
    /// Puts an element back; a destroyed element, or one already waiting, changes nothing.
    void Release(T& element) const;
    /// Destroys the waiting elements; elements in use can still come back later.
    void Clear() const;

    friend bool operator==(const PoolHandle&, const PoolHandle&) = default;

private:
    MultiPool<T>& Owner() const { return _pool.Get(); }

    engine::Ref<MultiPool<T>> _pool;
    std::int32_t _index = 0;
};

} // namespace foundation
