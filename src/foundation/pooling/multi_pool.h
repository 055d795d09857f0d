// MultiPool<T>: the base of the game's object pools. One pool component holds a
// pool for every template it has been asked for; each keeps the elements that
// came back and clones the template when it has none. Elements are made, and
// placed again on every reuse, under the pool component's object.
//
// A pooled element is a component that offers its pool handle and an active
// state of its own (the pool sets it, and never reads it):
//
//     PoolHandle<Enemy>& Pool();
//     bool IsActive() const;
//     void SetIsActive(bool active);
//
// A subclass that overrides OnCreate calls MultiPool<T>::OnCreate first.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <vector>

#include <engine/content/instantiate.h>
#include <engine/content/template.h>
#include <engine/core/errors.h>
#include <engine/scene/component.h>
#include <foundation/containers/flat_hash_map.h>
#include <foundation/containers/inline_list.h>
#include <foundation/pooling/pool_handle.h>

namespace foundation {

template <class T>
concept Poolable =
    std::derived_from<T, engine::Component> && requires(T& element, const T& view, bool active) {
        { element.Pool() } -> std::same_as<PoolHandle<T>&>;
        { view.IsActive() } -> std::convertible_to<bool>;
        element.SetIsActive(active);
    };

template <class T>
class MultiPool : public engine::Component {
public:
    using Handle = PoolHandle<T>;
    static constexpr std::int32_t INITIAL_CAPACITY = 4;

    /// The template's pool, made empty on first use. Raises NullReferenceError without a template.
    Handle operator[](const engine::TemplateRef<T>& source);
    /// The handle of the pool at this position; checked only when used.
    Handle At(std::int32_t index) { return Handle(*this, index); }
    std::int32_t Count() const noexcept { return _pools.Count(); }

    class Iterator {
    public:
        using value_type = Handle;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(MultiPool* pool, std::int32_t index)
            : _pool(pool)
            , _index(index) {}
        Handle operator*() const { return _pool->At(_index); }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_index;
            return before;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }
        /// The end is read afresh: pools added during a walk are walked too.
        bool operator==(std::default_sentinel_t) const { return _index >= _pool->Count(); }

    private:
        MultiPool* _pool = nullptr;
        std::int32_t _index = 0;
    };
    /// Every pool's handle, in the order the templates were first asked for.
    Iterator begin() { return {this, 0}; }
    std::default_sentinel_t end() { return {}; }

protected:
    MultiPool() = default;
    void OnCreate() override {
        _templateToPool.reserve(INITIAL_CAPACITY);
        _pools.EnsureCapacity(INITIAL_CAPACITY);
    }

private:
    friend class PoolHandle<T>;

    /// The waiting elements, each at most once: a list to take them from (newest first) and a
    /// set of their identities, so that a release finds a repeat without walking the list.
    struct InlinePool {
        engine::TemplateRef<T> source;
        std::vector<engine::Ref<T>> inactive;
        FlatHashMap<std::uint64_t, bool> waiting;
        std::int32_t made = 0; ///< Elements cloned and not destroyed by Clear.
    };

    /// Room to wait for every element made, taken when one is made: a release never allocates.
    static void MakeRoom(InlinePool& pool) {
        const auto made = static_cast<std::size_t>(pool.made);
        if (pool.inactive.capacity() < made)
            pool.inactive.reserve(std::max(made, 2 * pool.inactive.capacity()));
        pool.waiting.Reserve(pool.made);
    }

    InlinePool& Record(std::int32_t index) {
        if (index < 0 || index >= _pools.Count()) throw engine::IndexOutOfRangeError();
        return _pools[index];
    }

    Handle InitPool(std::uint64_t key, const engine::TemplateRef<T>& source);
    T& PopOrCreateElement(std::int32_t index, engine::Vector3 position, engine::Quaternion rotation);
    void Release(std::int32_t index, T& element);
    void Clear(std::int32_t index);

    std::unordered_map<std::uint64_t, std::int32_t> _templateToPool;
    InlineList<InlinePool> _pools{0};
};

namespace PoolableExtensions {
/// Returns the element to the pool its own handle names; nothing when the
/// element or its pool component is gone.
template <Poolable T>
void Release(T& element) {
    if (element.Object().IsDestroyRequested()) return;
    const PoolHandle<T> handle = element.Pool();
    if (!handle.IsValid()) return;
    handle.Release(element);
}
template <Poolable T>
void Release(const engine::Ref<T>& element) {
    if (T* target = element.TryGet()) Release(*target);
}
} // namespace PoolableExtensions

