/*
 * Writes the run's biome name or the room number to a label. Run starts, room changes and language
 * changes all lead to UpdateText, which reads the current run afresh and keeps no copy of it.
 */
#include <string>

#include <engine/content/schema.h>
#include <engine/text/localization.h>
#include <engine/ui/graphics/text.h>
#include <game/flow/run_manager.h>
#include <game/ui/hud/level_number_text.h>

namespace game::ui {

void LevelNumberText::Describe(engine::Schema<LevelNumberText>& schema) {
    schema.Field("_text", &LevelNumberText::_text);
    schema.Field("showFloorOnly", &LevelNumberText::showFloorOnly);
}

void LevelNumberText::OnStart() {
    flow::RunManager::OnRunStarted.Add(this, &LevelNumberText::UpdateText);
    flow::RunManager::DuringLevelTransition.Add(this, &LevelNumberText::UpdateText);
    engine::Localization::Current().OnLocaleChanged.Add(this, &LevelNumberText::OnLocaleChanged);
    // Lets OnDestroy skip the removal for a component destroyed before it ever started.
    _subscribed = true;
}

void LevelNumberText::OnDestroy() {
    if (!_subscribed) return;
    flow::RunManager::OnRunStarted.Remove(this, &LevelNumberText::UpdateText);
    flow::RunManager::DuringLevelTransition.Remove(this, &LevelNumberText::UpdateText);
    engine::Localization::Current().OnLocaleChanged.Remove(this, &LevelNumberText::OnLocaleChanged);
}

void LevelNumberText::OnLocaleChanged(const engine::Locale& /*locale*/) {
    UpdateText();
}

void LevelNumberText::UpdateText() {
    engine::Text* label = _text.TryGet();
    const flow::RunManager* run = flow::RunManager::Instance();
    // Without a run manager the label keeps its previous text.
    if (!label || !run) return;
    if (showFloorOnly) {
        label->SetText(std::to_string(run->GetCurrentLevelIndexBaseOf1()) + "F");
        return;
    }
    const engine::LocalizedString& name = run->SelectedBiomeAtRunStart().name;
    // A biome without a name reference clears the label, so the name of an earlier biome does not
    // stay visible.
    label->SetText(name.IsEmpty() ? std::string() : name.Resolve());
}

} // namespace game::ui
