/*
 * Finds the task at a position and works out which biome each position belongs to. The biome
 * lookups rest on EffectiveBiomes, which builds the whole row anew on each call: own biomes first,
 * then the gaps filled from earlier tasks, then from later ones, then with Biome1.
 */
#include <engine/content/schema.h>
#include <engine/core/errors.h>
#include <game/progression/tasks/task_list.h>

namespace game::progression {

namespace {

bool IsPlayableBiome(model::BiomeId biome) noexcept {
    return biome >= model::BiomeId::Biome1 && biome <= model::BiomeId::Biome4;
}

/// The biome a task names itself: only biome tasks do.
model::BiomeId OwnBiome(const TaskDefinition* task) noexcept {
    if (!task || !model::StatKindExtensions::BiomeDependant(task->Stat())) return model::BiomeId::None;
    const model::BiomeId biome = task->BuildKey().Biome();
    // A biome task set to something outside 1 to 4 is treated like a task without a biome and
    // takes one from its neighbours.
    return IsPlayableBiome(biome) ? biome : model::BiomeId::None;
}

} // namespace

void TaskList::Describe(engine::Schema<TaskList>& schema) {
    schema.Field("_tasks", &TaskList::_tasks);
}

const TaskDefinition* TaskList::operator[](std::int32_t index) const {
    if (index < 0 || index >= Count()) throw engine::IndexOutOfRangeError();
    return _tasks[static_cast<std::size_t>(index)].TryGet();
}

std::vector<model::BiomeId> TaskList::EffectiveBiomes() const {
    std::vector<model::BiomeId> biomes;
    biomes.reserve(_tasks.size());
    // A task whose asset is gone still adds an entry, so positions here match those in `_tasks`.
    for (const Entry& task : _tasks)
        biomes.push_back(OwnBiome(task.TryGet()));

    model::BiomeId carried = model::BiomeId::None;
    // Forward pass: None, 2, None, 3 becomes None, 2, 2, 3. Only positions ahead of the first
    // biome task stay open.
    for (model::BiomeId& biome : biomes) {
        if (biome == model::BiomeId::None)
            biome = carried;
        else
            carried = biome;
    }
    carried = model::BiomeId::None;
    // The backward pass closes those: None, 2, 2, 3 becomes 2, 2, 2, 3.
    for (auto it = biomes.rbegin(); it != biomes.rend(); ++it) {
        if (*it == model::BiomeId::None)
            *it = carried;
        else
            carried = *it;
    }
    // Something is still None only if no task names a playable biome.
    for (model::BiomeId& biome : biomes) {
        if (biome == model::BiomeId::None) biome = model::BiomeId::Biome1;
    }
    return biomes;
}

model::BiomeId TaskList::GetEffectiveBiome(std::int32_t index) const {
    if (index < 0 || index >= Count()) return model::BiomeId::None;
    return EffectiveBiomes()[static_cast<std::size_t>(index)];
}

bool TaskList::TryGetLastTaskIndexForBiome(model::BiomeId biome, std::int32_t& index) const {
    index = -1;
    if (!IsPlayableBiome(biome) || _tasks.empty()) return false;
    const std::vector<model::BiomeId> biomes = EffectiveBiomes();
    // Searches from the end because a biome can return later: for 1, 2, 1 the answer for Biome1 is
    // position 2, not 0.
    for (std::int32_t i = Count() - 1; i >= 0; --i) {
        if (biomes[static_cast<std::size_t>(i)] == biome) {
            index = i;
            return true;
        }
    }
    return false;
}

namespace TaskListExtensions {

std::int32_t IndexOf(std::span<const TaskList::Entry> tasks, const TaskDefinition* task) noexcept {
    if (!task) return -1;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const TaskDefinition* candidate = tasks[i].TryGet();
        if (candidate && candidate->Equals(*task)) return static_cast<std::int32_t>(i);
    }
    return -1;
}

} // namespace TaskListExtensions

} // namespace game::progression
