/*
 * Turns a StatType into the address of one field of a stat record and applies changes there. The
 * record's list is expanded at compile time into a table of accessors for each group, then into
 * one flat slot table indexed by field position. Both lookups resolve the stat to a supported
 * field, divide its position by the field size and call the slot's accessor. They differ on
 * failure: Add and Multiply on a record log and leave it alone, while FieldAddress, which serves
 * GetRef, throws.
 */
#include <array>

#include <engine/core/errors.h>
#include <engine/core/log.h>
#include <engine/core/numeric.h>
#include <game/model/items/recipe.h>
#include <game/model/stats/stats_extensions.h>

namespace game::model::StatsExtensions {
namespace {

// Field addresses by slot (position / 4), made from the record's one list: each
// group has its table of field accessors, and a slot names a group's table and
// an entry of it.
template <auto GROUP>
struct GroupFields;

// The unary plus turns the captureless lambda into a plain function pointer. Without it each entry
// would have its own closure type and std::array could not deduce one element type.
#define SIMMER_FIELD_ADDRESS(type, name) +[](Group& group) -> void* { return &group.name; },
#define SIMMER_RENAMED_FIELD_ADDRESS(type, name, former) SIMMER_FIELD_ADDRESS(type, name)
// The table is keyed by the member pointer, not by the group's type, so two members of one type
// would still get separate tables. Each list entry ends in a comma, which a braced initialiser
// accepts after the last one.
#define SIMMER_GROUP_FIELDS(Type, member, LIST, former)                                                      \
    template <>                                                                                              \
    struct GroupFields<&Stats::member> {                                                                     \
        using Group = Type;                                                                                  \
        static constexpr std::array ADDRESSES{LIST(SIMMER_FIELD_ADDRESS, SIMMER_RENAMED_FIELD_ADDRESS)};     \
    };
SIMMER_STAT_GROUPS(SIMMER_GROUP_FIELDS)
#undef SIMMER_GROUP_FIELDS
#undef SIMMER_RENAMED_FIELD_ADDRESS
#undef SIMMER_FIELD_ADDRESS

struct Slot {
    void* (*address)(Stats& stats, std::size_t index) = nullptr;
    std::size_t index = 0;
};

// Each group gets its own instantiation, but all share one signature, so slots of different groups
// fit in one array. The index counts within the group and must be below its table's size.
template <auto GROUP>
void* AddressInGroup(Stats& stats, std::size_t index) {
    return GroupFields<GROUP>::ADDRESSES[index](stats.*GROUP);
}

// Fills the slots group by group in list order, with one counter running across the groups. If the
// first group had 3 fields, the second group's first field would be slot 3, at position 12. The
// order must therefore match the order of field positions. As the table is built at compile time,
// a list with more fields than STAT_COUNT does not compile.
constexpr std::array<Slot, STAT_COUNT> BuildSlots() {
    std::array<Slot, STAT_COUNT> slots{};
    std::size_t next = 0;
#define SIMMER_GROUP_SLOTS(Type, member, LIST, former)                                                       \
    for (std::size_t i = 0; i < GroupFields<&Stats::member>::ADDRESSES.size(); ++i)                          \
        slots[next++] = Slot{&AddressInGroup<&Stats::member>, i};
    SIMMER_STAT_GROUPS(SIMMER_GROUP_SLOTS)
#undef SIMMER_GROUP_SLOTS
    return slots;
}

constexpr std::array<Slot, STAT_COUNT> SLOTS = BuildSlots();

std::string Describe(const StatType& stat) {
    return "The stat '" + stat.FieldName() + "' (position " + std::to_string(stat.ResolvedStatIndex()) + ")";
}

/// The field, or none after logging that the stat names none.
void* TryAddress(Stats& stats, const StatType& stat) {
    const SupportedStatField* field = stat.ResolvedField();
    if (!field) {
        engine::Log::Error(Describe(stat) + " names no field of the stat record; it changes nothing.");
        return nullptr;
    }
    // The position comes from the resolved field, not from the caller's stat. It counts bytes, so
    // position 20 is slot 5.
    const Slot& slot = SLOTS[static_cast<std::size_t>(field->statType.statIndex / STAT_FIELD_BYTES)];
    return slot.address(stats, slot.index);
}

} // namespace

namespace detail {

void* FieldAddress(Stats& stats, const StatType& stat, bool asFloat) {
    const SupportedStatField* field = stat.ResolvedField();
    if (!field) throw engine::ArgumentError(Describe(stat) + " names no field of the stat record.");
    // The caller casts the returned address to its own type, so the kind is checked first;
    // otherwise a float's bits could be read as an integer.
    if (field->IsFloat() != asFloat) {
        throw engine::ArgumentError(Describe(stat) +
                                    (asFloat ? " is an integer field." : " is a float field."));
    }
    const Slot& slot = SLOTS[static_cast<std::size_t>(field->statType.statIndex / STAT_FIELD_BYTES)];
    return slot.address(stats, slot.index);
}

} // namespace detail

// Changes the delta itself, so applying a level twice compounds: 1.5 at level 3 becomes 4.5, and a
// second call gives 13.5.
void Multiply(StatDelta& delta, std::uint8_t level) {
    if (delta.statType.IsFloat()) {
        delta.SetStatFloat(delta.StatFloat() * static_cast<float>(level));
    } else {
        delta.statInt = engine::WrappingMultiply(delta.statInt, level);
    }
}

void Add(Stats& stats, const StatDelta& delta) {
    void* field = TryAddress(stats, delta.statType);
    if (!field) return;
    if (delta.statType.IsFloat()) {
        *static_cast<float*>(field) += delta.StatFloat();
    } else {
        // Unsigned fields take this path too. Wrapping addition gives the same bits either way, so
        // an unsigned 5 changed by -2 becomes 3.
        auto& value = *static_cast<std::int32_t*>(field);
        value = engine::WrappingAdd(value, delta.statInt);
    }
}

// The amount is the whole factor, not a percentage to add: 1.25 takes a float field from 8 to 10,
// 1 leaves it as it is and 0 clears it.
void Multiply(Stats& stats, const StatDelta& delta) {
    void* field = TryAddress(stats, delta.statType);
    if (!field) return;
    if (delta.statType.IsFloat()) {
        *static_cast<float*>(field) *= delta.StatFloat();
    } else {
        auto& value = *static_cast<std::int32_t*>(field);
        value = engine::WrappingMultiply(value, delta.statInt);
    }
}

float GetEffectiveSeasoningTime(float seasoningTime, const Cooking& effective) {
    const float multiplier = effective.seasoningRateMultiplier;
    // Written as a negated comparison so that a not-a-number multiplier also ends here, along with
    // zero, which must not reach the division. For ordinary values, 2 seconds at multiplier 4
    // gives 0.5, while 0.1 seconds at 4 gives 0.025 and is raised to 0.05.
    if (!(multiplier > 0.f)) return MINIMUM_SEASONING_TIME;
    const float time = seasoningTime / multiplier;
    // Also catches not-a-number, which no comparison passes.
    return time >= MINIMUM_SEASONING_TIME ? time : MINIMUM_SEASONING_TIME;
}

float GetEffectiveSeasoningTime(const Recipe& recipe, const Cooking& effective) {
    return GetEffectiveSeasoningTime(recipe.SeasoningTime(), effective);
}

} // namespace game::model::StatsExtensions
