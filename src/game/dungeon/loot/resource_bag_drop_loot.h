// ResourceBagDropLoot: what a golden slime bag spills when the cook picks it
// up, once the seasoning station is unlocked. With _useCurrentBiomeSpiceDrop
// the first profile drops the kitchen biome's spice instead of its own
// resource, its amount multiplied by resourceBags.resourcesPerBag (from 2 up),
// and the amount rises above the bag as a floating number; otherwise every
// profile drops as authored.
//
//   components:
//     ResourceBagDropLoot: { resourceBag: ., _animation: loot/launch, _useCurrentBiomeSpiceDrop: true,
//                            _drops: [{ resource: resources/chili, amount: { min: 1, max: 1 } }] }
#pragma once

#include <span>
#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <game/model/items/drop_profile.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::dungeon {

class DropLootAnimation;
class ResourceBag;

class ResourceBagDropLoot final : public engine::Component {
public:
    static void Describe(engine::Schema<ResourceBagDropLoot>& schema);

    std::span<const model::DropProfile> Drops() const noexcept { return _drops; }

    /// Drops the loot; bound to the bag's pickup.
    void DropLoot(ResourceBag& bag);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<ResourceBag> _resourceBag;
    engine::Ref<const DropLootAnimation> _animation;
    float _launchDirection = 90.f; ///< Degrees, 0 along +x, counter-clockwise.
    bool _useCurrentBiomeSpiceDrop = false;
    std::vector<model::DropProfile> _drops;

    /// The bag this component listens to, so that it stops listening to the same one.
    engine::Ref<ResourceBag> _subscribed;
};

} // namespace game::dungeon
