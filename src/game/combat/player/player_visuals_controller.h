// PlayerVisualsController: blinks the cook's sprite while it is invulnerable
// after a hit, as long as the character lives and a run is in progress; the
// sprite shows again when the blinking ends.
//
//   components:
//     PlayerVisualsController: { _spriteRenderer: Sprite, _playerManager: . }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>

namespace engine {
class SpriteRenderer;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class PlayerManager;

class PlayerVisualsController final : public engine::Component {
public:
    /// Seconds of real time between two toggles of the sprite.
    static constexpr float BLINK_INTERVAL = 0.08f;

    static void Describe(engine::Schema<PlayerVisualsController>& schema);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnDamageTaken();
    bool ShouldBlink() const;
    engine::Task<> Blink();

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<PlayerManager> _playerManager;
    bool _blinking = false;
};

} // namespace game::combat
