// ProjectileFeedbacks: plays a feedback player on a projectile's launch, hit,
// terrain and final moments, each when set. It follows the projectile named in
// `_projectile` from its own creation to its destruction.
//
//   components:
//     ProjectileFeedbacks: { _projectile: ., _hitFeedback: Feedback/Hit }
#pragma once

#include <engine/core/ref.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class IDamageable;
class Projectile;

class ProjectileFeedbacks final : public engine::Component {
public:
    static void Describe(engine::Schema<ProjectileFeedbacks>& schema);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PlayLaunch();
    void PlayHit(IDamageable& target);
    void PlayHitTerrain();
    void PlayFinalCollision();

    engine::Ref<Projectile> _projectile;
    engine::Ref<engine::FeedbackPlayer> _launchFeedback;
    engine::Ref<engine::FeedbackPlayer> _hitFeedback;
    engine::Ref<engine::FeedbackPlayer> _hitTerrainFeedback;
    engine::Ref<engine::FeedbackPlayer> _finalCollisionFeedback;
};

} // namespace game::combat
