/*
 * Turns a sound kind into a play of the controller authored for it. The static entry finds the
 * scene's manager and passes the kind on; without a manager the call does nothing.
 */
#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <game/kitchen/interaction/rising_interaction_sound_manager.h>

namespace game::kitchen {

void RisingInteractionSoundManager::Mapping::Describe(engine::Schema<Mapping>& schema) {
    schema.Field("type", &Mapping::type);
    schema.Field("controller", &Mapping::controller).Required();
}

void RisingInteractionSoundManager::Describe(engine::Schema<RisingInteractionSoundManager>& schema) {
    schema.Field("SoundControllers", &RisingInteractionSoundManager::SoundControllers);
}

void RisingInteractionSoundManager::PlaySound(SoundType soundType) {
    if (!Object().ActiveInHierarchy()) return;
    // The search ends at the first entry of the kind, even when its controller no longer resolves,
    // so a later duplicate does not serve as a fallback.
    for (const Mapping& mapping : SoundControllers) {
        if (mapping.type != soundType) continue;
        if (RisingInteractionSoundController* controller = mapping.controller.TryGet())
            controller->PlaySound();
        return;
    }
}

void RisingInteractionSoundManager::Play(SoundType soundType) {
    if (RisingInteractionSoundManager* manager = Instance()) manager->PlaySound(soundType);
}

} // namespace game::kitchen
