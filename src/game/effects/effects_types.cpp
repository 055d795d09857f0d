/*
 * Enters the effects' components, records, data assets and one feedback step into the content
 * registry, each under the name content uses for it. The kind of call follows the kind of type:
 * components sit on scene objects, records are values inside other types, and data assets are
 * content of their own. Types from the foundation library are looked up first, because they do not
 * belong to this folder alone.
 */
#include <engine/content/content_registry.h>
#include <engine/feedback/feedback_steps.h>
#include <foundation/math/closed_range.h>
#include <foundation/springs/spring.h>
#include <game/effects/camera_shaker.h>
#include <game/effects/cutscene_player.h>
#include <game/effects/damage_taken_feedback.h>
#include <game/effects/effects_types.h>
#include <game/effects/flights/ease2.h>
#include <game/effects/flights/food_item_animation_config.h>
#include <game/effects/flights/item_flying_animation.h>
#include <game/effects/follow_cursor.h>
#include <game/effects/items/item.h>
#include <game/effects/items/items_visuals_pool.h>
#include <game/effects/outline/jump_flood_outline_target.h>
#include <game/effects/outline/outline_feature_settings.h>
#include <game/effects/spawn_pooled_particles.h>
#include <game/effects/towers/item_tower.h>
#include <game/effects/towers/item_tower_spacer.h>
#include <game/effects/towers/item_tower_spring.h>
#include <game/effects/vfx_animation.h>
#include <game/effects/vfx_particle_system.h>
#include <game/effects/vfx_pool.h>
#include <game/effects/vfx_sprite.h>

namespace game::effects {

void RegisterEffectsTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.

    // Pooled one-shot effects and the cutscene player.
    registry.AddComponent<VFXPool>("VFXPool");
    registry.AddComponent<VFXParticleSystem>("VFXParticleSystem");
    registry.AddComponent<VFXAnimation>("VFXAnimation");
    registry.AddComponent<VFXSprite>("VFXSprite");
    // A feedback step goes through the engine's own helper and not AddComponent, since it is a
    // step within a player's sequence and not a component on an object.
    engine::RegisterFeedbackStep<SpawnPooledParticles>(registry, "SpawnPooledParticles");
    registry.AddComponent<CutscenePlayer>("CutscenePlayer");

    // Hit feedback, camera shake and cursor follower. The range record may be registered by
    // another folder too.
    if (!registry.FindType(typeid(foundation::MinMax))) registry.AddRecord<foundation::MinMax>("MinMax");
    // Its _scale and _pitch fields are of the range type registered just above, which is why that
    // record is needed here.
    registry.AddComponent<DamageTakenFeedback>("DamageTakenFeedback");
    // The engine's own shaker holds the name "CameraShaker".
    registry.AddComponent<CameraShaker>("GameCameraShaker");
    registry.AddComponent<FollowCursor>("FollowCursor");

    // The outline's marks.
    registry.AddComponent<JumpFloodOutlineTarget>("JumpFloodOutlineTarget");
    // The settings record is a plain value; the asset on the next line is registered separately as
    // a data asset.
    registry.AddRecord<JumpFloodOutlineSettings>("JumpFloodOutlineSettings");
    registry.AddDataAsset<OutlineFeatureSettings>("OutlineFeatureSettings");

    // Item visuals, their towers and their flights.
    registry.AddComponent<Item>("Item");
    registry.AddComponent<ItemsVisualsPool>("ItemsVisualsPool");
    registry.AddComponent<ItemTower>("ItemTower");
    registry.AddComponent<ItemTowerSpacer>("ItemTowerSpacer");
    registry.AddComponent<ItemTowerSpring>("ItemTowerSpring");
    // The lookup goes by C++ type and not by name, so a record entered earlier under another name
    // counts as well and keeps that name. It covers earlier registrations only: code that
    // registers the same type later needs its own check.
    if (!registry.FindType(typeid(foundation::Spring::Parameters)))
        registry.AddRecord<foundation::Spring::Parameters>("SpringParameters");
    if (!registry.FindType(typeid(foundation::MinMax2))) registry.AddRecord<foundation::MinMax2>("MinMax2");
    // The names of nested types are written out flat, here and for "FoodItemAnimation" below, so
    // they must stay distinct from the other names in the registry.
    registry.AddRecord<ItemFlyingAnimation::AnimationParameters>("ItemFlyingAnimationParameters");
    registry.AddDataAsset<ItemFlyingAnimation>("ItemFlyingAnimation");
    registry.AddRecord<Ease2>("Ease2");
    registry.AddRecord<FoodItemAnimationConfig::Animation>("FoodItemAnimation");
    registry.AddDataAsset<FoodItemAnimationConfig>("FoodItemAnimationConfig");
}

} // namespace game::effects
