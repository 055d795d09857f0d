// Fighter: the fight's rules (fight.h) played through a device's hands, one
// frame at a time. Each frame's plan goes to the hands (its walk, and its aim
// when it has one), and the rule it followed is kept for the next frame's plan,
// so that a flight goes on until closing distance. The bot fights with it in a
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
    FightTuning _tuning;
    FightRule _rule = FightRule::Middle;
};

} // namespace playtest::autoplay
