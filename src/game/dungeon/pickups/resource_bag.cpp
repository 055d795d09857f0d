/*
 * Runs a pooled bag's pickup from the trigger contact to the end of its feedback. OnTriggerEnter
 * starts PickUpSequence, which marks the bag, turns its collider off and raises the events in a
 * fixed order. OnEnable undoes the mark and the collider change, so a reused bag can be picked up
 * again.
 */
#include <engine/content/schema.h>
#include <engine/feedback/feedback_player.h>
#include <engine/physics/collider.h>
#include <engine/scene/scene_object.h>
#include <foundation/feedback/feedback_extensions.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/pickups/resource_bag.h>

namespace game::dungeon {
namespace {

bool OnLayers(std::uint32_t mask, int layer) noexcept {
    return layer >= 0 && layer < 32 && ((mask >> static_cast<unsigned>(layer)) & 1u) != 0;
}

} // namespace

void ResourceBag::Describe(engine::Schema<ResourceBag>& schema) {
    schema.Field("playerLayer", &ResourceBag::_playerLayer);
    schema.Field("OnSpawnFeedback", &ResourceBag::_onSpawnFeedback).Required();
    schema.Field("OnPickUpFeedback", &ResourceBag::_onPickUpFeedback);
    schema.Field("Collider", &ResourceBag::_collider);
}

bool ResourceBag::IsActive() const noexcept {
    return Object().ActiveSelf();
}

void ResourceBag::SetIsActive(bool active) {
    Object().SetActive(active);
}

void ResourceBag::OnEnable() {
    if (engine::Collider* collider = Collider()) collider->SetEnabled(true);
    if (engine::FeedbackPlayer* spawn = _onSpawnFeedback.TryGet()) spawn->Play();
    _isPickedUp = false;
}

void ResourceBag::OnTriggerEnter(engine::Collider& other) {
    if (!Enabled() || !OnLayers(_playerLayer, other.Object().Layer())) return;
    const combat::PlayerManager* player = combat::PlayerManager::Instance();
    // A player manager is required here: without one the bag stays, even when the layer matches.
    if (!player || !combat::PlayerManagerExtensions::IsPlayerCollider(*player, &other)) return;
    PickUpSequence().Forget();
}

engine::Routine ResourceBag::PickUpSequence() {
    if (!Object().ActiveInHierarchy() || _isPickedUp) co_return;
    // Set before the events, so a listener sees IsPickedUp() as true and a second contact cannot
    // raise them again.
    _isPickedUp = true;
    if (engine::Collider* collider = Collider()) collider->SetEnabled(false);
    _onPickUp.Raise(*this);
    // Raised even when an `_onPickUp` listener has just deactivated the bag, since the activity
    // check follows both events.
    OnBagPickUpStatic.Raise();
    // A listener may have given the bag back already.
    if (!Object().ActiveInHierarchy()) co_return;
    if (engine::FeedbackPlayer* feedback = _onPickUpFeedback.TryGet())
        co_await foundation::FeedbackExtensions::PlayFeedbacksAsync(*feedback);
    _onPickUpAnimationEnded.Raise(*this);
}

} // namespace game::dungeon
