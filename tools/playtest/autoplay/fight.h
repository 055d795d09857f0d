// The bot's rules in a run, a pure function of what it sees and of the rule it
// followed last. In order:
//   1. aim at the target: the chest with the recipe's scroll while it stands,
//      else the nearest enemy; the room won or empty, the nearest chest left
//      (the cone weapon throws by itself at what is in it);
//   2. an enemy too near: walk away from the crowd, the nearest counting most,
//      and once fleeing go on until it is back at closing distance;
//   3. loot near at hand: walk over it;
//   4. the exit door open and no chest targeted: walk into it;
//   5. a target: close in to within the weapon's reach; there, while the cone
//      points away from it, step toward it (a cone that follows the walk turns
//      so too), else stand and let the cone throw;
//   6. loot further off: walk over it;
//   7. nothing at all: walk to the middle of the room.
// Walls take the part of a walk that would go into them, so that a cornered
// cook slides along them; loot and the door may lie against a wall and are
// walked to straight.
#pragma once

#include <optional>

#include <engine/core/math_types.h>
#include <tools/playtest/autoplay/world_view.h>

namespace playtest::autoplay {

struct FightTuning {
    float dangerRadius = 2.5f; ///< Nearer than this an enemy is too near (world units).
    float closeIn = 0.85f;     ///< The part of the weapon's reach the cook closes in to.
    float facedWithin = 20.f;  ///< Degrees off the nearest enemy the cone may point and still count.
    float wallMargin = 1.5f;   ///< Nearer a wall than this the wall pushes back.
    float nearLoot = 5.f;      ///< Loot this near is picked up before anything but fleeing.
    float hazardBand = 1.6f;   ///< Nearer than this to a hazard's row the cook steps out of it first.
};

enum class FightRule { Flee, Loot, Door, Close, Face, Hold, Middle };

std::string_view NameOf(FightRule rule);

struct FightPlan {
    engine::Vector2 walk{0.f};          ///< Length up to 1.
    std::optional<engine::Vector2> aim; ///< The world point to aim at.
    FightRule rule = FightRule::Middle; ///< Which rule chose the walk.
};

/// The plan for this frame; needs the cook's position (no cook: stand still).
FightPlan PlanFight(const View& view, FightRule previous = FightRule::Middle, const FightTuning& tuning = {});

} // namespace playtest::autoplay
