// SpinningStaffVisualController: how the staff looks. When the staff is fired it
// is drawn out (a feedback player, or the animator's "Extend" trigger and a
// wait of the draw's length), then spins while the staff is enabled, turning
// its visuals by _baseRotationSpeed times the share of the hit rate given to
// the spin (180 degrees a second per hit a second by default); when the spin
// time is over it is put away the same way ("Retract"). The manager hears the
// ends of the draw and the put-away.
//
// The looping whoosh is started and ended by the authored draw and put-away;
// the controller stops it when it is disabled. A new draw or put-away ends the
// one under way, and so does disabling the controller: a wait that is cut off
// never tells its end.
//
//   components:
//     SpinningStaffVisualController:
//       { _manager: .., _weaponBehavior: ., _visuals: Visuals, _drawFeedback: Draw,
//         _retractFeedback: Retract, _useFeedbackInsteadOfAnimation: true, _loopingWhooshSound: . }
#pragma once

#include <cstdint>
#include <optional>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>
#include <foundation/tasks/child_cancellation_token_source.h>

namespace engine {
class Animator;
class AudioSource;
class FeedbackPlayer;
template <class T>
class Schema;
class SceneObject;
} // namespace engine

namespace game::combat {

class SpinningStaffCooldownManager;
class SpinningStaffWeaponBehavior;

class SpinningStaffVisualController final : public engine::Component {
public:
    static void Describe(engine::Schema<SpinningStaffVisualController>& schema);

    /// The animator's parameters.
    static std::int32_t Extend();
    static std::int32_t Retract();

    /// The manager's firing: starts the draw.
    void OnFire();
    /// The end of the spin: starts the put-away.
    void OnRetract();

    /// The draw has finished.
    engine::Event<>& OnExtendComplete() noexcept { return _onExtendComplete; }
    /// The put-away has finished.
    engine::Event<>& OnRetractComplete() noexcept { return _onRetractComplete; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    engine::Task<> ExtendStaffAnimation();
    engine::Task<> RetractStaffAnimation();
    /// Plays the feedback or sets the trigger and waits its length; false when cut off.
    engine::Task<bool> PlayStaffAnimation(engine::Ref<engine::FeedbackPlayer> feedback, std::int32_t trigger,
                                          float animationTime);

    engine::Ref<SpinningStaffCooldownManager> _manager;
    engine::Ref<SpinningStaffWeaponBehavior> _weaponBehavior;
    engine::Ref<engine::SceneObject> _visuals;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::FeedbackPlayer> _drawFeedback;
    engine::Ref<engine::FeedbackPlayer> _retractFeedback;
    float _extendAnimationTime = 0.f;
    float _retractAnimationTime = 0.f;
    bool _useFeedbackInsteadOfAnimation = false;
    engine::Vector3 _baseRotationSpeed{0.f, 0.f, 360.f};
    float _percentOfAttackSpeedConvertedToRotationSpeed = 0.5f;
    engine::Ref<engine::AudioSource> _loopingWhooshSound;
    engine::Event<> _onExtendComplete;
    engine::Event<> _onRetractComplete;
    /// The draw or put-away under way.
    std::optional<foundation::ChildCancellationTokenSource> _animation;
};

} // namespace game::combat
