// DropLootKillable: loot for anything that dies without being an enemy (the
// room's chests): `_drops` rolled and thrown out when `_killable` dies.
//
// A currency chest can take its amount from the run instead: with
// `_overrideResourceAmountFromChestStats`, every profile of `_overrideResource`
// drops exactly the chest currency amount, 10^(biome index) raised by the stat
// `chests.currencyPerChestBonusPercent` (1, 10, 100, 1000 in the four biomes).
// With `_compressOverrideResourceVisualDrops` and a secondary currency, such a
// large amount shows as few, larger pickups spread over `_compressedDropLaunchArc`.
//
//   components:
//     DropLootKillable: { _killable: ., _animation: loot/chest_launch,
//                         _drops: [{ resource: resources/gem, spawnChance: 1 }],
//                         _overrideResourceAmountFromChestStats: true, _overrideResource: resources/gem }
#pragma once

#include <cstdint>
#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <game/model/items/drop_profile.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {
class IKillable;
}

namespace game::model {
class Resource;
}

namespace game::dungeon {

class DropLootAnimation;

class DropLootKillable final : public engine::Component {
public:
    static void Describe(engine::Schema<DropLootKillable>& schema);

    /// Drops the loot; bound to the killable's death.
    void DropLoot(combat::IKillable& killable);
    /// The chest currency amount of this run, at least 0.
    static std::int32_t GetCurrencyChestAmount();
    /// How many pickups show a compressed amount.
    std::int32_t GetCompressedVisualPickupCount(std::uint64_t totalAmount) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<combat::IKillable> _killable;
    engine::Ref<const DropLootAnimation> _animation;
    float _launchDirection = 90.f; ///< Degrees, 0 along +x, counter-clockwise.
    std::vector<model::DropProfile> _drops;
    bool _overrideResourceAmountFromChestStats = false;
    engine::Ref<const model::Resource> _overrideResource;
    bool _compressOverrideResourceVisualDrops = false;
    std::int32_t _maxCompressedVisualDrops = 10;
    float _compressedDropLaunchArc = 360.f; ///< Degrees.
    float _compressedDropVisualScaleMultiplier = 1.f;

    /// The killable this component listens to, so that it stops listening to the same one.
    engine::Ref<combat::IKillable> _subscribed;
};

} // namespace game::dungeon
