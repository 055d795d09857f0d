// RunBuffManager: the scene-wide keeper of the run buffs. A granted reward is
// added to the effective stats at once (through the stat manager) and to one
// running total per buff definition for the rest of the run; the run's display
// follows the events and ActiveBuffs. Grants outside a run are ignored.
//
// Every applied reward shows a popup with its formatted amount, the buff's icon
// and tint, _popupOffset above the cook; the popups of one grant follow each
// other _popupStaggerMilliseconds of scaled game time apart. A base-damage gain
// flies from the head-up display's damage slot instead, when that slot can show
// it, and takes no pause after it. A grant's popups stop when the manager goes.
//
// The totals are dropped at every run start and run end (ResetState). Nothing
// is subtracted then: the stat manager, which reacts to those events first,
// rebuilds the stats from the totals still listed, so an ended run's buffs
// stay in the stats until its next recomputation.
//
// The first manager of a scene wins; a later one destroys itself.
//
//   components:
//     RunBuffManager: { _popupOffset: [0, 2.5, 0], _popupStaggerMilliseconds: 120 }
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>
#include <game/model/stats/run_buff_reward.h>
#include <game/model/stats/stats.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::flow {

/// A buff's total changed.
struct BuffStateChangedEvent {
    engine::Ref<model::RunBuffDefinition> definition;
    float totalAmount = 0.f; ///< The new total of the run.
};

/// One reward was applied.
struct BuffGrantedEvent {
    engine::Ref<model::RunBuffDefinition> definition;
    float grantedAmount = 0.f; ///< This grant's amount.
};

class RunBuffManager final : public engine::Component {
public:
    /// The sum of every amount granted for one definition in the current run.
    struct ActiveBuff {
        engine::Ref<model::RunBuffDefinition> definition;
        float totalAmount = 0.f;
    };

    static void Describe(engine::Schema<RunBuffManager>& schema);

    /// The registered manager, or nullptr.
    static RunBuffManager* Instance() noexcept { return s_instance.Get().TryGet(); }

    inline static engine::StaticEvent<const BuffStateChangedEvent&> OnBuffStateChanged;
    inline static engine::StaticEvent<const BuffGrantedEvent&> OnBuffGranted;
    inline static engine::StaticEvent<> OnBuffsCleared;

    /// Applies one reward and shows its popup; ignored outside a run, without a definition,
    /// with a zero amount or without a stat manager.
    void Grant(const model::RunBuffReward& reward);
    /// Applies each reward in order, the same rules for each, and shows the popups of those
    /// applied one after another.
    void GrantAll(std::span<const model::RunBuffReward> rewards);
    /// Adds every active total to its stat: unchanged to a float stat, rounded (halves to
    /// even) to an integer stat. The stat manager calls it whenever it rebuilds the stats.
    void ApplyActiveBuffs(model::Stats& stats) const;
    /// The totals, in the order of their first grant in the run.
    std::span<const ActiveBuff> ActiveBuffs() const noexcept { return _activeBuffs; }
    /// Drops every buff and raises OnBuffsCleared.
    void ResetState();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Adds the reward to the stats and its total; false when refused.
    bool TryApplyReward(const model::RunBuffReward& reward, BuffGrantedEvent& granted);
    void OnRunStarted();
    void OnRunEnded();
    /// Shows the popups of one grant in order, pausing between them.
    engine::Task<> PopupSequence(std::vector<BuffGrantedEvent> granted, engine::CancellationToken token);
    /// The popup of one grant; true when it flew from the head-up display's damage slot.
    bool ShowPopup(const BuffGrantedEvent& granted) const;

    /// Where a popup shows, from the cook; x and y are used.
    engine::Vector3 _popupOffset{0.f, 2.5f, 0.f};
    /// The pause between the popups of one grant, in milliseconds of scaled time.
    std::int32_t _popupStaggerMilliseconds = 120;

    std::vector<ActiveBuff> _activeBuffs;
    /// Each active definition's place in _activeBuffs, by identity.
    std::unordered_map<engine::ObjectId, std::size_t> _buffIndices;
    bool _registered = false;

    inline static engine::Static<engine::Ref<RunBuffManager>> s_instance;
};

} // namespace game::flow
