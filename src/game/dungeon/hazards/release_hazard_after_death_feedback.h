// ReleaseHazardAfterDeathFeedback: gives a killable hazard back to the pool once
// its death has been shown. When the killable named in `_killable` is about to
// die, it waits as long as the longer of the two death feedbacks lasts, plus
// `_extraDelay` seconds of game time, and then releases `_hazard` (by default
// the Hazard on its own object), if it is still active.
//
//   components:
//     ReleaseHazardAfterDeathFeedback:
//       _killable: { target: ., component: DamageableMono }
//       _onAboutToDieFeedback: Visuals/AboutToDie
//       _onDeathFeedback: Visuals/Death
//       _extraDelay: 0.2
//
// The feedbacks are played by the killable's own death handling; this only
// reads how long they take. A second about-to-die starts the wait again. The
// wait ends when this component is disabled (the room changed, the hazard was
// released by someone else), so a hazard never releases itself once reused.
// Without a killable, or with one that cannot die, nothing is ever released.
#pragma once

#include <optional>

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <foundation/components/component_ref.h>

namespace game::combat {
class IKillable;
}

namespace game::dungeon {

class Hazard;

class ReleaseHazardAfterDeathFeedback final : public engine::Component {
public:
    static void Describe(engine::Schema<ReleaseHazardAfterDeathFeedback>& schema);

    /// Starts the wait before the release; a wait already running starts over.
    void OnAboutToDie();
    /// Seconds from the about-to-die moment to the release.
    float GetReleaseDelay() const;
    /// Ends a waiting release, if any.
    void CancelReleaseRoutine();
    /// Whether a release is waiting.
    bool IsReleasePending() const noexcept { return _releaseSource.has_value(); }

    /// The authored killable; nullptr when it is none or gone.
    combat::IKillable* Killable() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine ReleaseAfterDelay(float delay, engine::CancellationToken token);

    engine::Ref<Hazard> _hazard;
    foundation::ComponentRef _killable;
    engine::Ref<engine::FeedbackPlayer> _onAboutToDieFeedback;
    engine::Ref<engine::FeedbackPlayer> _onDeathFeedback;
    float _extraDelay = 0.f; ///< Seconds, at least 0.

    /// The waiting release's cancellation; none when no release waits.
    std::optional<engine::CancellationTokenSource> _releaseSource;
    /// What OnAboutToDie was subscribed to, so that it can be removed from it.
    engine::Ref<engine::Component> _subscribed;
};

} // namespace game::dungeon
