/*
 * Listens to the run manager's run-ended event while enabled and then switches off two authored
 * lists, components before objects. A run that ends while this component is disabled changes
 * nothing, and the missed event is not made up for on the next enable.
 */
#include <engine/content/schema.h>
#include <game/flow/binders/disable_on_round_over.h>
#include <game/flow/run_manager.h>

namespace game::flow {

void DisableOnRoundOver::Describe(engine::Schema<DisableOnRoundOver>& schema) {
    schema.Field("_toDisable", &DisableOnRoundOver::_toDisable);
    schema.Field("_toDeactivate", &DisableOnRoundOver::_toDeactivate);
}

void DisableOnRoundOver::OnEnable() {
    RunManager::OnRunEnded.Add(this, &DisableOnRoundOver::OnRunEnded);
}

void DisableOnRoundOver::OnDisable() {
    RunManager::OnRunEnded.Remove(this, &DisableOnRoundOver::OnRunEnded);
}

void DisableOnRoundOver::OnRunEnded() {
    for (const foundation::ComponentRef& behaviour : _toDisable) {
        // An entry that does not resolve is skipped, and the rest of the list is still handled.
        if (engine::Component* target = behaviour.TryGet()) target->SetEnabled(false);
    }
    for (const engine::Ref<engine::SceneObject>& object : _toDeactivate) {
        if (engine::SceneObject* target = object.TryGet()) target->SetActive(false);
    }
}

} // namespace game::flow
