// The run-buff column of the head-up display: two fixed slots built at
// creation under _root, the adrenaline boost's remaining seconds ("4.2s") on
// top and the damage buff's total below it. The column shows exactly while a
// slot is active. The damage slot follows the run-buff manager's events while
// enabled; the adrenaline slot follows the cook's adrenaline manager, its
// events and, every frame while the boost lasts, its remaining seconds.
//
//   components:
//     RunBuffHudView: { _root: Hud/Buffs, _slotTemplate: ui/run_buff_slot, _adrenalineIcon: icons/flame_icon
//     }
#pragma once

#include <cstdint>
#include <string>

#include <engine/content/template.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>

namespace engine {
class Image;
class RectTransform;
class Text;
template <class T>
class Schema;
} // namespace engine

namespace game::model {
class RunBuffDefinition;
}

namespace game::flow {
struct BuffStateChangedEvent;
}

namespace game::combat {
class AdrenalineBoostManager;
struct StateChangedEvent;
} // namespace game::combat

namespace game::ui {

class RunBuffHudEntryView final : public engine::Component {
public:
    static void Describe(engine::Schema<RunBuffHudEntryView>& schema);

    /// The amount in its general form with up to seven significant digits (2.5, 10), in the
    /// device's number culture.
    static std::string FormatTotal(float totalAmount);

    void SetState(const model::RunBuffDefinition& definition, float totalAmount);
    /// The icon shows only with a sprite; the label takes the text and the tint.
    void SetState(const engine::Sprite& icon, engine::Color tint, const std::string& amountText);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _amountText;
};

class RunBuffHudView final : public engine::Component {
public:
    static void Describe(engine::Schema<RunBuffHudView>& schema);

    static RunBuffHudView* Instance() noexcept { return s_instance.Get().TryGet(); }
    /// "{0:0.0}s" of the tenths: 42 gives "4.2s".
    static std::string AdrenalineText(std::int32_t tenths);
    /// The base damage buff; every definition counts while the stat manager or it is missing.
    static bool IsDamageBuff(const model::RunBuffDefinition& definition);

    /// The damage slot's rectangle, or none.
    engine::RectTransform* DamageBuffSlotRectTransform() const;
    bool IsColumnShown() const;

    void OnBuffStateChanged(const flow::BuffStateChangedEvent& change);
    void ClearEntries();
    void OnAdrenalineStateChanged(bool isActive, float remainingTime);
    /// Takes the cook's adrenaline manager (none without a cook) and shows its state.
    void RefreshAdrenalineFromManager();
    /// Tenths of the remaining seconds, halves to even; redraws only when they change.
    void SetAdrenalineEntryState(float remainingTime);
    /// The damage slot from the run-buff manager's active buffs.
    void RebuildFromManager();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void OnAdrenalineEvent(const combat::StateChangedEvent& change);
    void BuildColumn();
    RunBuffHudEntryView* MakeSlot(const char* name, engine::Vector2 position);
    void UpdateColumnVisibility();

    engine::Ref<engine::RectTransform> _root;
    engine::TemplateRef<RunBuffHudEntryView> _slotTemplate;
    engine::Vector2 _anchoredPosition{48.f, 0.f};
    float _spacing = 12.f;
    engine::Sprite _adrenalineIcon;
    engine::Color _adrenalineTint{1.f, 0.65f, 0.1f, 1.f};

    engine::Ref<engine::RectTransform> _container;
    engine::Ref<RunBuffHudEntryView> _damageEntry;
    engine::Ref<RunBuffHudEntryView> _adrenalineEntry;
    engine::Ref<combat::AdrenalineBoostManager> _adrenalineBoostManager;
    std::int32_t _shownAdrenalineTenths = -1;

    inline static engine::Static<engine::Ref<RunBuffHudView>> s_instance;
};

} // namespace game::ui
