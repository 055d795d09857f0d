// BindFireRateToImageFill: shows an automatic weapon's firing cycle as an
// image's fill, rising from 0 to 1 over one cycle; set in the late phase of
// every frame.
//
//   components:
//     Image: { type: Filled, fillMethod: Radial360 }
//     BindFireRateToImageFill: { _attackTimer: Launcher, _image: . }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/graphics/image.h>
#include <game/combat/weapons/attack_timer.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class BindFireRateToImageFill final : public engine::Component {
public:
    static void Describe(engine::Schema<BindFireRateToImageFill>& schema);

    IAttackTimer* AttackTimer() const noexcept { return _attackTimer.TryGet(); }
    void SetAttackTimer(IAttackTimer* timer) noexcept { _attackTimer = timer; }
    void SetImage(engine::Image* image) noexcept { _image = image; }

protected:
    void OnLateUpdate() override;

private:
    engine::Ref<IAttackTimer> _attackTimer;
    engine::Ref<engine::Image> _image;
};

} // namespace game::combat
