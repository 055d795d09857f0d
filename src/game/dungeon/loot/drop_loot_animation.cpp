/*
 * Builds the flight of one dropped pickup as a tween sequence. Run draws an angle, a distance and
 * a duration, turns them into a landing point, lets the optional constraint move that point, and
 * then animates x and y separately towards it. The ranges come from the LaunchSettings that the
 * schema fills.
 */
#include <cmath>

#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/sequence_builder.h>
#include <foundation/math/min_max_extensions.h>
#include <foundation/tween/tween_extensions.h>
#include <game/dungeon/loot/drop_loot_animation.h>

namespace game::dungeon {
namespace {

constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.f;

using foundation::TweenExtensions::SetWorldX;
using foundation::TweenExtensions::SetWorldY;

} // namespace

void DropLootAnimation::LaunchSettings::Describe(engine::Schema<LaunchSettings>& schema) {
    schema.Field("delay", &LaunchSettings::delay).AtLeast(0.f);
    // At 180 either side the launch can already go in any direction, so a wider range would add
    // nothing.
    schema.Field("directionRandomRange", &LaunchSettings::directionRandomRange).AtLeast(0.f).AtMost(180.f);
    schema.Field("distance", &LaunchSettings::distance);
    schema.Field("duration", &LaunchSettings::duration);
    schema.Field("ease", &LaunchSettings::ease);
}

void DropLootAnimation::Describe(engine::Schema<DropLootAnimation>& schema) {
    schema.Field("_launch", &DropLootAnimation::_launch);
}

namespace DropLootAnimationExtensions {

engine::TweenHandle Run(const DropLootAnimation::LaunchSettings& settings,
                        const engine::Ref<engine::SceneObject>& bindTo, engine::Vector2 spawnPosition,
                        float launchDirection, LandingConstraint constrainLanding) {
    // Direction 90 with a range of 25 gives an angle between 65 and 115 degrees, converted because
    // cos and sin take radians.
    const float angle = (launchDirection + engine::Random::Range(-settings.directionRandomRange,
                                                                 settings.directionRandomRange)) *
                        DEGREES_TO_RADIANS;
    const engine::Vector2 direction(std::cos(angle), std::sin(angle));
    engine::Vector2 landing =
        spawnPosition + direction * foundation::MinMaxExtensions::Random(settings.distance);
    // Applied before the tweens are built, so the pickup flies straight to the allowed point
    // instead of being pulled back on arrival. The duration is not shortened to match.
    if (constrainLanding) landing = constrainLanding(landing);
    const float duration = foundation::MinMaxExtensions::Random(settings.duration);

    engine::SequenceBuilder sequence = engine::Sequence();
    // Placed after the delay, the motions leave the pickup at the spawn point until then.
    sequence.Insert(settings.delay, engine::Tween(spawnPosition.x, landing.x, duration).Ease(settings.ease.x),
                    bindTo, &SetWorldX);
    // Shares its delay and duration with the x motion, so both end together; different eases on
    // the two axes bend the path.
    sequence.Insert(settings.delay, engine::Tween(spawnPosition.y, landing.y, duration).Ease(settings.ease.y),
                    bindTo, &SetWorldY);
    // Pickups are pooled: without this link, a flight still running after deactivation could go on
    // moving an object that has been taken for another drop.
    if (const engine::SceneObject* object = bindTo.TryGet())
        sequence.Link(*object, engine::TweenLink::CancelOnDisable);
    return sequence.Start();
}

} // namespace DropLootAnimationExtensions

} // namespace game::dungeon
