// BindDamageableFeedbacks: puts presentation on a damageable or killable
// without the damage code knowing of it. It listens, from its creation to its
// destruction, to the component named in `_damageable`:
//   - a hit that leaves health neither full nor gone plays the hit feedback
//     (lethal hits play none);
//   - AboutToDie plays `_onAboutToDie` and, with `_hideVisualsAfterDeathFeedback`,
//     hides the death visuals once both death players have had time to play
//     (plus `_hideVisualsExtraDelay`, on scaled game time);
//   - OnDeath plays `_onDeathFeedback`;
//   - an enemy's OnSpawn puts the visuals back as they were: players stopped
//     and restored, the hit undone, the death visuals shown, a pending hide
//     cancelled, and the animateable root at its parent's origin, unturned, at
//     scale 1.
//
// The visual root is `_animateAbleParent`, else the damageable's transform,
// else this object's. Templates should point `_animateAbleParent` at the child
// that holds the visuals, since every spawn moves the root to (0, 0, 0). The
// death visuals are the sprite renderers under the root when the binder is
// created, each shown again with the enabled flag it had then.
//
// The hit feedback is the authored one, else the first DamageTakenFeedback on
// the damageable's object, below it, on this object or below this object.
// Tint and opacity steps of the two death players that name no sprite renderer
// are pointed at the visual root's sprite.
//
//   components:
//     BindDamageableFeedbacks:
//       _damageable: { target: ., component: DamageableMono }
//       _onAboutToDie: Visuals/AboutToDie
//       _onDeathFeedback: Visuals/Death
//       _animateAbleParent: Visuals
//       _hideVisualsAfterDeathFeedback: true
#pragma once

#include <optional>
#include <vector>

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/component.h>
#include <engine/scene/transform.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <foundation/components/component_ref.h>
#include <game/effects/damage_taken_feedback.h>

namespace engine {
class SpriteRenderer;
}

namespace game::combat {

class IDamageable;
class IKillable;
struct DamageTakenEvent;

class BindDamageableFeedbacks : public engine::Component {
public:
    static void Describe(engine::Schema<BindDamageableFeedbacks>& schema);

    /// The enemy was (re)spawned: the visuals as they were.
    virtual void OnSpawn();
    /// Stops and restores the players, undoes the hit, cancels a pending hide, shows the death
    /// visuals and puts the animateable root back at its parent's origin.
    virtual void ResetVisualStateForDungeonCleanup();
    virtual void OnAboutToDie();
    virtual void OnDeath(IKillable& killable);
    virtual void OnDamageTaken(const DamageTakenEvent& hit);

    /// Shows the death visuals again.
    void RestoreDeathVisuals() { SetDeathVisualsVisible(true); }

    IDamageable* Damageable() const;
    IKillable* Killable() const;

protected:
    template <class T>
    static void DescribeBinder(engine::Schema<T>& schema);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Ends a waiting hide, if any.
    void CancelHide();
    /// The object the feedback animates: `_animateAbleParent`, the damageable's, or this one's.
    engine::Transform& AnimateableRoot() const;

private:
    void TakeDeathVisualSnapshot();
    void SetDeathVisualsVisible(bool visible);
    effects::DamageTakenFeedback* FindDamagedFeedback() const;
    void BindSpriteRendererFeedbacks(engine::FeedbackPlayer* player);
    engine::SpriteRenderer* PreferredSpriteRenderer(const engine::FeedbackPlayer& player) const;
    /// Seconds from the start of death until the visuals hide.
    float HideDelay() const;
    engine::Routine HideVisualsAfter(float delay, engine::CancellationToken token);
    void Subscribe();
    void Unsubscribe();

    foundation::ComponentRef _damageable;
    engine::Ref<effects::DamageTakenFeedback> _onDamagedFeedback;
    engine::Ref<engine::FeedbackPlayer> _onAboutToDie;
    engine::Ref<engine::FeedbackPlayer> _onDeathFeedback;
    engine::Ref<engine::SceneObject> _animateAbleParent; ///< The root of the visuals.
    bool _hideVisualsAfterDeathFeedback = false;
    float _hideVisualsExtraDelay = 0.f; ///< Seconds, at least 0.

    bool _hasDeathVisualSnapshot = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> _deathVisualSpriteRenderers;
    std::vector<bool> _deathVisualInitialStates;
    /// The pending hide's cancellation; none when no hide waits.
    std::optional<engine::CancellationTokenSource> _hideVisualsSource;
    /// What the subscriptions were made to, so that they can be removed from it.
    engine::Ref<engine::Component> _subscribed;
};

template <class T>
void BindDamageableFeedbacks::DescribeBinder(engine::Schema<T>& schema) {
    schema.Field("_damageable", &BindDamageableFeedbacks::_damageable);
    schema.Field("_onDamagedFeedback", &BindDamageableFeedbacks::_onDamagedFeedback);
    schema.Field("_onAboutToDie", &BindDamageableFeedbacks::_onAboutToDie);
    schema.Field("_onDeathFeedback", &BindDamageableFeedbacks::_onDeathFeedback);
    schema.Field("_animateAbleParent", &BindDamageableFeedbacks::_animateAbleParent);
    schema.Field("_hideVisualsAfterDeathFeedback", &BindDamageableFeedbacks::_hideVisualsAfterDeathFeedback);
    schema.Field("_hideVisualsExtraDelay", &BindDamageableFeedbacks::_hideVisualsExtraDelay).AtLeast(0.f);
    schema.Operation("RestoreDeathVisuals", &BindDamageableFeedbacks::RestoreDeathVisuals);
}

} // namespace game::combat
