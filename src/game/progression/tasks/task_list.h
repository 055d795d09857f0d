// TaskList: every task in play order. The save keeps a position in this list
// (`currentTaskIndex`), so tasks are only ever appended.
//
//   type: TaskList
//   fields:
//     _tasks: [tasks/kill_slimes, tasks/cook_soup, tasks/buy_skill]
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/data_asset.h>
#include <game/model/content/biome_id.h>
#include <game/progression/tasks/task_definition.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::progression {

class TaskList final : public engine::DataAsset {
public:
    using Entry = engine::Ref<const TaskDefinition>;

    static void Describe(engine::Schema<TaskList>& schema);

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(_tasks.size()); }
    /// The task at a position, or nullptr when its asset is gone; raises
    /// engine::IndexOutOfRangeError outside 0 to Count() - 1.
    const TaskDefinition* operator[](std::int32_t index) const;
    std::span<const Entry> Tasks() const noexcept { return _tasks; }
    auto begin() const noexcept { return _tasks.begin(); }
    auto end() const noexcept { return _tasks.end(); }

    /// The biome a position belongs to: a biome task's own biome (1 to 4); other tasks
    /// take the nearest earlier one, else the nearest later one, else Biome1. None
    /// outside the list.
    model::BiomeId GetEffectiveBiome(std::int32_t index) const;
    /// The last position whose effective biome is this one; false with -1 for a biome
    /// outside 1 to 4, an empty list or no such position.
    bool TryGetLastTaskIndexForBiome(model::BiomeId biome, std::int32_t& index) const;

private:
    std::vector<model::BiomeId> EffectiveBiomes() const;

    std::vector<Entry> _tasks;
};

namespace TaskListExtensions {
/// The first position whose task has the same identifier as `task`, or -1.
std::int32_t IndexOf(std::span<const TaskList::Entry> tasks, const TaskDefinition* task) noexcept;
inline std::int32_t IndexOf(const TaskList& list, const TaskDefinition* task) noexcept {
    return IndexOf(list.Tasks(), task);
}
} // namespace TaskListExtensions

} // namespace game::progression
