// VFXAnimation: a pooled effect that plays one clip. Each time the effect is
// activated it plays its clip player's clip from the start (already at the pose
// the pool gave it) and gives itself back to the pool once the clip has ended;
// without a clip it goes back at the next frame. Deactivating it (as releasing
// does) ends the wait, so an effect given back early never goes back twice.
//
//   components:
//     VFXAnimation: { _animation: . }
//     SpriteRenderer: { sortingLayer: Effects }
//     ClipPlayer: { clip: anim/puff, playOnEnable: false }
#pragma once

#include <optional>

#include <engine/animation/clip_player.h>
#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/tasks/task.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/effects/vfx.h>

namespace game::effects {

class VFXAnimation final : public VFX {
public:
    static void Describe(engine::Schema<VFXAnimation>& schema);

    /// The effect's clip player, or nullptr when it is gone.
    engine::ClipPlayer* Animation() const noexcept { return _animation.TryGet(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> PlayAnimation(engine::CancellationToken token);

    engine::Ref<engine::ClipPlayer> _animation;
    std::optional<foundation::ChildCancellationTokenSource> _cts; ///< One per activation.
};

} // namespace game::effects
