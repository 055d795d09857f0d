// The render system's lists of what is enabled: cameras, renderers, lights,
// sprite masks. Each list keeps the order in which its members were enabled;
// a member that leaves leaves a hole, and holes are closed once a frame, so
// that members never change places with one another. Internal to the module.
#pragma once

#include <cstdint>
#include <vector>

#include <engine/core/ref.h>

namespace engine::detail {

inline constexpr std::uint32_t NOT_LISTED = UINT32_MAX;

/// T has a `std::uint32_t _listIndex` that this list keeps (T befriends RenderList<T>).
template <class T>
class RenderList {
public:
    void Add(T& member) {
        if (member._listIndex != NOT_LISTED) return;
        member._listIndex = static_cast<std::uint32_t>(_members.size());
        _members.emplace_back(member);
    }
    void Remove(T& member) {
        if (member._listIndex == NOT_LISTED) return;
        _members[member._listIndex].Reset();
        member._listIndex = NOT_LISTED;
        _holes = true;
    }
    /// Closes the holes, keeping the order.
    void Compact() {
        if (!_holes) return;
        std::size_t kept = 0;
        for (const Ref<T>& ref : _members) {
            T* member = ref.TryGet();
            if (!member) continue;
            member->_listIndex = static_cast<std::uint32_t>(kept);
            _members[kept++] = ref;
        }
        _members.resize(kept);
        _holes = false;
    }
    /// The members (with holes until compacted: skip those that read as none).
    const std::vector<Ref<T>>& Members() const noexcept { return _members; }
    void Clear() noexcept { _members.clear(); }

private:
    std::vector<Ref<T>> _members;
    bool _holes = false;
};

} // namespace engine::detail
