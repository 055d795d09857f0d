/*
 * Gathers the type registrations of the engine's modules behind one call. RegisterEngineTypes
 * passes the same registry to each module's function in turn and registers nothing itself, so a
 * new module's types reach the registry through this call only once its function is added to the
 * list.
 */
#include <engine/animation/animation_types.h>
#include <engine/audio/audio_types.h>
#include <engine/content/content_registry.h>
#include <engine/engine_types.h>
#include <engine/feedback/feedback_types.h>
#include <engine/input/input_types.h>
#include <engine/physics/physics_content.h>
#include <engine/render/particles/particle_types.h>
#include <engine/render/render_types.h>
#include <engine/text/text_types.h>
#include <engine/tween/tween_content.h>
#include <engine/ui/ui_types.h>

namespace engine {

void RegisterEngineTypes(ContentRegistry& registry) {
    // One line a module, in the order of the folders.
    RegisterAnimationTypes(registry);
    RegisterAudioTypes(registry);
    RegisterFeedbackTypes(registry);
    RegisterInputTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterRenderTypes(registry);
    RegisterParticleTypes(registry);
    RegisterTextTypes(registry);
    RegisterTweenTypes(registry);
    RegisterUiTypes(registry);
}

} // namespace engine
