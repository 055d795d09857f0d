/*
 * Plays a scale-up on enable and keeps a list of behaviours off until it ends. OnEnable switches
 * them off and starts the SpawnSequence task, which switches them on again after the tween. The
 * token source in _growth ties the two together: cancelling it, on disable or on a new enable,
 * abandons the running task before it reaches the re-enable step.
 */
#include <engine/content/schema.h>
#include <engine/scene/transform.h>
#include <engine/tween/tween_builder.h>
#include <engine/tween/tween_content.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemy_spawn_sequence.h>

namespace game::combat {

void EnemySpawnSequence::Describe(engine::Schema<EnemySpawnSequence>& schema) {
    schema.Field("_disableUntilSequenceComplete", &EnemySpawnSequence::_disableUntilSequenceComplete);
    schema.Field("_sequenceDuration", &EnemySpawnSequence::_sequenceDuration).AtLeast(0.f);
    schema.Field("_scaleEase", &EnemySpawnSequence::_scaleEase);
}

void EnemySpawnSequence::OnEnable() {
    for (const foundation::ComponentRef& behaviour : _disableUntilSequenceComplete) {
        if (engine::Component* component = behaviour.TryGet()) component->SetEnabled(false);
    }
    // An earlier growth must end before the new one starts, or its finish would switch the
    // behaviours on too early.
    foundation::TryCancel(_growth);
    SpawnSequence(foundation::GetCancellationTokenSource(*this, _growth)).Forget();
}

void EnemySpawnSequence::OnDisable() {
    foundation::TryCancel(_growth);
}

engine::Task<> EnemySpawnSequence::SpawnSequence(engine::CancellationToken token) {
    const auto write = [](EnemySpawnSequence& self, const engine::Vector3& scale) {
        self.Transform().SetLocalScale(scale);
    };
    co_await engine::Tween(engine::Vector3(0.f), engine::Vector3(1.f), _sequenceDuration)
        .Ease(_scaleEase)
        .Bind(engine::Ref<EnemySpawnSequence>(this), write)
        .Await(token);
    // Death stops what the growth held off: it must not start it again.
    if (const BasicEnemy* enemy = GetComponent<BasicEnemy>();
        enemy && (!enemy->Enabled() || enemy->CurrentHP() <= 0.f))
        co_return;
    // References that no longer resolve are skipped, as they are when switching off.
    for (const foundation::ComponentRef& behaviour : _disableUntilSequenceComplete) {
        if (engine::Component* component = behaviour.TryGet()) component->SetEnabled(true);
    }
}

} // namespace game::combat
