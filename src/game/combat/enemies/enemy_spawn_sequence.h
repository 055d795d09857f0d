// EnemySpawnSequence: a freshly spawned enemy grows from nothing. Every enable
// holds the listed behaviours off, tweens the object's local scale from 0 to 1
// in each axis (whatever the template's scale) over the sequence's duration on
// scaled game time, and then switches them on. Disabled or destroyed first (a
// pooled enemy that went back and came again), that growth ends and switches
// nothing on; an enemy whose death has begun while it grew gets nothing back.
//
//   components:
//     EnemySpawnSequence:
//       _disableUntilSequenceComplete: [{ target: ., component: EnemyMovement }]
//       _sequenceDuration: 0.6
//       _scaleEase: OutBack
#pragma once

#include <optional>
#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/tween/ease.h>
#include <foundation/components/component_ref.h>
#include <foundation/tasks/child_cancellation_token_source.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class EnemySpawnSequence final : public engine::Component {
public:
    static void Describe(engine::Schema<EnemySpawnSequence>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> SpawnSequence(engine::CancellationToken token);

    std::vector<foundation::ComponentRef> _disableUntilSequenceComplete;
    float _sequenceDuration = 1.f; ///< Seconds of scaled game time.
    engine::Ease _scaleEase = engine::Ease::Linear;
    std::optional<foundation::ChildCancellationTokenSource> _growth;
};

} // namespace game::combat
