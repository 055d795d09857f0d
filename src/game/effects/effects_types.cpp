#include <engine/content/content_registry.h>
#include <foundation/math/closed_range.h>
#include <game/effects/camera_shaker.h>
#include <game/effects/damage_taken_feedback.h>
#include <game/effects/effects_types.h>
#include <game/effects/follow_cursor.h>

namespace game::effects {

void RegisterEffectsTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.

    // Hit feedback, camera shake and cursor follower. The range record may be registered by
    // another folder too.
    if (!registry.FindType(typeid(foundation::MinMax))) registry.AddRecord<foundation::MinMax>("MinMax");
    registry.AddComponent<DamageTakenFeedback>("DamageTakenFeedback");
    registry.AddComponent<CameraShaker>("GameCameraShaker");
    registry.AddComponent<FollowCursor>("FollowCursor");
}

} // namespace game::effects
