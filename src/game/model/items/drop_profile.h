// DropProfile: one line of what something drops when it dies or breaks: a
// resource, a range of amounts and the chance that it drops at all. Authored
// inside enemy data, chests and bags; copied by value.
//
//   _drops:
//     - { resource: resources/tomato, amount: { min: 1, max: 3 }, spawnChance: 0.8 }
//
// An amount is a whole number from `min` inclusive to `max` exclusive, exactly
// `min` when both are equal.
#pragma once

#include <engine/core/ref.h>
#include <foundation/math/closed_range.h>
#include <game/model/items/resource.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {

struct DropProfile {
    /// What drops; a profile without one is skipped with a warning.
    engine::Ref<const Resource> resource;
    foundation::MinMaxInt amount{1, 1};
    /// In [0, 1]: the chance that the profile drops at all.
    float spawnChance = 1.f;

    static void Describe(engine::Schema<DropProfile>& schema);
};

} // namespace game::model
