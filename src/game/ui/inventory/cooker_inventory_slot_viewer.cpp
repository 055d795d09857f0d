/*
 * Draws one inventory slot, for a cooker or a plain inventory: item count, progress bar, quota
 * colours and a brief flash for a missing requirement. Binding stores the cooker first and then
 * sends the current count through UpdateCount, which sets visibility, picks a feedback and ends
 * with the quota look. While the flash shows, count, progress, sprite and availability updates
 * return early, and a refresh callback from the caller brings the slot up to date afterwards. The
 * flash's end and the shake run as tasks, each comparing a version number to learn that it has
 * been superseded.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_transform.h>
#include <game/kitchen/pot/cooker.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/recipe.h>
#include <game/model/items/recipe_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/inventory/cooker_inventory_slot_viewer.h>

namespace game::ui {

void CookerInventorySlotViewer::Describe(engine::Schema<CookerInventorySlotViewer>& schema) {
    DescribeSlot(schema);
    using S = CookerInventorySlotViewer;
    schema.Field("_adjacentPlusIcon", &S::_adjacentPlusIcon);
    schema.Field("_disableWhenEmpty", &S::_disableWhenEmpty);
    schema.Field("_loadingBar", &S::_loadingBar);
    schema.Field("_itemAddedFeedback", &S::_itemAddedFeedback);
    schema.Field("_itemTakenFeedback", &S::_itemTakenFeedback);
    schema.Field("_showEmptyBlocksInstead", &S::_showEmptyBlocksInstead);
    schema.Field("_goodColor", &S::_goodColor);
    schema.Field("_badColor", &S::_badColor);
    schema.Field("_outline", &S::_outline);
    schema.Field("_useOutline", &S::_useOutline);
    schema.Field("_colorText", &S::_colorText);
    schema.Field("_onlyDisplayRequiredAmount", &S::_onlyDisplayRequiredAmount);
    schema.Field("_checkPlayerInventory", &S::_checkPlayerInventory);
    schema.Field("_backgroundImage", &S::_backgroundImage);
    schema.Field("_defaultBackgroundColor", &S::_defaultBackgroundColor);
    schema.Field("_missingRequirementBackgroundColor", &S::_missingRequirementBackgroundColor);
    schema.Field("_missingRequirementShakeTarget", &S::_missingRequirementShakeTarget);
    schema.Field("_missingRequirementShakeDistance", &S::_missingRequirementShakeDistance);
    schema.Field("_missingRequirementShakeDuration", &S::_missingRequirementShakeDuration);
    schema.Field("_missingRequirementShakeOscillations", &S::_missingRequirementShakeOscillations);
}

void CookerInventorySlotViewer::OnCreate() {
    // The image's own colour replaces the authored default, which therefore counts only when there
    // is no background image.
    if (const engine::Image* background = _backgroundImage.TryGet())
        _defaultBackgroundColor = background->GetColor();
    if (!_missingRequirementShakeTarget.TryGet()) {
        if (engine::RectTransform* own = Object().GetComponent<engine::RectTransform>())
            _missingRequirementShakeTarget = own;
    }
    // The rest position is taken once, here. Every shake starts from it and returns to it, so
    // later layout changes to the target are not picked up.
    if (const engine::RectTransform* target = _missingRequirementShakeTarget.TryGet())
        _missingRequirementShakeBasePosition = target->AnchoredPosition();
    EnsureDefaultVisualStateCaptured();
    // Last, because the colours and the outline's active state have to be captured before the slot
    // hides itself.
    if (_disableWhenEmpty) ToggleActiveness(false);
}

void CookerInventorySlotViewer::OnDisable() {
    InventorySlotViewer::OnDisable();
    // No refresh callback on this path, since the slot is going away. The version still moves on,
    // so a pending timer cannot clear a later flash.
    ClearTemporaryRequirement(false);
    ResetMissingRequirementShake();
}

// Runs once, before the first quota colour is written; a later capture would record a good or bad
// colour as the default. The public entry points call it themselves because a slot may be bound
// before OnCreate has run.
void CookerInventorySlotViewer::EnsureDefaultVisualStateCaptured() {
    if (_defaultVisualStateCaptured) return;
    _defaultVisualStateCaptured = true;
    if (const engine::Text* count = _count.TryGet()) _defaultCountColor = count->GetColor();
    if (const engine::Image* outline = _outline.TryGet()) {
        _defaultOutlineColor = outline->GetColor();
        _defaultOutlineActive = outline->Object().ActiveSelf();
    }
}

void CookerInventorySlotViewer::ToggleActiveness(bool active) {
    Object().SetActive(active);
    if (engine::Image* plus = _adjacentPlusIcon.TryGet()) plus->Object().SetActive(active);
}

// Puts back only what the slot is set to change: the text colour under _colorText, the outline
// under _useOutline.
void CookerInventorySlotViewer::ResetCookerQuotaVisuals() {
    EnsureDefaultVisualStateCaptured();
    if (engine::Text* count = _count.TryGet(); count && _colorText) count->SetColor(_defaultCountColor);
    if (engine::Image* outline = _outline.TryGet(); outline && _useOutline) {
        outline->SetColor(_defaultOutlineColor);
        outline->Object().SetActive(_defaultOutlineActive);
    }
}

// ---- Binding and counts --------------------------------------------------------------------

void CookerInventorySlotViewer::BindView(const model::InventorySlotHandle& handle) {
    InventorySlotViewer::BindView(handle);
    const model::ResourceBank* inventory = _view.Inventory();
    // A handle without an inventory counts as holding 0, which hides the slot when
    // _disableWhenEmpty is set.
    UpdateCount(_view.item, inventory ? (*inventory)[_view.item] : 0);
    TriggerFeedbacksOnInventoryChange(true);
}

void CookerInventorySlotViewer::BindCookerSlot(const engine::Ref<kitchen::Cooker>& cooker,
                                               const model::InventorySlotHandle& handle) {
    EnsureDefaultVisualStateCaptured();
    // The cooker has to be stored before BindView, whose UpdateCount reads it to decide on the
    // quota look.
    _cooker = cooker;
    BindView(handle);
}

void CookerInventorySlotViewer::BindInventorySlot(model::ResourceBank& inventory,
                                                  const model::ItemUnion& item) {
    EnsureDefaultVisualStateCaptured();
    // Dropping the cooker first makes ApplyQuotaVisuals take its reset branch, so a slot used for
    // a cooker before shows no old quota.
    _cooker = {};
    ResetCookerQuotaVisuals();
    BindView(model::InventorySlotHandle(inventory, item));
}

void CookerInventorySlotViewer::ClearViewDisplay() {
    EnsureDefaultVisualStateCaptured();
    _cooker = {};
    ResetCookerQuotaVisuals();
    UpdateProgress(0.f);
    InventorySlotViewer::ClearViewDisplay();
    if (_disableWhenEmpty) ToggleActiveness(false);
}

void CookerInventorySlotViewer::UpdateCount(const model::ItemUnion& item, std::uint64_t count) {
    if (_showingTemporaryRequirement) return;
    InventorySlotViewer::UpdateCount(item, count);
    // Counts for another item than the bound one must not change this slot's visibility, feedback
    // or _lastCount.
    if (item != _view.item) return;

    // With _disableWhenEmpty set, a count of 0 hides the whole slot. If _showEmptyBlocksInstead is
    // also set, only the label and icon are hidden and the empty block stays visible.
    bool active = count != 0 || !_disableWhenEmpty;
    if (_showEmptyBlocksInstead) {
        if (engine::Text* label = _count.TryGet()) label->Object().SetActive(active);
        if (engine::Image* icon = _icon.TryGet()) icon->Object().SetActive(active);
        active = true;
    }
    ToggleActiveness(active);
    // The comparison needs the previous count, so _lastCount is written afterwards. Going from 3
    // to 5 picks the added feedback, from 5 to 2 the taken one.
    TriggerFeedbacksOnInventoryChange(_lastCount < count);
    _lastCount = count;
    // Has to follow the base class's update, because the quota look extends the count text already
    // in the label.
    ApplyQuotaVisuals(item);
}

void CookerInventorySlotViewer::OnEnable() {
    InventorySlotViewer::OnEnable();
    // Enabling wrote the bare count: the quota look goes back on, without a feedback.
    if (_view && !_showingTemporaryRequirement) ApplyQuotaVisuals(_view.item);
}

void CookerInventorySlotViewer::ApplyQuotaVisuals(const model::ItemUnion& item) {
    const kitchen::Cooker* cooker = _cooker.TryGet();
    const model::Resource* ingredient = item.AsResource();
    if (cooker && item.IsIngredient()) {
        std::uint64_t needed = 0;
        // Both checks report the needed amount through the last argument. The first compares the
        // recipe with the player's stock, the second asks about the cooker itself.
        const bool enough =
            _checkPlayerInventory
                ? PlayerHasEnoughOfIngredient(*cooker, *ingredient, needed)
                : kitchen::CookerExtensions::HasEnoughOfIngredient(*cooker, *ingredient, needed);
        UpdateVisualsByIsMeetingRecipeQuota(enough, needed);
    } else {
        ResetCookerQuotaVisuals();
    }
}

bool CookerInventorySlotViewer::PlayerHasEnoughOfIngredient(const kitchen::Cooker& cooker,
                                                            const model::Resource& ingredient,
                                                            std::uint64_t& needed) {
    needed = 0;
    const model::Recipe* recipe = cooker.CurrentRecipe();
    if (!recipe) return false; // no recipe, no quota to meet
    std::span<const model::StackedObject<model::ItemUnion>> stacks;
    // Without a save data handler the span stays empty, so the recipe is checked against a stock
    // of nothing.
    if (model::SaveDataHandler::Instance()) stacks = model::PlayerInventory::Instance().Stacks();
    return model::RecipeExtensions::HasEnoughOfIngredientForRecipe(recipe->Entries(), ingredient, stacks,
                                                                   needed);
}

void CookerInventorySlotViewer::UpdateVisualsByIsMeetingRecipeQuota(bool enough, std::uint64_t needed) {
    EnsureDefaultVisualStateCaptured();
    // A slot just hidden for a count of 0 is left alone; otherwise its outline and text would be
    // changed for nothing.
    if (!Object().ActiveSelf()) return;
    const engine::Color color = enough ? _goodColor : _badColor;
    engine::Text* label = _count.TryGet();
    if (label && _colorText) label->SetColor(color);
    if (engine::Image* outline = _outline.TryGet(); outline && _useOutline) {
        // The outline marks a shortage only, so it disappears once the quota is met.
        outline->Object().SetActive(!enough);
        outline->SetColor(color);
    }
    if (!label) return;
    if (_onlyDisplayRequiredAmount) {
        label->SetText(FormatCount(needed));
    } else if (!enough) {
        // Appends to the text on show, so the label must hold the bare count at this point: "2"
        // with 5 needed becomes "2/5", and a second call without a new count would give "2/5/5".
        label->SetText(label->ShownText() + "/" + FormatCount(needed));
    }
}

void CookerInventorySlotViewer::TriggerFeedbacksOnInventoryChange(bool isAdded) {
    if (!Object().ActiveInHierarchy()) return;
    engine::FeedbackPlayer* chosen = (isAdded ? _itemAddedFeedback : _itemTakenFeedback).TryGet();
    const engine::FeedbackPlayer* other = (isAdded ? _itemTakenFeedback : _itemAddedFeedback).TryGet();
    // The two feedbacks never overlap: while the opposite one plays, the new one is dropped rather
    // than queued.
    if (!chosen || (other && other->IsPlaying())) return;
    chosen->Stop();
    // Stopping in mid-play can leave animated values part of the way, so they are restored before
    // the replay starts from them.
    chosen->RestoreInitialValues();
    chosen->Play();
}

// ---- Progress, sprite and availability -----------------------------------------------------

void CookerInventorySlotViewer::UpdateProgress(float progress) {
    if (_showingTemporaryRequirement) return;
    if (engine::Slider* bar = _loadingBar.TryGet()) bar->SetValue(progress);
}

void CookerInventorySlotViewer::SetSprite(const engine::Sprite* sprite) {
    if (_showingTemporaryRequirement) return;
    // A null sprite empties the image instead of keeping the previous picture.
    if (engine::Image* icon = _icon.TryGet()) icon->SetSprite(sprite ? *sprite : engine::Sprite{});
}

// Marks a shortage without a recipe or an amount: the colours change, but the count text stays as
// it is.
void CookerInventorySlotViewer::UpdateRequirementAvailabilityVisual(bool enough) {
    EnsureDefaultVisualStateCaptured();
    if (_showingTemporaryRequirement) return;
    if (enough) {
        ResetCookerQuotaVisuals();
        return;
    }
    if (engine::Text* label = _count.TryGet(); label && _colorText) label->SetColor(_badColor);
    if (engine::Image* outline = _outline.TryGet(); outline && _useOutline) {
        outline->Object().SetActive(true);
        outline->SetColor(_badColor);
    }
}

// ---- Missing requirement -------------------------------------------------------------------

void CookerInventorySlotViewer::ShowTemporaryMissingRequirement(const engine::Sprite& sprite, float duration,
                                                                std::function<void()> refreshState) {
    _refreshTemporaryRequirementState = std::move(refreshState);
    // Raised before the slot is activated, because OnEnable reads the flag and would otherwise put
    // the quota look on.
    _showingTemporaryRequirement = true;
    // Taking a new number retires the timer of an earlier flash, so calling again during a flash
    // restarts the full duration.
    const std::int32_t version = ++_temporaryRequirementVersion;
    ToggleActiveness(true);
    if (engine::Image* icon = _icon.TryGet()) icon->SetSprite(sprite);
    if (engine::Image* background = _backgroundImage.TryGet())
        background->SetColor(_missingRequirementBackgroundColor);
    if (engine::Slider* bar = _loadingBar.TryGet()) bar->SetValue(1.f);
    ShakeMissingRequirement().Forget();
    ClearTemporaryRequirementAfter(duration, version).Forget();
}

engine::Task<> CookerInventorySlotViewer::ClearTemporaryRequirementAfter(float duration,
                                                                         std::int32_t version) {
    co_await engine::Delay(duration);
    // Only the latest flash clears itself; any clear or newer flash has moved the version on.
    if (_temporaryRequirementVersion == version) ClearTemporaryRequirement(true);
}

void CookerInventorySlotViewer::ClearTemporaryRequirement(bool refreshState) {
    // Moves on even when no flash is showing, so any timer still waiting finds a different number
    // and does nothing.
    ++_temporaryRequirementVersion;
    if (!_showingTemporaryRequirement) return;
    if (engine::Image* background = _backgroundImage.TryGet()) background->SetColor(_defaultBackgroundColor);
    // Lowered before the callback, whose calls to UpdateCount, UpdateProgress or SetSprite would
    // otherwise be ignored. Only the background is restored here; the icon and the bar depend on
    // that callback.
    _showingTemporaryRequirement = false;
    if (refreshState && _refreshTemporaryRequirementState) _refreshTemporaryRequirementState();
}

engine::Task<> CookerInventorySlotViewer::ShakeMissingRequirement() {
    // Written as a negated comparison, the check also rejects NaN. A positive duration is required
    // for the division below.
    if (!_missingRequirementShakeTarget.TryGet() || !(_missingRequirementShakeDistance > 0.f) ||
        !(_missingRequirementShakeDuration > 0.f))
        co_return;
    const std::int32_t version = ++_missingRequirementShakeVersion;
    _missingRequirementShakeTarget->SetAnchoredPosition(_missingRequirementShakeBasePosition);
    const engine::Vector2 base = _missingRequirementShakeBasePosition;
    float elapsed = 0.f;
    while (true) {
        // A newer shake or a reset has changed the version and owns the position now, so this one
        // leaves without touching it.
        if (_missingRequirementShakeVersion != version) co_return;
        if (elapsed >= _missingRequirementShakeDuration) {
            ResetMissingRequirementShake();
            co_return;
        }
        elapsed += engine::Time::RealDeltaTime();
        // The swing fades linearly while the sine passes through one half wave per oscillation.
        // With a distance of 10, 4 oscillations and f = 0.125, the offset is 0.875 * 10 * sin(π /
        // 2) = 8.75. At f = 1 the fade reaches 0, so the target ends at its rest position.
        const float f = std::clamp(elapsed / _missingRequirementShakeDuration, 0.f, 1.f);
        const float x = base.x + (1.f - f) * _missingRequirementShakeDistance *
                                     std::sin(f * std::numbers::pi_v<float> *
                                              static_cast<float>(_missingRequirementShakeOscillations));
        if (engine::RectTransform* target = _missingRequirementShakeTarget.TryGet())
            target->SetAnchoredPosition({x, base.y});
        co_await engine::NextFrame();
    }
}

void CookerInventorySlotViewer::ResetMissingRequirementShake() {
    // Changing the version ends a running shake when it next wakes, so it cannot move the target
    // away from the position restored here.
    ++_missingRequirementShakeVersion;
    if (engine::RectTransform* target = _missingRequirementShakeTarget.TryGet())
        target->SetAnchoredPosition(_missingRequirementShakeBasePosition);
}

} // namespace game::ui
