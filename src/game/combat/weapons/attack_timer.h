// IAttackTimer: the firing cycle of an automatic weapon, for displays: the
// seconds elapsed in the current cycle and the seconds of a whole cycle.
#pragma once

namespace game::combat {

class IAttackTimer {
public:
    virtual ~IAttackTimer() = default;
    /// Seconds elapsed in the current cycle.
    virtual float CurrentTimer() const = 0;
    /// Seconds of a full cycle.
    virtual float TotalTime() const = 0;
};

namespace AttackTimerExtensions {
/// CurrentTimer / TotalTime, not clamped.
inline float Percentage(const IAttackTimer& timer) {
    return timer.CurrentTimer() / timer.TotalTime();
}
} // namespace AttackTimerExtensions

} // namespace game::combat
