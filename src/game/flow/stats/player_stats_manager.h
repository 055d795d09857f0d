// PlayerStatsManager: the one holder of the effective stats of the game scene:
// the base values, plus every bought skill level's change, plus the run buffs
// active at that moment. Every gameplay system reads its numbers here and
// follows OnStatsChanged.
//
// It recomputes when it is created (without the event: listeners of the same
// scene read Stats when they start), after each skill purchase, at each run
// start and each run end; a run buff changes one field in place. It runs before
// every other game component but the run clock, so at the start and end of a
// run it recomputes before the run buffs clear their list: an ended run's buffs
// stay in the stats until the next recomputation.
//
// When a purchase first unlocks the rolling pin, its tutorial shows (once: the
// save remembers it once dismissed).
//
// The first manager of a scene wins; a later one destroys itself.
#pragma once

#include <cstdint>
#include <optional>

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <game/model/progression/purchase_skill.h>
#include <game/model/stats/stats.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {
class BaseStats;
struct SaveData;
class SaveDataHandler;
class SkillTree;
class StatType;
struct BuffDefinitions;
} // namespace game::model

namespace game::ui {
class TutorialData;
}

namespace game::flow {

class PlayerStatsManager final : public engine::Component {
public:
    static constexpr int EXECUTION_ORDER = -900'000'000;

    static void Describe(engine::Schema<PlayerStatsManager>& schema);

    /// The registered manager, or nullptr.
    static PlayerStatsManager* Instance() noexcept { return s_instance.Get().TryGet(); }

    /// Follows every change of the effective stats.
    inline static engine::StaticEvent<> OnStatsChanged;

    /// The effective stats; read through it, never write.
    const model::Stats& Stats() const noexcept { return _stats; }
    model::SaveData& Save() const;
    const model::Stats& BaseStats() const;
    float BasePlayerMovementSpeed() const;
    const model::BuffDefinitions& BuffDefinitions() const;

    /// Recomputes without raising the event.
    void LoadStats();
    /// LoadStats, then OnStatsChanged.
    void ReloadStats();
    /// Adds to the integer field of `stat` (wrapping), then raises OnStatsChanged.
    void ApplyRuntimeDelta(const model::StatType& stat, std::int32_t amount);
    /// Adds to the float field of `stat`, then raises OnStatsChanged.
    void ApplyRuntimeDelta(const model::StatType& stat, float amount);
    /// Asks the run-buff manager, when there is one, to add its active totals.
    void ReapplyActiveRunBuffs();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSkillPurchased(const model::PurchaseSkill::Event& purchase);

    engine::Ref<model::SaveDataHandler> _save;
    engine::Ref<model::SkillTree> _skillTree;
    engine::Ref<model::BaseStats> _baseStats;
    engine::Ref<const ui::TutorialData> _rollingPinUnlockTutorial;
    /// Ends the tutorial's wait when the manager goes.
    std::optional<engine::CancellationTokenSource> _lifetime;
    model::Stats _stats;
    bool _registered = false;

    inline static engine::Static<engine::Ref<PlayerStatsManager>> s_instance;
};

} // namespace game::flow
