// ConeWeaponVisualController: draws the cone weapon's reach and its filling
// charge. The length controller is scaled uniformly by the cone's range and
// the cone's sector material gets its opening ("_Angle", in degrees) and the
// two arcs derived from it ("_Arc1" = half of it, "_Arc2" = 360 - 1.5 x it);
// the drawn cone uses the stats' range and angle without the phantom factor.
// The material also gets "_UvRect", the background's authored disc sprite's
// rectangle in its texture, so that the sector can be cut from a sprite inside
// an atlas; the background and the fill share the material and so one sprite.
// Both draw only the part of that disc which holds the sector (SectorOf), so
// that the pixels the sector leaves out are not shaded at all.
// The charge fill grows from a minimum size to the full cone over one attack
// interval. Refreshed when enabled, on every change of the stats and whenever
// the cook's adrenaline starts or ends (it widens the cone); attacks
// and throws play their feedback players.
//
//   components:
//     ConeWeaponVisualController:
//       { _weapon: ., _coneLengthController: Aim/Cone, _coneBackground: Aim/Cone/Background,
//         _coneChargeFill: Aim/Cone/Fill, _attackFeedback: Feedback/Attack }
#pragma once

#include <memory>

#include <engine/core/ref.h>
#include <engine/feedback/feedback_player.h>
#include <engine/render/sprite.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/component.h>

namespace engine {
class Material;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class MeleeConeWeapon;
struct StateChangedEvent;

class ConeWeaponVisualController final : public engine::Component {
public:
    static constexpr float MinConeRange = 0.0001f;

    static void Describe(engine::Schema<ConeWeaponVisualController>& schema);

    /// Re-applies the range and the angle of the stats.
    void RefreshConeVisuals();

    /// The part of the disc sprite that holds its sector of this opening (degrees) along +x:
    /// the box around the sector and a margin past its rim, in whole texels with one to spare on
    /// every side, within the disc's rectangle, keeping the disc's pivot where it was. So drawn, it shows the
    /// same pixels as the whole disc does under the sector's material. The whole disc for an opening of 360
    /// or more.
    static engine::Sprite SectorOf(const engine::Sprite& disc, float opening);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void PlayAttackFeedback();
    void PlayThrowFeedback();
    void OnAdrenalineStateChanged(const StateChangedEvent& change);

    engine::Ref<MeleeConeWeapon> _weapon;
    engine::Ref<engine::SceneObject> _coneLengthController;
    engine::Ref<engine::SpriteRenderer> _coneBackground;
    engine::Ref<engine::SpriteRenderer> _coneChargeFill;
    engine::Ref<engine::FeedbackPlayer> _attackFeedback;
    engine::Ref<engine::FeedbackPlayer> _throwFeedback;
    std::shared_ptr<engine::Material> _coneMaterial;
    engine::Sprite _disc;        ///< The background's authored sprite, whose sectors are drawn.
    float _sectorOpening = -1.f; ///< The opening the drawn sprites were cut for; none yet.
    float _currentConeRange = 0.f;
    float _effectiveMinChargingSize = 0.f;
    float minSize = 0.1f; ///< The charge fill's size at the start of an interval, in world units.
};

} // namespace game::combat
