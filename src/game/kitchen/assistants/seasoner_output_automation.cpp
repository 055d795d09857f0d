/*
 * Runs an endless loop that moves seasoned dishes to the shop at the rate the cooking stats give.
 * Each cycle reads the stats anew, waits for a dish, waits one interval and then throws. While the
 * skill is locked or the rate is not positive, the loop only checks again each frame. The animator
 * flag follows the cycle: it goes up with a throw and comes down when a later cycle finds no input
 * or no right to work.
 */
#include <engine/animation/animator.h>
#include <engine/content/schema.h>
#include <engine/tasks/waits.h>
#include <game/combat/player/player_stats.h>
#include <game/kitchen/assistants/assistant_throws.h>
#include <game/kitchen/assistants/seasoner_output_automation.h>
#include <game/kitchen/seasoner/seasoner.h>
#include <game/kitchen/shop/dish_seller.h>

namespace game::kitchen {

void SeasonerOutputAutomation::Describe(engine::Schema<SeasonerOutputAutomation>& schema) {
    schema.Field("_seasoner", &SeasonerOutputAutomation::_seasoner);
    schema.Field("_shop", &SeasonerOutputAutomation::_shop);
    schema.Field("_assistantAnimator", &SeasonerOutputAutomation::_assistantAnimator).Required();
    schema.Field("_foodParentTransform", &SeasonerOutputAutomation::_foodParentTransform);
    schema.Field("_foodParentNewXPosition", &SeasonerOutputAutomation::_foodParentNewXPosition);
}

const std::deque<model::Dish>* SeasonerOutputAutomation::Input() const {
    Seasoner* seasoner = _seasoner.TryGet();
    return seasoner ? &seasoner->Output() : nullptr;
}

void SeasonerOutputAutomation::OnEnable() {
    AssistantThrows::ShiftFoodParent(_foodParentTransform, _foodParentNewXPosition);
}

void SeasonerOutputAutomation::OnStart() {
    SetThrowing(false);
    // The loop is tied to the component's destruction, so disabling the component does not cancel
    // it.
    Automate(DestructionToken()).Forget();
}

void SeasonerOutputAutomation::SetThrowing(bool throwing) {
    if (engine::Animator* animator = _assistantAnimator.TryGet()) animator->SetBool(IS_THROWING, throwing);
}

engine::Task<> SeasonerOutputAutomation::Automate(engine::CancellationToken token) {
    while (!token.IsCancellationRequested())
        co_await AutomateSingle(token);
}

engine::Task<> SeasonerOutputAutomation::AutomateSingle(engine::CancellationToken token) {
    const model::Cooking& cooking = combat::CurrentStats().cooking;
    const float rate = cooking.seasonerOutputAutomationFireRate;
    // Written as a negated comparison so that a NaN rate is turned away too, along with zero,
    // which would break the division below.
    if (!(cooking.seasonerAutomationUnlocked > 0) || !(rate > 0.f)) {
        SetThrowing(false);
        // Giving up one frame here keeps the loop in Automate from spinning without end while the
        // assistant is locked.
        co_await engine::NextFrame(token);
        co_return;
    }
    const std::deque<model::Dish>* input = Input();
    // With dishes still queued the flag stays up, so the throwing animation runs on from one throw
    // to the next.
    if (!input || input->empty()) SetThrowing(false);
    co_await WaitUntillDishAvailable(token);
    // A rate of 2 waits 0.5 seconds. The rate was copied before the waits, so an upgrade bought
    // meanwhile counts from the next cycle.
    co_await engine::Delay(1.f / rate, token);
    SetThrowing(true);
    MoveInstant();
}

engine::Task<model::Dish> SeasonerOutputAutomation::WaitUntillDishAvailable(engine::CancellationToken token) {
    co_await engine::WaitUntil(
        [this] {
            const std::deque<model::Dish>* input = Input();
            return input && !input->empty();
        },
        token);
    co_return Input()->front();
}

void SeasonerOutputAutomation::MoveInstant() {
    AssistantThrows::SeasonerToShop(_seasoner, _shop);
}

} // namespace game::kitchen
