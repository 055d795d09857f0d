/*
 * Turns each frame's view into a fight plan and hand movements, feeding the last rule back into
 * the next plan.
 */
#include <tools/playtest/autoplay/fighter.h>

namespace playtest::autoplay {

void Fighter::Step(const View& view, Hands& hands) {
    const FightPlan plan = PlanFight(view, _rule, _tuning);
    _rule = plan.rule;
    hands.Walk(plan.walk);
    if (plan.aim && view.cook) hands.Aim(*view.cook, *plan.aim);
    if (view.enemies.empty() || view.time < _nextFire) return;
    hands.Fire(_alternative);
    _alternative = !_alternative;
    _nextFire = view.time + FIRE_SECONDS;
}

void Fighter::Stop(Hands& hands) {
    hands.Walk({0.f, 0.f});
    _rule = FightRule::Middle;
    // Zero lets the next fight press on its first frame with enemies.
    _nextFire = 0.0;
}

} // namespace playtest::autoplay
