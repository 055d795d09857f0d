// Views over the interface toolkit's collections.
#pragma once

#include <ranges>
#include <vector>

#include <engine/core/ref.h>
#include <engine/ui/controls/toggle.h>
#include <engine/ui/controls/toggle_group.h>

namespace foundation::CollectionExtensions {

/// The toggles registered in the group, in registration order: a read-only view of the
/// group's own list, not a copy, so later registrations and removals show in it. The view
/// lives as long as the group.
inline std::ranges::ref_view<const std::vector<engine::Ref<engine::Toggle>>>
GetToggles(const engine::ToggleGroup& group) {
    return std::views::all(group.Toggles());
}

} // namespace foundation::CollectionExtensions
