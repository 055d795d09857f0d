// SetActiveStatCondition: shows one object exactly while a stat of the player's
// effective stats is above a threshold (equal hides it), following every change
// of the stats while enabled. It must not sit on the object it switches, or
// hiding that object would end its own subscription.
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <game/model/stats/stat_delta.h>

namespace game::flow {

class SetActiveStatCondition final : public engine::Component {
public:
    static void Describe(engine::Schema<SetActiveStatCondition>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    engine::Ref<engine::SceneObject> _toActivate;
    /// The stat and the threshold, read in the stat's own kind.
    model::StatDelta _stat;
};

} // namespace game::flow
