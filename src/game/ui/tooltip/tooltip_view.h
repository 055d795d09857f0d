// TooltipView: the skill tooltip's panel. SetData fills it for a skill at a
// level: the title with the level, the description (with the effect size as
// its "value" variable when the text shows a percentage), the stat before and
// after one more level, and the price of the next level in its currency with
// its icon, or the max-level text at the last level. The buy button shows only
// when the controller asks for it and the skill has a level left; its tint
// tells whether the bank can pay, and it follows the bank while enabled. A
// hidden buy button goes with its label (its object is switched off), unless
// the price is drawn on it: then only its face and its input go. Skills that
// unlock something show no comparison: its label goes, and with it the
// optional `_comparisonInset`, the box the label is drawn on.
//
// The tooltip keeps one size on screen however the tree under it is zoomed:
// each frame its scale undoes its parent's, times `_tooltipScale`.
//
// The cost label's margins (left, top, right, bottom) inset its rectangle
// within its anchors: author it stretched over its parent.
#pragma once

#include <cstdint>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/text/localized_string.h>
#include <game/model/inventory/resource_bank.h>
#include <game/model/progression/skill.h>

namespace engine {
class Button;
class FeedbackPlayer;
class Image;
class LayoutElement;
class RectTransform;
class SceneObject;
class Text;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class TooltipView final : public engine::Component {
public:
    static void Describe(engine::Schema<TooltipView>& schema);

    /// The buy button was pressed while it shows a level to buy.
    engine::Event<> BuyClicked;

    /// The visible panel, which is placed inside the screen.
    engine::RectTransform* Panel() const;
    bool MaxLevel() const;
    model::SkillNode Skill() const noexcept { return _skillHandle; }
    std::uint8_t Level() const noexcept { return _currentLevel; }
    bool BuyButtonVisible() const noexcept { return _buyButtonVisible; }
    bool Affordable() const noexcept { return _affordable; }

    void SetData(const model::SkillNode& node, std::uint8_t level);
    void SetBuyButtonVisible(bool visible);
    /// The price of the stored skill's next level, or the max-level text.
    void RefreshCost();
    void RefreshCost(const model::Skill& skill, bool atMaxLevel);
    void OnPurchase();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void ApplyRuntimeDescriptionVariables(const model::Skill& skill, engine::LocalizedString& description,
                                          bool hasPercent) const;
    void ApplyStatValueComparison(const model::Skill& skill, bool hasPercent, bool atMaxLevel);
    void ApplyBuyButtonState(bool atMaxLevel);
    void FitBuyButtonToPanel();
    /// Whether switching `control` off would take the price or this view with it.
    bool HoldsPriceOrView(const engine::SceneObject& control) const;
    void SetCostMargins(engine::Vector4 offsets);
    void OnBuyButtonClicked();
    void OnResourceChanged(const model::ItemUnion& item, std::uint64_t count);
    const model::Skill* CurrentSkill() const { return _skillHandle.Value(); }

    engine::LocalizedString _maxLevel;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> statValueComparison;
    /// Optional: shown and hidden with the comparison label.
    engine::Ref<engine::SceneObject> _comparisonInset;
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::SceneObject> costIconParent;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::RectTransform> layoutGroupTransform;
    engine::Ref<engine::FeedbackPlayer> _purchaseFeedback;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Image> _buyButtonBackground;

    float _tooltipScale = 1.6f;
    float _buyButtonSideMargin = 24.f;
    float _buyButtonMinHeight = 70.f;
    engine::Color _buyButtonAffordableColor{0.45f, 1.f, 0.45f, 1.f};
    engine::Color _buyButtonUnaffordableColor{1.f, 0.4f, 0.4f, 1.f};
    engine::Color _buyButtonTextColor{1.f, 1.f, 1.f, 1.f};
    engine::Color _maxLevelTextColor{1.f, 0.89f, 0.686f, 1.f};
    /// Left, top, right, bottom.
    engine::Vector4 _originalCostTextOffsets{40.f, 0.f, 15.f, 0.f};
    engine::Vector4 _maxLevelCostTextOffsets{0.f, 0.f, 0.f, 0.f};

    engine::Ref<engine::LayoutElement> _buyButtonLayout;
    model::SkillNode _skillHandle;
    std::uint8_t _currentLevel = 0;
    bool _buyButtonVisible = false;
    bool _affordable = false;
    /// The bank listened to while enabled.
    model::UnsafeResourceBankRef _bank;
};

} // namespace game::ui
