#include <tools/playtest/autoplay/fighter.h>

namespace playtest::autoplay {

void Fighter::Step(const View& view, Hands& hands) {
    const FightPlan plan = PlanFight(view, _rule, _tuning);
    _rule = plan.rule;
    hands.Walk(plan.walk);
    if (plan.aim && view.cook) hands.Aim(*view.cook, *plan.aim);
}

void Fighter::Stop(Hands& hands) {
    hands.Walk({0.f, 0.f});
    _rule = FightRule::Middle;
}

} // namespace playtest::autoplay
