// PotPickupManager: the point where collected pickups end their flight, as if
// dropped into a pot. A pickup's horizontal offset from the point, within
// `_remapRange` either side, is narrowed to `_potRange` either side, so the
// flights fan into a small mouth (defaults: 10 units right lands 1 unit right;
// straight below lands on the centre; farther out stays at the edge).
//
// One per scene: a later one destroys its own object.
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::dungeon {

class PotPickupManager final : public engine::Component {
public:
    static void Describe(engine::Schema<PotPickupManager>& schema);

    static PotPickupManager* Instance() noexcept { return s_instance.Get().TryGet(); }

    /// Where a flight from `pickupPosition` ends, in world units.
    engine::Vector2 GetEndPosition(engine::Vector2 pickupPosition) const;

protected:
    void OnCreate() override;

private:
    float _potRange = 1.f;    ///< Half the width of the mouth, world units.
    float _remapRange = 10.f; ///< Offsets up to this far either side are narrowed into the mouth.

    inline static engine::Static<engine::Ref<PotPickupManager>> s_instance;
};

} // namespace game::dungeon
