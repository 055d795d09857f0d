/*
 * Declares the flight record's fields to the content schema and formats a record as text for logs.
 * ToString lists the same fields in the same order by hand, so a field added to the record has to
 * be added in both places.
 */
#include <fmt/core.h>

#include <engine/audio/mixer_group.h>
#include <engine/content/schema.h>
#include <game/effects/flights/item_flying_animation.h>

namespace game::effects {

void ItemFlyingAnimation::AnimationParameters::Describe(engine::Schema<AnimationParameters>& schema) {
    using P = AnimationParameters;
    schema.Field("duration", &P::duration);
    schema.Field("riseRelative", &P::riseRelative);
    schema.Field("riseHeight", &P::riseHeight);
    schema.Field("easeRise", &P::easeRise);
    schema.Field("easeFall", &P::easeFall);
    // The strings are the keys assets are written with, so the spelling of statRotation, and of
    // strechToScale below, must match the data.
    schema.Field("statRotation", &P::statRotation);
    schema.Field("endRotation", &P::endRotation);
    schema.Field("rotationEase", &P::rotationEase);
    schema.Field("endPositionRandomize", &P::endPositionRandomize);
    schema.Field("startLayer", &P::startLayer);
    schema.Field("endLayer", &P::endLayer);
    schema.Field("strechToScale", &P::strechToScale);
    // The landing squash inserts its second half at durationExpand seconds, so a negative length
    // would place that half before the sequence's beginning.
    schema.Field("durationExpand", &P::durationExpand).AtLeast(0.f);
    schema.Field("durationContract", &P::durationContract).AtLeast(0.f);
    schema.Field("easeExpand", &P::easeExpand);
    schema.Field("easeContract", &P::easeContract);
    schema.Field("landingSounds", &P::landingSounds);
    schema.Field("landingAudioGroup", &P::landingAudioGroup);
    // Values of 0 or less have a meaning here: LandingPitchRange replaces them and puts the pair
    // in order.
    schema.Field("landingMinPitch", &P::landingMinPitch);
    schema.Field("landingMaxPitch", &P::landingMaxPitch);
}

void ItemFlyingAnimation::Describe(engine::Schema<ItemFlyingAnimation>& schema) {
    schema.Field("_animation", &ItemFlyingAnimation::_animation);
}

std::string ItemFlyingAnimation::ToString(const AnimationParameters& p) {
    const auto range = [](const foundation::MinMax& r) { return fmt::format("{} : {}", r.min, r.max); };
    // Eases print as their enum number, not by name, so reading a log needs the order of
    // engine::Ease.
    const auto ease = [](engine::Ease e) { return static_cast<int>(e); };
    const foundation::MinMax2& offset = p.endPositionRandomize;
    // Placeholders and arguments match by position alone, and the offset takes four values and the
    // scale two, so a new field must go into both lists at the same place. Clips are given as a
    // count. A mixer group that is unset or gone prints as "none", because only a live one can be
    // asked for its name.
    return fmt::format(
        "duration: {}, riseRelative: {}, riseHeight: {}, easeRise: {}, easeFall: {}, statRotation: {}, "
        "endRotation: {}, rotationEase: {}, endPositionRandomize: ({}, {}) : ({}, {}), startLayer: {}, "
        "endLayer: {}, strechToScale: ({}, {}), durationExpand: {}, durationContract: {}, easeExpand: {}, "
        "easeContract: {}, landingSounds: {}, landingAudioGroup: {}, landingMinPitch: {}, landingMaxPitch: "
        "{}",
        range(p.duration), range(p.riseRelative), range(p.riseHeight), ease(p.easeRise), ease(p.easeFall),
        range(p.statRotation), range(p.endRotation), ease(p.rotationEase), offset.min.x, offset.min.y,
        offset.max.x, offset.max.y, p.startLayer.Name(), p.endLayer.Name(), p.strechToScale.x,
        p.strechToScale.y, p.durationExpand, p.durationContract, ease(p.easeExpand), ease(p.easeContract),
        p.landingSounds.size(),
        p.landingAudioGroup.IsAlive() ? p.landingAudioGroup->Name() : std::string("none"), p.landingMinPitch,
        p.landingMaxPitch);
}

} // namespace game::effects
