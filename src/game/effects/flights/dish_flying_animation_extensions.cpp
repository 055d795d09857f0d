/*
 * Starts one randomised flight of an item visual and picks the sound for its landing. Animate
 * draws its numbers first, hands the landing layer and sound to the item, then builds one sequence
 * from a spin, an arc and two callbacks on the item. PickLandingSound serves both this path, where
 * the sound waits for the landing, and PlayLandingSound, which plays it at once.
 */
#include <algorithm>

#include <engine/audio/mixer_group.h>
#include <engine/core/random.h>
#include <engine/feedback/sound_manager.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/transform.h>
#include <engine/tween/sequence_builder.h>
#include <foundation/math/min_max_extensions.h>
#include <foundation/random/random_extensions.h>
#include <game/effects/flights/arc.h>
#include <game/effects/flights/item_tower_add_animation.h>
#include <game/effects/items/item_extensions.h>

namespace game::effects::DishFlyingAnimationExtensions {
namespace {

using Parameters = ItemFlyingAnimation::AnimationParameters;

// Replaces the whole local rotation, so a tilt about x or y does not survive the spin.
void SetLocalAngle(engine::SceneObject& object, const float& degrees) {
    object.Transform().SetLocalRotation(engine::Rotation::AboutZ(degrees));
}

} // namespace

engine::TweenHandle Animate(const Parameters& parameters, Item& bindTo, engine::Vector2 startPosition) {
    using foundation::MinMaxExtensions::Random;
    const float duration = Random(parameters.duration);
    const float riseRelative = Random(parameters.riseRelative);
    // The visual's present place is the target. It has to be read before the sequence starts,
    // because the arc writes its start position at once.
    const engine::Vector3 end = bindTo.Transform().LocalPosition();
    const foundation::MinMax2& offset = parameters.endPositionRandomize;
    // The two axes draw separately, so landing points spread over a rectangle and not along its
    // diagonal.
    const float dx = engine::Random::Range(offset.min.x, offset.max.x);
    const float dy = engine::Random::Range(offset.min.y, offset.max.y);
    const float riseHeight = Random(parameters.riseHeight);
    // Each angle gets its own sign: magnitudes of 30 and 10 give a turn of 20 degrees when the
    // signs agree and 40 when they differ.
    const float startAngle = foundation::RandomExtensions::GetRandomPolarity(Random(parameters.statRotation));
    const float endAngle = foundation::RandomExtensions::GetRandomPolarity(Random(parameters.endRotation));
    // The same product InsertArc uses for its rise time, so the layer switch falls on the apex.
    const float apexTime = duration * riseRelative;

    bindTo.Renderer().SetSortingLayer(parameters.startLayer);
    // Both keep their default values when no clip is picked. They are handed on even then, since
    // the same call carries the end layer.
    engine::AudioClip landingSound;
    engine::OneShot landingOptions;
    PickLandingSound(parameters.landingSounds, parameters.landingAudioGroup, parameters.landingMinPitch,
                     parameters.landingMaxPitch, landingSound, landingOptions);
    // The callbacks below pass no data, so the item must hold its layer and sound before the
    // sequence starts.
    bindTo.SetFlightLanding(parameters.endLayer, std::move(landingSound), landingOptions);

    const engine::Ref<engine::SceneObject> object(bindTo.Object());
    engine::SequenceBuilder sequence = engine::Sequence();
    sequence.Insert(0.f, engine::Tween(startAngle, endAngle, duration).Ease(parameters.rotationEase), object,
                    &SetLocalAngle);
    // The arc's apex stands above the higher of the start and the offset landing point.
    Arc::InsertArc(sequence, 0.f, object, startPosition, {end.x + dx, end.y + dy}, duration, riseRelative,
                   riseHeight, parameters.easeRise, parameters.easeFall, true);
    sequence.InsertCallback(apexTime, &bindTo, &Item::SwitchToFlightEndLayer);
    sequence.InsertCallback(duration, &bindTo, &Item::PlayFlightLandingSound);
    const engine::TweenHandle flight = sequence.Start();
    bindTo.SetFlightMotion(flight);
    return flight;
}

// For example, (0, 0) gives 1 to 1, (0.9, 0) gives 0.9 to 0.9, and (1.2, 0.8) gives 0.8 to 1.2.
foundation::MinMax LandingPitchRange(float minPitch, float maxPitch) {
    const float lo = minPitch > 0.f ? minPitch : 1.f;
    const float hi = maxPitch > 0.f ? maxPitch : lo;
    return {std::min(lo, hi), std::max(lo, hi)};
}

bool PickLandingSound(std::span<const engine::AudioClip> clips, const engine::Ref<engine::MixerGroup>& group,
                      float minPitch, float maxPitch, engine::AudioClip& clip, engine::OneShot& options) {
    if (clips.empty()) return false;
    // Relies on the integer Range leaving out its upper bound: with three clips the index must be
    // 0, 1 or 2.
    const engine::AudioClip& picked =
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(clips.size())))];
    // An empty slot is not drawn again, so it acts as a chance of a silent landing.
    if (!picked) return false;
    clip = picked;
    options = {};
    options.group = group;
    options.volume = 1.f;
    options.pitch = foundation::MinMaxExtensions::Random(LandingPitchRange(minPitch, maxPitch));
    options.priority = engine::AudioSystem::DEFAULT_PRIORITY;
    return true;
}

void PlayLandingSound(std::span<const engine::AudioClip> clips, const engine::Ref<engine::MixerGroup>& group,
                      float minPitch, float maxPitch, engine::Vector3 /*position*/) {
    engine::AudioClip clip;
    engine::OneShot options;
    if (PickLandingSound(clips, group, minPitch, maxPitch, clip, options))
        engine::SoundManager::PlayEffect(clip, options);
}

} // namespace game::effects::DishFlyingAnimationExtensions
