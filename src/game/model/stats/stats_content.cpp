// The authored schema of the stat record, made from its one list. Content gives
// any subset of the fields; the rest keep their defaults.
#include <engine/content/schema.h>
#include <game/model/stats/stats.h>

namespace game::model {

// The member's own name, turned into a string, is the key that content uses, so renaming a member
// in the list also changes its key. The renamed form below additionally hands the schema the
// former name.
#define SIMMER_STAT_SCHEMA_FIELD(type, name) schema.Field(#name, &Group::name);
#define SIMMER_STAT_SCHEMA_RENAMED(type, name, former) schema.Field(#name, &Group::name).FormerName(former);
// Defines one Describe for each group type. The field macros receive no type, so the Group alias
// is what lets them form their member pointers.
#define SIMMER_DESCRIBE_STAT_SCHEMA(Type, group, LIST, former)                                               \
    void Type::Describe(engine::Schema<Type>& schema) {                                                      \
        using Group = Type;                                                                                  \
        LIST(SIMMER_STAT_SCHEMA_FIELD, SIMMER_STAT_SCHEMA_RENAMED)                                           \
    }

SIMMER_STAT_GROUPS(SIMMER_DESCRIBE_STAT_SCHEMA)

void Stats::Describe(engine::Schema<Stats>& schema) {
// A group's former name may be null, which is tested here so that FormerName is called only with a
// real string.
#define SIMMER_STAT_GROUP_SCHEMA(Type, group, LIST, former)                                                  \
    if (const char* formerName = former) {                                                                   \
        schema.Field(#group, &Stats::group).FormerName(formerName);                                          \
    } else {                                                                                                 \
        schema.Field(#group, &Stats::group);                                                                 \
    }
    SIMMER_STAT_GROUPS(SIMMER_STAT_GROUP_SCHEMA)
#undef SIMMER_STAT_GROUP_SCHEMA
}

} // namespace game::model
