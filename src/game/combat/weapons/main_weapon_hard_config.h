// MainWeaponHardConfig: the cone weapon's fixed configuration. Only the layers
// it scans for targets are read; the cone's size comes from the stats.
//
//   type: MainWeaponHardConfig
//   fields:
//     targetAbleLayers: 4   # Enemy
#pragma once

#include <cstdint>

#include <engine/content/schema.h>
#include <engine/scene/data_asset.h>

namespace game::combat {

class MainWeaponHardConfig final : public engine::DataAsset {
public:
    static void Describe(engine::Schema<MainWeaponHardConfig>& schema) {
        schema.Field("unlockRangeMultiplier", &MainWeaponHardConfig::unlockRangeMultiplier);
        schema.Field("coneAngle", &MainWeaponHardConfig::coneAngle);
        schema.Field("meleeConeRange", &MainWeaponHardConfig::meleeConeRange);
        schema.Field("meleeConeAngle", &MainWeaponHardConfig::meleeConeAngle);
        schema.Field("targetAbleLayers", &MainWeaponHardConfig::targetAbleLayers);
    }

    float unlockRangeMultiplier = 1.1f;
    float coneAngle = 60.f; ///< Cone angle in degrees. 360 means full circle
    float meleeConeRange = 5.f;
    float meleeConeAngle = 60.f;
    /// Physics layers to scan for suckable targets (bit i: layer i).
    std::uint32_t targetAbleLayers = 0xFFFFFFFFu;
};

} // namespace game::combat
