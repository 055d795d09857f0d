// TaskObjectiveText: the sentences of tasks. An objective is an entry of the
// "Tasks" string table chosen by the task's kind, with "value" set to the
// target and, for kinds that name something, the enemy's, recipe's,
// resource's or biome's name:
//
//   TaskObjective.KillSpecificEnemy: "Defeat {value} {enemyName}"
//
// Names are resolved first, each on its own; one that cannot be resolved is
// logged as an error and shown as "<missing enemyName>", so a sentence is
// always produced. Numbers are compact: 1500 reads 1.5K.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <game/model/statistics/stat_key.h>

namespace game::progression {

class TaskDefinition;

namespace TaskObjectiveText {

inline constexpr std::string_view TASKS_TABLE = "Tasks";
inline constexpr std::string_view VALUE_VARIABLE = "value";
inline constexpr std::string_view ENEMY_NAME_VARIABLE = "enemyName";
inline constexpr std::string_view RECIPE_NAME_VARIABLE = "recipeName";
inline constexpr std::string_view RESOURCE_NAME_VARIABLE = "resourceName";
inline constexpr std::string_view BIOME_NAME_VARIABLE = "biomeName";

/// The objective sentence in the selected locale; empty for no task.
std::string BuildObjectiveText(const TaskDefinition* task);
/// "progress/target", both compact: 1250 and 2000 give 1.3K/2K.
std::string BuildProgressText(std::uint64_t progress, std::uint64_t target);
/// At most one decimal, no trailing zeros, invariant digits.
std::string FormatValue(std::uint64_t value);
/// The "Tasks" entry of a kind; an unknown kind reads as the enemy-kill entry.
std::string_view GetObjectiveKey(model::StatKind kind) noexcept;
/// Words out of an identifier: killEnemies_Boss2 gives "kill Enemies Boss 2". The edges are
/// found in the name itself, so a separator before a digit leaves two spaces ("Boss  2").
std::string HumanizeName(std::string_view name);

} // namespace TaskObjectiveText

} // namespace game::progression
