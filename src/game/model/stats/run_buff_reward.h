// RunBuffReward: one grant of a run buff, a definition and an amount. Exactly
// one of the two amounts counts, chosen by the kind of the definition's stat:
// amountFloat for a float stat, amountInt for an integer one.
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <game/model/stats/run_buff_definition.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {

struct RunBuffReward {
    engine::Ref<RunBuffDefinition> definition;
    std::int32_t amountInt = 0;
    float amountFloat = 0.f;

    /// Authored as `definition`, `amountInt` and `amountFloat`.
    static void Describe(engine::Schema<RunBuffReward>& schema);

    /// The definition is set.
    bool IsValid() const noexcept { return definition.IsAlive(); }
    /// The amount that counts, as a float; 0 without a definition.
    float Amount() const;
    /// False without a definition, or when the amount that counts is zero.
    bool HasNonZeroAmount() const;
};

/// The run buffs that the base stats name (BaseStats::Buffs).
struct BuffDefinitions {
    /// The buff of every base-damage reward; it must name an integer stat, since every
    /// grant of it gives its amount in amountInt.
    engine::Ref<RunBuffDefinition> baseDamageBuffDefinition;

    static void Describe(engine::Schema<BuffDefinitions>& schema);
};

} // namespace game::model
