// The effective stats as the player's components read them: those of the
// scene's stats manager, or, without one, a record of zeros.
#pragma once

#include <game/model/stats/stats.h>

namespace game::combat {

const model::Stats& CurrentStats() noexcept;

} // namespace game::combat
