/*
 * Decides what the cook does next in the kitchen and turns it into walking and holding the
 * interact input. PlanChores picks a chore from the view and the previous chore alone, while
 * Chores keeps what lasts between frames: the held input, its timing and the last sign of
 * progress. Stop lets go when something interrupts, and NewVisit lifts a surrender for the next
 * visit.
 */
#include <cmath>

#include <tools/playtest/autoplay/chores.h>

namespace playtest::autoplay {

namespace {

/// Nearer than this to a zone's middle, the cook stands still in it.
constexpr float ARRIVED = 0.3f;

engine::Vector2 Toward(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 way = to - from;
    const float length = std::hypot(way.x, way.y);
    // A unit direction: from (0, 0) to (3, 4) the length is 5 and the result (0.6, 0.8). The early
    // zero also keeps a tiny length out of the division.
    return length < ARRIVED ? engine::Vector2{0.f} : way / length;
}

/// Walks to the zone and holds the input there when `press` and the zone takes it.
ChorePlan WorkAt(Chore chore, engine::Vector2 cook, const Zone& zone, bool press) {
    ChorePlan plan;
    plan.chore = chore;
    plan.walk = Toward(cook, zone.position);
    // The zone's own offer decides, not the distance, so the hold can begin while the cook is
    // still walking in.
    plan.hold = press && zone.offered && zone.enabled;
    plan.interacting = zone.interacting;
    return plan;
}

} // namespace

std::string_view NameOf(Chore chore) {
    switch (chore) {
    case Chore::Deposit:
        return "deposit";
    case Chore::TakeOut:
        return "take out";
    case Chore::Sell:
        return "sell";
    case Chore::Wait:
        return "wait";
    case Chore::Done:
        return "done";
    }
    return "done";
}

// The order of the checks is the priority: feed the pot, collect dishes, sell them, then wait for
// more.
ChorePlan PlanChores(const View& view, Chore previous) {
    const KitchenView& kitchen = view.kitchen;
    if (!view.cook) return {};
    const engine::Vector2 cook = *view.cook;
    if (kitchen.deposit && kitchen.bankFeedsPot) return WorkAt(Chore::Deposit, cook, *kitchen.deposit, true);
    // Once selling, the cook goes on until the arms are empty. Otherwise the first dish sold would
    // make room and send the cook back to the table.
    const bool selling = previous == Chore::Sell && kitchen.armsLoaded;
    if (!selling && kitchen.takeOut && kitchen.dishesWaiting > 0 && kitchen.armsHaveRoom)
        return WorkAt(Chore::TakeOut, cook, *kitchen.takeOut, true);
    if (kitchen.shop && kitchen.armsLoaded) return WorkAt(Chore::Sell, cook, *kitchen.shop, true);
    const bool dishesComing = kitchen.potCooking || kitchen.potCanCook || kitchen.dishesOnTable > 0;
    if (kitchen.takeOut && dishesComing) return WorkAt(Chore::Wait, cook, *kitchen.takeOut, false);
    return {};
}

bool Chores::Step(const View& view, Hands& hands) {
    ChorePlan plan = PlanChores(view, _chore);
    const KitchenView& kitchen = view.kitchen;
    const Progress progress{kitchen.potStore,  kitchen.dishesOnTable, kitchen.dishesInArms,
                            kitchen.shopQueue, kitchen.potCooking,    kitchen.armsLoaded};
    // A change in the kitchen's figures or in the chore itself restarts the stall clock.
    if (progress != _progress || plan.chore != _chore) {
        _progress = progress;
        _changedAt = view.time;
    }
    // Giving up lasts until NewVisit, so Pending also reports no work for the rest of the visit.
    if (plan.chore != Chore::Done && view.time - _changedAt >= STALL_SECONDS) _givenUp = true;
    if (_givenUp) plan = {};
    _chore = plan.chore;
    if (plan.chore == Chore::Done) {
        // The walk is left to whoever takes over (the way to the stairs).
        if (_holding) hands.HoldInteract(false);
        _holding = false;
        return false;
    }

    if (_holding) {
        // A press that starts no interaction within REFUSED_SECONDS is released, then tried again
        // after REPRESS_SECONDS.
        const bool refused = !plan.interacting && view.time - _heldSince >= REFUSED_SECONDS;
        if (!plan.hold || refused) {
            hands.HoldInteract(false);
            _holding = false;
            _pressAt = view.time + REPRESS_SECONDS;
        }
    } else if (plan.hold && view.time >= _pressAt) {
        hands.HoldInteract(true);
        _holding = true;
        _heldSince = view.time;
    }
    // Standing still while the press is held: walking would only carry the cook out of the zone.
    hands.Walk(_holding ? engine::Vector2{0.f} : plan.walk);
    return true;
}

bool Chores::Pending(const View& view) const {
    return !_givenUp && PlanChores(view).chore != Chore::Done;
}

void Chores::Stop(Hands& hands) {
    if (_holding) hands.HoldInteract(false);
    _holding = false;
    // The next press need not wait out the pause after a release.
    _pressAt = 0.0;
    _chore = Chore::Done;
}

void Chores::NewVisit() {
    _givenUp = false;
    // Zero does not read as a long stall: after Stop the chore is Done, so the next real one
    // differs and sets the clock in Step.
    _changedAt = 0.0;
    _progress = {};
}

} // namespace playtest::autoplay
