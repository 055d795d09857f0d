/*
 * Turns an authored task into the statistics key it counts on, and can hand an instance without a
 * task this one while leaving its baseline as it is.
 */
#include <game/progression/tasks/task_definition.h>

namespace game::progression {

TaskInstance::TaskInstance(const TaskDefinition* task, std::uint64_t baseline) noexcept
    : task(task)
    , baseline(baseline) {}

void TaskDefinition::Describe(engine::Schema<TaskDefinition>& schema) {
    DescribeDefinition(schema);
    schema.Field("_stat", &TaskDefinition::_stat);
    schema.Field("_identifier", &TaskDefinition::_identifier);
    schema.Field("_target", &TaskDefinition::_target);
}

model::StatKey TaskDefinition::BuildKey() const noexcept {
    using namespace model::StatKindExtensions;
    // Identifier() is nullptr when no content is set or its asset is gone, so the key can be built
    // around a null pointer.
    if (IDDependant(_stat)) return model::StatKey(_stat, Identifier());
    if (BiomeDependant(_stat)) return model::StatKey(_stat, Biome());
    return model::StatKey(_stat);
}

void TaskDefinition::RestoreLoadedInstance(TaskInstance& instance) const noexcept {
    if (!instance) instance.task = engine::Ref<const TaskDefinition>(this);
}

} // namespace game::progression