// ---------------------------------------------------------------------------

namespace detail {
/// An element that is gone or going counts as destroyed.
template <class T>
T* Existing(const engine::Ref<T>& element) {
    T* target = element.TryGet();
    return target && !target->Object().IsDestroyRequested() ? target : nullptr;
}
} // namespace detail

template <class T>
typename MultiPool<T>::Handle MultiPool<T>::operator[](const engine::TemplateRef<T>& source) {
    const engine::Template* found = source.TryGet();
    if (!found) throw engine::NullReferenceError("A pool needs a template.");
    const std::uint64_t key = found->Id().Key();
    if (const auto it = _templateToPool.find(key); it != _templateToPool.end())
        return Handle(*this, it->second);
    const std::int32_t index = _pools.Count();
    _templateToPool.emplace(key, index);
    _pools.Add(InlinePool{source, {}, {}, 0});
    return Handle(*this, index);
}

template <class T>
T& MultiPool<T>::PopOrCreateElement(std::int32_t index, engine::Vector3 position,
                                    engine::Quaternion rotation) {
    static_assert(Poolable<T>, "A pooled element offers Pool(), IsActive() and SetIsActive(bool)");
    InlinePool& pool = Record(index);
    while (!pool.inactive.empty()) {
        const engine::Ref<T> candidate = pool.inactive.back();
        pool.inactive.pop_back();
        pool.waiting.Erase(candidate.Id().Key());
        T* element = detail::Existing(candidate);
        if (!element) continue;
        element->Object().SetParent(&Object(), false);
        element->Transform().SetPositionAndRotation(position, rotation);
        element->SetIsActive(true);
        return *element;
    }
    // The clone's callbacks may add pools and move this record: copy what is needed first.
    const engine::TemplateRef<T> source = pool.source;
    T& clone = engine::Instantiate(source, engine::Placement::InWorld(position, rotation, &Transform()));
    InlinePool& grown = Record(index);
    ++grown.made;
    MakeRoom(grown);
    // Written after the clone exists: during its own creation its handle is still the default.
    clone.Pool() = Handle(*this, index);
    clone.SetIsActive(true);
    return clone;
}

template <class T>
void MultiPool<T>::Release(std::int32_t index, T& element) {
    Record(index);
    if (element.Object().IsDestroyRequested()) return;
    // Deactivating runs the element's callbacks, which may add pools and move the records.
    element.SetIsActive(false);
    InlinePool& pool = Record(index);
    const engine::Ref<T> ref(element);
    if (!pool.waiting.TryEmplace(ref.Id().Key(), true).second) return;
    pool.inactive.push_back(ref);
}

template <class T>
void MultiPool<T>::Clear(std::int32_t index) {
    InlinePool& pool = Record(index);
    // Destruction is deferred, so no callback runs inside this walk.
    for (const engine::Ref<T>& waiting : pool.inactive) {
        if (T* element = detail::Existing(waiting)) {
            engine::Destroy(element->Object());
            pool.made = std::max(0, pool.made - 1);
        }
    }
    pool.inactive.clear();
    pool.waiting.Clear();
}

template <class T>
const engine::TemplateRef<T>& PoolHandle<T>::Template() const {
    return Owner().Record(_index).source;
}

template <class T>
std::int32_t PoolHandle<T>::CountInactive() const {
    return static_cast<std::int32_t>(Owner().Record(_index).inactive.size());
}

template <class T>
std::int32_t PoolHandle<T>::WaitingRoom() const {
    const auto& pool = Owner().Record(_index);
    return std::min(static_cast<std::int32_t>(pool.inactive.capacity()), pool.waiting.Capacity());
}

template <class T>
T& PoolHandle<T>::Get(engine::Vector3 position, engine::Quaternion rotation) const {
    return Owner().PopOrCreateElement(_index, position, rotation);
}

template <class T>
void PoolHandle<T>::Release(T& element) const {
    Owner().Release(_index, element);
}

template <class T>
void PoolHandle<T>::Clear() const {
    Owner().Clear(_index);
}

} // namespace foundation
