// A list of what is enabled (the renderer's cameras, renderers, lights and
// masks; the interface's canvases and texts), in the order its members were
// enabled. A member keeps its place in the list, so that joining and leaving
// cost the same however long the list is: one that leaves empties its place at
// once, and the places are closed up, keeping the order, at the next Compact,
// so that members never change places with one another. Internal to the engine.
#pragma once

#include <cstddef>
#include <vector>

#include <engine/core/ref.h>

namespace engine::detail {

/// T has a `std::size_t _listSlot` that this list keeps (T befriends EnabledList<T>).
template <class T>
class EnabledList {
public:
    /// The place of a member that is on no list.
    static constexpr std::size_t NOT_LISTED = ~std::size_t{0};

    /// Puts the member at the end unless it is on the list already.
    void Add(T& member) {
        if (Holds(member)) return;
        member._listSlot = _members.size();
        _members.emplace_back(member);
    }
    void Remove(T& member) {
        if (!Holds(member)) return;
        _members[member._listSlot].Reset();
        member._listSlot = NOT_LISTED;
        _empty = true;
    }
    /// Closes up the empty places and those of members gone, keeping the order.
    void Compact() {
        if (!_empty) return;
        std::size_t kept = 0;
        for (const Ref<T>& ref : _members) {
            T* member = ref.TryGet();
            if (!member) continue;
            member->_listSlot = kept;
            _members[kept++] = ref;
        }
        _members.resize(kept);
        _empty = false;
    }
    /// Forgets every member, and each member its place.
    void Clear() {
        for (const Ref<T>& ref : _members) {
            if (T* member = ref.TryGet()) member->_listSlot = NOT_LISTED;
        }
        _members.clear();
        _empty = false;
    }
    /// The members (with empty places until compacted: skip those that read as none).
    const std::vector<Ref<T>>& Members() const noexcept { return _members; }

private:
    /// A place read after the list was cleared or in another world's list holds someone else.
    bool Holds(const T& member) const noexcept {
        return member._listSlot < _members.size() && _members[member._listSlot].TryGet() == &member;
    }

    std::vector<Ref<T>> _members;
    bool _empty = false; ///< A member left since the last Compact.
};

} // namespace engine::detail
