// The beat of something that has just arrived in the room (the opened exit
// door, the landed boss chest): a bump that eases linearly from its multiplier
// back to 1 in x and y, times an endless pulse whose phase follows the absolute
// game time, so that two things pulsing at one rate beat together.
#pragma once

#include <engine/core/math_types.h>

namespace game::dungeon {

struct BumpPulse {
    float bumpScaleMultiplier = 1.25f;
    float bumpDuration = 0.12f; ///< Seconds; 0 or less: no bump.
    engine::Vector3 pulseMaxScaleMultiplier{1.08f, 1.08f, 1.f};
    float pulseCyclesPerSecond = 0.9f;

    /// The local scale `time` seconds of game time in, for a bump that began at `bumpStartTime`.
    engine::Vector3 Scale(engine::Vector3 baseScale, float bumpStartTime, float time) const;
    /// The local scale at the bump's first instant: the base, bumped in x and y, unpulsed.
    engine::Vector3 StartScale(engine::Vector3 baseScale) const;
};

} // namespace game::dungeon
