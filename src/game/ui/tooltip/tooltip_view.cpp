/*
 * Fills and keeps current the panel that describes one skill at one level. SetData stores the
 * skill and level, then writes title, description, comparison and price from them; later price
 * refreshes reread the stored pair. RefreshCost works out _affordable and ends in
 * ApplyBuyButtonState, which turns that flag, _buyButtonVisible and the max-level case into the
 * button's look, input and size. While enabled the view listens to the resource bank, and a change
 * of the priced resource runs the price refresh again.
 */
#include <algorithm>
#include <string>

#include <engine/content/schema.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/layout/layout_element.h>
#include <engine/ui/rect_transform.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/format/currency_display_formatter.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/tooltip/tooltip_content.h>
#include <game/ui/tooltip/tooltip_view.h>

namespace game::ui {

namespace {

constexpr engine::Color AFFORDABLE_PRICE_COLOR{1.f, 0.8431373f, 0.f, 1.f};
constexpr engine::Color UNAFFORDABLE_PRICE_COLOR{1.f, 0.f, 0.f, 1.f};
/// Initial room of the comparison text, enough for "1,234,567 -> 1,234,568".
constexpr std::size_t COMPARISON_CAPACITY = 64;

// Looked up anew on each call, so a price check reads the bank of the save handler that exists at
// that moment. Null without a handler.
model::ResourceBank* CurrentBank() {
    model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    return save ? &save->data.resources : nullptr;
}

} // namespace

void TooltipView::Describe(engine::Schema<TooltipView>& schema) {
    schema.Field("_maxLevel", &TooltipView::_maxLevel);
    schema.Field("titleText", &TooltipView::titleText);
    schema.Field("description", &TooltipView::description);
    schema.Field("statValueComparison", &TooltipView::statValueComparison);
    schema.Field("_comparisonInset", &TooltipView::_comparisonInset);
    schema.Field("cost", &TooltipView::cost);
    schema.Field("costIconParent", &TooltipView::costIconParent);
    schema.Field("costIcon", &TooltipView::costIcon);
    schema.Field("layoutGroupTransform", &TooltipView::layoutGroupTransform);
    schema.Field("_purchaseFeedback", &TooltipView::_purchaseFeedback);
    schema.Field("_buyButton", &TooltipView::_buyButton);
    schema.Field("_buyButtonBackground", &TooltipView::_buyButtonBackground);
    // The floors guard the layout against authored numbers: a scale of 0 would make the tooltip
    // vanish, and a negative margin would make the button wider than the panel.
    schema.Field("_tooltipScale", &TooltipView::_tooltipScale).AtLeast(0.1f);
    schema.Field("_buyButtonSideMargin", &TooltipView::_buyButtonSideMargin).AtLeast(0.f);
    schema.Field("_buyButtonMinHeight", &TooltipView::_buyButtonMinHeight).AtLeast(0.f);
    schema.Field("_buyButtonAffordableColor", &TooltipView::_buyButtonAffordableColor);
    schema.Field("_buyButtonUnaffordableColor", &TooltipView::_buyButtonUnaffordableColor);
    schema.Field("_buyButtonTextColor", &TooltipView::_buyButtonTextColor);
    schema.Field("_maxLevelTextColor", &TooltipView::_maxLevelTextColor);
    schema.Field("_originalCostTextOffsets", &TooltipView::_originalCostTextOffsets);
    schema.Field("_maxLevelCostTextOffsets", &TooltipView::_maxLevelCostTextOffsets);
}

engine::RectTransform* TooltipView::Panel() const {
    return layoutGroupTransform.TryGet();
}

// Levels count up from zero: with Levels() of 3, level 2 still has one to buy and level 3 is the
// maximum. Without a skill the answer is false, so false alone does not mean there is something to
// buy.
bool TooltipView::MaxLevel() const {
    const model::Skill* skill = CurrentSkill();
    return skill && _currentLevel >= skill->Levels();
}

// ---- Lifetime ------------------------------------------------------------------------------

void TooltipView::OnCreate() {
    if (engine::Button* button = _buyButton.TryGet())
        button->OnClick.Add(this, &TooltipView::OnBuyButtonClicked);
    // The button starts hidden whatever its authored state, until SetBuyButtonVisible(true) asks
    // for it.
    _buyButtonVisible = false;
    ApplyBuyButtonState(false);
}

void TooltipView::OnEnable() {
    if (model::ResourceBank* bank = CurrentBank()) {
        // The bank is remembered because the save handler may offer another one, or none, by the
        // time OnDisable unsubscribes.
        _bank = model::UnsafeResourceBankRef(*bank);
        bank->InventoryChanged().Add(this, &TooltipView::OnResourceChanged);
    }
}

void TooltipView::OnDisable() {
    // Goes through the remembered reference and not CurrentBank(), so the removal reaches the bank
    // the listener was added to.
    if (model::ResourceBank* bank = _bank.Bank())
        bank->InventoryChanged().Remove(this, &TooltipView::OnResourceChanged);
    _bank = {};
    // Undoes a purchase feedback cut short.
    if (engine::RectTransform* panel = Panel()) {
        panel->Transform().SetLocalScale(engine::Vector3(1.f));
        panel->Transform().SetLocalRotation(engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    }
}

void TooltipView::OnUpdate() {
    engine::Transform& own = Transform();
    const engine::Transform* parent = own.Parent();
    const engine::Vector3 parentScale = parent ? parent->LocalScale() : engine::Vector3(1.f);
    // A zero parent scale shows nothing either way; keep the numbers finite.
    const auto inverse = [](float s) { return s != 0.f ? 1.f / s : 1.f; };
    // With a parent scale of 0.5 and a _tooltipScale of 1.6 the local scale becomes 2 * 1.6 = 3.2,
    // and 0.5 * 3.2 is 1.6 again. Each axis is undone by itself, and only the direct parent's
    // local scale enters.
    own.SetLocalScale(
        engine::Vector3(inverse(parentScale.x), inverse(parentScale.y), inverse(parentScale.z)) *
        _tooltipScale);
}

// ---- Content -------------------------------------------------------------------------------

void TooltipView::SetData(const model::SkillNode& node, std::uint8_t level) {
    // Stored before anything is drawn, since MaxLevel, RefreshCost and the bank listener read the
    // pair from these members. When the handle gives no skill, the method returns with the new
    // pair stored and the texts untouched.
    _skillHandle = node;
    _currentLevel = level;
    const model::Skill* skill = CurrentSkill();
    if (!skill) return;
    const bool atMaxLevel = MaxLevel();

    if (engine::Text* title = titleText.TryGet()) title->SetText(TooltipContent::Title(*skill, level));

    // The authored text is searched before "value" is set: a description that shows its value
    // only through a formatter carries a "%" of its own.
    const bool hasPercent = skill->description.Resolve().find('%') != std::string::npos;
    // A copy, so that the variable set on it stays out of the skill's own description.
    engine::LocalizedString shown = skill->description;
    ApplyRuntimeDescriptionVariables(*skill, shown, hasPercent);
    if (engine::Text* text = description.TryGet()) text->SetLocalized(std::move(shown));

    ApplyStatValueComparison(*skill, hasPercent, atMaxLevel);
    RefreshCost(*skill, atMaxLevel);
}

// Puts the effect size into the copy of the description. The copy stays as it is when the authored
// text has no percent sign or TooltipContent yields no number. Without a stats manager a null goes
// in for the base stats.
void TooltipView::ApplyRuntimeDescriptionVariables(const model::Skill& skill, engine::LocalizedString& shown,
                                                   bool hasPercent) const {
    if (!hasPercent) return;
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    const std::optional<float> value =
        TooltipContent::DescriptionValue(skill, stats ? &stats->BaseStats() : nullptr);
    if (!value) return;
    // A variable of another type under the same name is taken out before the float goes in; an
    // existing float is just set again.
    const engine::TextValue* existing = shown.Find(TooltipContent::DESCRIPTION_VALUE_VARIABLE_NAME);
    if (existing && !std::holds_alternative<float>(*existing))
        shown.Remove(TooltipContent::DESCRIPTION_VALUE_VARIABLE_NAME);
    shown.Set(TooltipContent::DESCRIPTION_VALUE_VARIABLE_NAME, *value);
}

// Switches the label and its inset together, then writes the label's text in either case. For a
// hidden comparison, or without a stats manager, that text is empty, so nothing of the last skill
// remains.
void TooltipView::ApplyStatValueComparison(const model::Skill& skill, bool hasPercent, bool atMaxLevel) {
    engine::Text* label = statValueComparison.TryGet();
    if (!label) return;
    const bool hidden = TooltipContent::HidesComparison(skill);
    label->Object().SetActive(!hidden);
    if (engine::SceneObject* inset = _comparisonInset.TryGet()) inset->SetActive(!hidden);
    std::string text;
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    if (!hidden && stats) {
        text.reserve(COMPARISON_CAPACITY);
        TooltipContent::AppendComparison(text, skill, stats->Stats(), stats->BaseStats(), hasPercent,
                                         atMaxLevel);
    }
    label->SetText(std::move(text));
}

// ---- Price and buy button ------------------------------------------------------------------

void TooltipView::RefreshCost() {
    if (const model::Skill* skill = CurrentSkill()) RefreshCost(*skill, MaxLevel());
}

// The level is not a parameter but read from _currentLevel, so the skill passed in has to be the
// stored one.
void TooltipView::RefreshCost(const model::Skill& skill, bool atMaxLevel) {
    engine::Text* label = cost.TryGet();
    // costPerLevel[i] is the price of going from level i to level i + 1. With prices of 10, 20 and
    // 30, level 1 shows 20 and level 3 has no entry. The size test also guards the index below
    // when the list is shorter than the skill's level count.
    if (atMaxLevel || _currentLevel >= skill.costPerLevel.size()) {
        SetCostMargins(_maxLevelCostTextOffsets);
        if (label) {
            label->SetLocalized(_maxLevel);
            label->SetColor(_maxLevelTextColor);
        }
        if (engine::SceneObject* iconParent = costIconParent.TryGet()) iconParent->SetActive(false);
        // Cleared so that Affordable() does not keep a true left from a lower level or another
        // skill.
        _affordable = false;
    } else {
        const model::ResourceStack& price = skill.costPerLevel[_currentLevel];
        const model::Resource* resource = price.obj.TryGet();
        const model::ResourceBank* bank = CurrentBank();
        // A missing bank or an unset resource counts as not affordable; the price text is still
        // written.
        _affordable =
            bank && resource && model::ResourceBankExtensions::CanAfford(*bank, *resource, price.stacks);
        SetCostMargins(_originalCostTextOffsets);
        if (label) {
            label->SetText(model::CurrencyDisplayFormatter::FormatSkillTreeNodePrice(price.stacks));
            // With the buy button shown, its background tint tells whether the bank can pay, so
            // the label keeps one colour. Without the button the label itself has to tell, in gold
            // or red.
            label->SetColor(_buyButtonVisible ? _buyButtonTextColor
                            : _affordable     ? AFFORDABLE_PRICE_COLOR
                                              : UNAFFORDABLE_PRICE_COLOR);
        }
        if (engine::Image* icon = costIcon.TryGet(); icon && resource) icon->SetSprite(resource->Icon());
        if (engine::SceneObject* iconParent = costIconParent.TryGet()) iconParent->SetActive(true);
    }
    // Comes last because the button's tint reads the _affordable worked out above.
    ApplyBuyButtonState(atMaxLevel);
}

// Refreshes the whole price and not just the button, because the label's colour depends on this
// flag too. Without a skill there is no price to draw, so only the button's state is applied.
void TooltipView::SetBuyButtonVisible(bool visible) {
    _buyButtonVisible = visible;
    if (const model::Skill* skill = CurrentSkill()) {
        RefreshCost(*skill, MaxLevel());
    } else {
        ApplyBuyButtonState(false);
    }
}

// Showing the button takes both the request and a level left to buy. A price the bank cannot pay
// changes only the tint: the button still takes input, so BuyClicked can be raised for it.
void TooltipView::ApplyBuyButtonState(bool atMaxLevel) {
    const bool hidden = !_buyButtonVisible || atMaxLevel;
    if (engine::Image* background = _buyButtonBackground.TryGet()) {
        background->SetEnabled(!hidden);
        background->SetColor(_affordable ? _buyButtonAffordableColor : _buyButtonUnaffordableColor);
    }
    if (engine::Button* button = _buyButton.TryGet()) {
        button->SetEnabled(!hidden);
        button->SetInteractable(!hidden);
        // The button's own label goes with it; a price drawn on the button must stay to show the
        // max-level text, and the view's own objects are never switched off.
        engine::SceneObject& control = button->Object();
        if (!HoldsPriceOrView(control)) control.SetActive(!hidden);
    }
    if (!hidden) {
        FitBuyButtonToPanel();
    } else if (engine::LayoutElement* layout = _buyButtonLayout.TryGet()) {
        // Replaces the minimum sizes set by FitBuyButtonToPanel. The reference is first filled by
        // a fit, so a layout element on a button that was never shown keeps its authored sizes.
        layout->SetMinHeight(-1.f);
        layout->SetMinWidth(-1.f);
    }
}

// An unset label or icon parent counts as outside the control, so it does not stop the button's
// object from being switched off.
bool TooltipView::HoldsPriceOrView(const engine::SceneObject& control) const {
    const auto within = [&](const engine::SceneObject* object) {
        return object && object->IsChildOf(control);
    };
    const engine::Text* label = cost.TryGet();
    return within(&Object()) || within(label ? &label->Object() : nullptr) || within(costIconParent.TryGet());
}

// Uses the layout element on the button's object, or adds one if there is none, and keeps it for
// later fits and for the reset when the button hides.
void TooltipView::FitBuyButtonToPanel() {
    const engine::RectTransform* panel = Panel();
    engine::Button* button = _buyButton.TryGet();
    if (!panel || !button) return;
    engine::LayoutElement* layout = _buyButtonLayout.TryGet();
    if (!layout) {
        layout = button->Object().GetComponent<engine::LayoutElement>();
        if (!layout) layout = &button->Object().AddComponent<engine::LayoutElement>();
        _buyButtonLayout = layout;
    }
    // A panel 400 wide with the default margin of 24 gives 400 - 48 = 352. The clamp keeps a panel
    // narrower than its two margins from giving a negative width. The width is read at this
    // moment, so a later change of the panel needs another fit.
    layout->SetMinWidth(std::max(0.f, panel->GetRect().width - 2.f * _buyButtonSideMargin));
    layout->SetMinHeight(_buyButtonMinHeight);
}

void TooltipView::SetCostMargins(engine::Vector4 offsets) {
    engine::Text* label = cost.TryGet();
    engine::RectTransform* rect = label ? label->Object().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const float left = offsets.x, top = offsets.y, right = offsets.z, bottom = offsets.w;
    const engine::Vector2 pivot = rect->Pivot();
    // For a rectangle stretched over its parent the size delta is its own size minus the parent's,
    // so the margins go in negated.
    rect->SetSizeDelta({-(left + right), -(top + bottom)});
    // The position moves the pivot to where the margins put it. Left 40 and right 15 with a pivot
    // of 0.5 give a size delta of -55 and a position of 20 - 7.5 = 12.5: in a parent 200 wide the
    // label is 145 wide and runs from 40 to 185. Vertically the bottom margin pushes up and the
    // top one down.
    rect->SetAnchoredPosition(
        {left * (1.f - pivot.x) - right * pivot.x, bottom * (1.f - pivot.y) - top * pivot.y});
}

// Checks the request and the level again before raising the event. The bank and the level are not
// touched here; the purchase is left to whoever listens.
void TooltipView::OnBuyButtonClicked() {
    if (_buyButtonVisible && _skillHandle.IsValid() && !MaxLevel()) BuyClicked.Raise();
}

// Hears of changes to the bank's items, but redraws only when the changed one is the resource the
// next level costs. At the last level there is no price that could change.
void TooltipView::OnResourceChanged(const model::ItemUnion& item, std::uint64_t /*count*/) {
    const model::Skill* skill = CurrentSkill();
    if (!skill || MaxLevel() || _currentLevel >= skill->costPerLevel.size()) return;
    const model::Resource* priced = skill->costPerLevel[_currentLevel].obj.TryGet();
    // Resources are compared by address. An unset price is ruled out first, so it cannot match an
    // item whose AsResource() gives null.
    if (priced && item.AsResource() == priced) RefreshCost();
}

void TooltipView::OnPurchase() {
    if (engine::FeedbackPlayer* feedback = _purchaseFeedback.TryGet()) {
        // Stopped first, so that a purchase made while the last feedback still runs starts it
        // over.
        feedback->Stop();
        feedback->Play();
    }
}

} // namespace game::ui
