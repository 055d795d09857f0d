// TaskDefinition: one authored task: raise one counter of the gameplay
// statistics by `_target`, counted from the moment the task became active.
// The inherited icon is the task's icon; the inherited biome is the biome that
// the biome kinds (8 to 10) watch.
//
//   type: TaskDefinition
//   fields:
//     id: 7a1c0e5d2b9f4c3e8d6a1b0f2e4c6a81
//     icon: icons/slime
//     biome: Biome1
//     _stat: EnemyKilledById
//     _identifier: enemies/slime     # kinds 5 to 7: the enemy, recipe or resource
//     _target: 20
//
// TaskInstance pairs a task with its baseline, the counter's value when it
// became active; it reads as false without a task.
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <game/model/content/content_definition.h>
#include <game/model/statistics/stat_key.h>

namespace game::progression {

class TaskDefinition;

struct TaskInstance {
    TaskInstance() = default;
    TaskInstance(const TaskDefinition* task, std::uint64_t baseline) noexcept;

    explicit operator bool() const noexcept { return Task() != nullptr; }
    /// The task, or nullptr.
    const TaskDefinition* Task() const noexcept { return task.TryGet(); }

    engine::Ref<const TaskDefinition> task;
    std::uint64_t baseline = 0;
};

class TaskDefinition final : public model::ContentDefinition {
public:
    static void Describe(engine::Schema<TaskDefinition>& schema);

    model::StatKind Stat() const noexcept { return _stat; }
    std::uint64_t Target() const noexcept { return _target; }
    /// The enemy, recipe or resource of kinds 5 to 7, or nullptr.
    const model::ContentDefinition* Identifier() const noexcept { return _identifier.TryGet(); }

    /// The counter this task watches: (kind, content) for kinds 5 to 7, (kind, the
    /// task's own biome) for the biome kinds, the kind alone for the totals.
    model::StatKey BuildKey() const noexcept;
    /// Gives an instance without a task this one; leaves any other alone.
    void RestoreLoadedInstance(TaskInstance& instance) const noexcept;

private:
    model::StatKind _stat = model::StatKind::TotalEnemiesKilled;
    engine::Ref<const model::ContentDefinition> _identifier;
    std::uint64_t _target = 0;
};

} // namespace game::progression
