/*
 * Keeps two labels in step with static game events, subscribed on enable and dropped on disable.
 * GooCounter stores no number and writes what the passed bank holds, while GoldenCounter counts
 * the events itself, so pick-ups made while it is disabled are not counted.
 */
#include <string>

#include <engine/content/schema.h>
#include <engine/ui/graphics/text.h>
#include <game/dungeon/pickups/resource_bag.h>
#include <game/flow/run_manager.h>
#include <game/ui/hud/run_counters.h>

namespace game::ui {

void GooCounter::Describe(engine::Schema<GooCounter>& schema) {
    schema.Field("counterText", &GooCounter::counterText);
}

void GooCounter::OnEnable() {
    flow::RunManager::OnGainResource.Add(this, &GooCounter::UpdateCounter);
    flow::RunManager::OnRunStarted.Add(this, &GooCounter::Reset);
}

void GooCounter::OnDisable() {
    flow::RunManager::OnGainResource.Remove(this, &GooCounter::UpdateCounter);
    flow::RunManager::OnRunStarted.Remove(this, &GooCounter::Reset);
}

void GooCounter::UpdateCounter(const model::ResourceBank& inventory) {
    engine::Text* label = counterText.TryGet();
    if (!label) return;
    // Stacks are not added up: ingredient stacks of 3 and then 5 leave "5". A bank without
    // ingredients leaves the label as it was.
    for (const auto& stack : inventory) {
        if (stack.obj.IsIngredient()) label->SetText(std::to_string(stack.stacks));
    }
}

void GooCounter::Reset() {
    if (engine::Text* label = counterText.TryGet()) label->SetText("0");
}

void GoldenCounter::Describe(engine::Schema<GoldenCounter>& schema) {
    schema.Field("counterText", &GoldenCounter::counterText);
}

void GoldenCounter::OnEnable() {
    flow::RunManager::OnRunStarted.Add(this, &GoldenCounter::Reset);
    dungeon::ResourceBag::OnBagPickUpStatic.Add(this, &GoldenCounter::UpdateCounter);
}

void GoldenCounter::OnDisable() {
    flow::RunManager::OnRunStarted.Remove(this, &GoldenCounter::Reset);
    dungeon::ResourceBag::OnBagPickUpStatic.Remove(this, &GoldenCounter::UpdateCounter);
}

void GoldenCounter::UpdateCounter() {
    // Raised before the label is looked up, so Count() advances even when no label is assigned.
    ++goldenSlimesCollected;
    if (engine::Text* label = counterText.TryGet()) label->SetText(std::to_string(goldenSlimesCollected));
}

} // namespace game::ui
