// SeasoningStationUnlockState: shows the seasoning station's unlocked look
// exactly while `cooking.isSeasoningStationUnlocked` is above 0 and its locked
// look otherwise, following every stat change while enabled. Either look may
// be left unset.
//
//   components:
//     SeasoningStationUnlockState: { _unlockedVisuals: Grinder, _lockedVisuals: Covered }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::kitchen {

class SeasoningStationUnlockState final : public engine::Component {
public:
    static void Describe(engine::Schema<SeasoningStationUnlockState>& schema);

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::SceneObject> _unlockedVisuals;
    engine::Ref<engine::SceneObject> _lockedVisuals;
};

} // namespace game::kitchen
