// Item flights: a visual hops from where it is to its place, in one randomised
// flight of an ItemFlyingAnimation's parameters (scaled game time).
//
// ItemTowerAddAnimation puts a visual on top of a tower at once (so Count
// includes it and later additions go above it), flies it into its slot and
// completes when it has landed; the caller commits the matching inventory change
// only then. The table's squash runs on by itself. A cancelled flight takes the
// visual out of the tower, gives it back to its pool and ends cancelled. The
// flights read their asset when they start and draw every number then, so a
// flight costs no copy of the record. A missing asset lands the visual at once,
// with a warning. A replaced squash ends an AddAnimated wait normally: the
// visual has landed and stays.
//
//   co_await ItemTowerAddAnimation::AddAnimatedUntilArrival(
//       tower, visual, _addItemAnimation, token);
//   _pending.Arrive(reservation, commit);
#pragma once

#include <span>

#include <engine/audio/audio_clip.h>
#include <engine/audio/audio_system.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/tween/tween_handle.h>
#include <foundation/math/closed_range.h>
#include <game/effects/flights/item_flying_animation.h>
#include <game/effects/items/item.h>
#include <game/effects/towers/item_tower.h>
#include <game/model/items/item_union.h>

namespace engine {
class MixerGroup;
}

namespace game::effects {

namespace DishFlyingAnimationExtensions {
/// Starts one flight of the visual from `startPosition` (in its parent's local space) to where the
/// visual stands now (the caller has put it at its target), plus a random landing offset. The
/// visual switches to the end layer at the apex and lands with the end angle and a landing sound;
/// its sorting order is left alone. The parameters must outlive the flight (they belong to an
/// asset). The handle completes when the visual has landed; the visual keeps it as its flight
/// (Item::SetFlightMotion).
engine::TweenHandle Animate(const ItemFlyingAnimation::AnimationParameters& parameters, Item& bindTo,
                            engine::Vector2 startPosition);
/// Draws a landing sound: a random clip of the list and its one-shot settings, the pitch from
/// LandingPitchRange. False (and nothing drawn) without clips or for an empty slot.
bool PickLandingSound(std::span<const engine::AudioClip> clips, const engine::Ref<engine::MixerGroup>& group,
                      float minPitch, float maxPitch, engine::AudioClip& clip, engine::OneShot& options);
/// One landing sound, a random clip of the list, at a pitch drawn from LandingPitchRange; nothing
/// without clips or when the drawn clip is empty. Sounds are two-dimensional: the position is where
/// the landing happened, and changes nothing.
void PlayLandingSound(std::span<const engine::AudioClip> clips, const engine::Ref<engine::MixerGroup>& group,
                      float minPitch, float maxPitch, engine::Vector3 position);
/// The pitches a landing sound draws from: a minimum of 0 or less is 1, a maximum of 0 or less is
/// the minimum, and the ends are put in order.
foundation::MinMax LandingPitchRange(float minPitch, float maxPitch);
} // namespace DishFlyingAnimationExtensions

namespace ItemTowerAddAnimation {
/// Puts the visual on top of the tower and flies it there from its current world position.
engine::Task<> AddAnimatedUntilArrival(engine::Ref<ItemTower> tower, engine::Ref<Item> itemVisuals,
                                       engine::Ref<const ItemFlyingAnimation> animation,
                                       engine::CancellationToken token);
/// The same for a new pooled visual of the item, flown from `startPosition` (world).
engine::Task<> AddAnimatedUntilArrival(engine::Ref<ItemTower> tower, model::ItemUnion item,
                                       engine::Vector2 startPosition,
                                       engine::Ref<const ItemFlyingAnimation> animation,
                                       engine::CancellationToken token);
/// As AddAnimatedUntilArrival, but complete only once the table's squash has finished too.
engine::Task<> AddAnimated(engine::Ref<ItemTower> tower, engine::Ref<Item> itemVisuals,
                           engine::Ref<const ItemFlyingAnimation> animation, engine::CancellationToken token);
engine::Task<> AddAnimated(engine::Ref<ItemTower> tower, model::ItemUnion item, engine::Vector2 startPosition,
                           engine::Ref<const ItemFlyingAnimation> animation, engine::CancellationToken token);

/// The shared steps: flies a visual that is in the tower already from `startPosition` (world),
/// with its Item disabled on the way, then starts the table's squash and, when asked, waits for it.
/// A cancelled token stops the flight and ends cancelled, the visual still disabled.
engine::Task<> AddAnimatedInternal(engine::Ref<ItemTower> tower, engine::Ref<Item> itemVisuals,
                                   engine::Vector2 startPosition,
                                   engine::Ref<const ItemFlyingAnimation> animation,
                                   bool awaitLandingCosmetic, engine::CancellationToken token);
/// Squashes the tower's table to the landing scale and back to (1, 1), replacing a squash still
/// running (which stops where it is); completes at once without a table.
engine::Task<> PlayLandingCosmetic(engine::Ref<ItemTower> tower,
                                   engine::Ref<const ItemFlyingAnimation> animation,
                                   engine::CancellationToken token);
/// The same squash, started and not waited for; its handle is also the tower's tableMotion.
engine::TweenHandle StartLandingCosmetic(ItemTower& tower,
                                         const ItemFlyingAnimation::AnimationParameters& parameters);
} // namespace ItemTowerAddAnimation

} // namespace game::effects
