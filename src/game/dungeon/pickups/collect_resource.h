// CollectResource: how a collected pickup or resource bag reaches the bank. An
// ingredient gains the stat `level.extraGooValue` (model::CollectResource),
// and the result is credited through the run manager, which adds it to the
// bank and to the run's tally. Without a run manager it goes to the bank alone,
// so that nothing collected is lost.
#pragma once

#include <cstdint>

#include <engine/core/math_types.h>

namespace game::model {
class Resource;
}

namespace game::dungeon::CollectResource {

/// `position` is where it was collected; nothing depends on it.
void Collect(engine::Vector2 position, const model::Resource& resource, std::uint64_t amount);

} // namespace game::dungeon::CollectResource
