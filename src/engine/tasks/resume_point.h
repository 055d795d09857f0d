// The points of the frame loop at which waiting tasks resume.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

enum class ResumePoint : std::uint8_t {
    PhysicsStep,      ///< Each physics step, after its callbacks; none at time scale 0.
    Update,           ///< Each frame, before the update callbacks (the default).
    BeforeLateUpdate, ///< Each frame, before the late-update callbacks.
    AfterLateUpdate,  ///< Each frame, after the late-update callbacks.
    EndOfFrame,       ///< Each frame, before deferred destruction.
};

inline constexpr std::size_t RESUME_POINT_COUNT = 5;

} // namespace engine
