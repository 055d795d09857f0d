// The bot's work in the kitchen: what a player does with what a run brought
// home. The plan is a pure function of what the bot sees and of the chore it
// did last; the first chore that applies chooses where the cook walks:
//   1. the bank holds what the pot's recipe wants: throw it in at the hearth;
//   2. a dish waits on the table and the arms have room: take it, unless the
//      cook is already taking its dishes to the counter;
//   3. dishes in the arms: hand them over at the counter, all of them;
//   4. the pot cooks, could cook, or dishes are still on their way to the
//      table: wait at the table;
//   5. nothing left to do: done (the bot goes down the stairs).
// The cook walks straight to the chore's zone and holds the interact input
// while it stands in the zone and the zone takes it (its prompt is not the
// blocked one).
//
// Chores plays the plan through the hands. A held press that the zone did not
// take (its cooldown, a refusal) is let go and tried again a moment later, as
// a player would press again; a visit whose work stops changing anything for
// a while is given up, so that a kitchen that refuses the bot cannot keep it
// from the stairs.
#pragma once

#include <optional>
#include <string_view>

#include <engine/core/math_types.h>
#include <tools/playtest/autoplay/hands.h>
#include <tools/playtest/autoplay/world_view.h>

namespace playtest::autoplay {

enum class Chore { Deposit, TakeOut, Sell, Wait, Done };

std::string_view NameOf(Chore chore);

struct ChorePlan {
    Chore chore = Chore::Done;
    engine::Vector2 walk{0.f}; ///< Length up to 1.
    bool hold = false;         ///< Hold the interact input down.
    bool interacting = false;  ///< The chore's zone is running a held press.
};

/// The plan for this frame; without a cook the cook stands still and nothing is done.
ChorePlan PlanChores(const View& view, Chore previous = Chore::Done);

class Chores {
public:
    /// Game seconds a held press may go untaken before it is let go.
    static constexpr double REFUSED_SECONDS = 0.1;
    /// Game seconds between letting go and pressing again: past the zones' cooldowns and the
    /// debounce of their ends.
    static constexpr double REPRESS_SECONDS = 0.35;
    /// Game seconds of work that changes nothing after which the visit is given up.
    static constexpr double STALL_SECONDS = 15.0;

    /// One frame in the kitchen; false once there is nothing (more) to do this visit.
    bool Step(const View& view, Hands& hands);
    /// Whether the kitchen has work for the bot: a chore to do, and this visit not given up.
    bool Pending(const View& view) const;
    /// Lets go of the interact input (a screen over the kitchen, or a run).
    void Stop(Hands& hands);
    /// The next kitchen visit starts afresh (once a run has begun).
    void NewVisit();

    /// The chore of the last frame worked.
    Chore LastChore() const noexcept { return _chore; }

private:
    /// What the chores change, to tell work from a stall.
    struct Progress {
        int potStore = 0, dishesOnTable = 0, dishesInArms = 0, shopQueue = 0;
        bool cooking = false, loaded = false;
        friend bool operator==(const Progress&, const Progress&) = default;
    };

    Chore _chore = Chore::Done;
    bool _holding = false;
    double _heldSince = 0.0;
    double _pressAt = 0.0;
    Progress _progress;
    double _changedAt = 0.0;
    bool _givenUp = false;
};

} // namespace playtest::autoplay
