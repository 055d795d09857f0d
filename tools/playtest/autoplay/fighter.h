// Fighter: the fight's rules (fight.h) played through a device's hands, one
// frame at a time. Each frame's plan goes to the hands (its walk, and its aim
// when it has one), and the rule it followed is kept for the next frame's plan,
// so that a flight goes on until closing distance. While monsters are about it
// keeps pressing the weapons' two inputs in turn, as a player does: the rolling
// pin and the spinning staff go off whenever they are ready. The bot fights with it in a
// run; a script's `play` command lends it the script's frames.
#pragma once

#include <tools/playtest/autoplay/fight.h>
#include <tools/playtest/autoplay/hands.h>
#include <tools/playtest/autoplay/world_view.h>

namespace playtest::autoplay {

class Fighter {
public:
    explicit Fighter(FightTuning tuning = {})
        : _tuning(tuning) {}

    /// One frame of the fight: plans on the view and acts through the hands.
    void Step(const View& view, Hands& hands);
    /// Stands still; the next fight starts without the memory of this one.
    void Stop(Hands& hands);

    /// The rule of the last frame fought.
    FightRule LastRule() const noexcept { return _rule; }

private:
    /// Game seconds between two presses of the weapons' inputs: a player keeps pressing them, and
    /// a weapon that is not ready ignores the press.
    static constexpr double FIRE_SECONDS = 0.4;

    FightTuning _tuning;
    FightRule _rule = FightRule::Middle;
    double _nextFire = 0.0;
    bool _alternative = false; ///< The next press is the alternative fire (the staff).
};

} // namespace playtest::autoplay
