// The field tables of the stat record, made from its one list.
#include <cstddef>

#include <game/model/stats/stats.h>

namespace game::model {

using foundation::Reflection::FieldInfo;
using foundation::Reflection::RecordInfo;

// Both forms expand to the same entry: reflection knows a field by its current name, and the
// former name is dropped.
#define SIMMER_REFLECTED_STAT(type, name) FOUNDATION_REFLECTED_FIELD(Group, name),
#define SIMMER_REFLECTED_RENAMED_STAT(type, name, former) FOUNDATION_REFLECTED_FIELD(Group, name),
// The type_identity argument is an empty tag that picks the overload, so a group can be described
// without an instance of it. The tables are function statics, built on the first call and kept
// until the program ends, so the returned reference stays valid. FIELDS comes first because RECORD
// is built from it.
#define SIMMER_DESCRIBE_STAT_GROUP(Type, group, LIST, former)                                                \
    const RecordInfo& DescribeRecord(std::type_identity<Type>) {                                             \
        using Group = Type;                                                                                  \
        static const FieldInfo FIELDS[] = {LIST(SIMMER_REFLECTED_STAT, SIMMER_REFLECTED_RENAMED_STAT)};      \
        static const RecordInfo RECORD{#Type, &typeid(Type), FIELDS};                                        \
        return RECORD;                                                                                       \
    }

SIMMER_STAT_GROUPS(SIMMER_DESCRIBE_STAT_GROUP)

const RecordInfo& DescribeRecord(std::type_identity<Stats>) {
    using Group = Stats;
#define SIMMER_REFLECTED_GROUP(Type, group, LIST, former) FOUNDATION_REFLECTED_FIELD(Group, group),
    // The fields of the whole record are its groups, in list order; the single stats appear in the
    // groups' own records.
    static const FieldInfo FIELDS[] = {SIMMER_STAT_GROUPS(SIMMER_REFLECTED_GROUP)};
#undef SIMMER_REFLECTED_GROUP
    static const RecordInfo RECORD{"Stats", &typeid(Stats), FIELDS};
    return RECORD;
}

} // namespace game::model
