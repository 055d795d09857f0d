// OutlineFeatureSettings: the outline's tuning as content. When the asset is
// enabled (before the first scene) it hands its settings to the frame's
// outline feature, which the boot has added.
//
//   # data/outline.yaml
//   type: OutlineFeatureSettings
//   fields: { outlineSettings: { color: "#3366ff", width: 5, resolutionScale: 1 } }
#pragma once

#include <engine/scene/data_asset.h>
#include <game/effects/outline/outline_settings.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::effects {

class OutlineFeatureSettings final : public engine::DataAsset {
public:
    static void Describe(engine::Schema<OutlineFeatureSettings>& schema);

    const JumpFloodOutlineSettings& Settings() const noexcept { return _outlineSettings; }

private:
    void OnEnable() override;

    JumpFloodOutlineSettings _outlineSettings;
};

} // namespace game::effects
