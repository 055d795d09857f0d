// The seasoner's spice supply, its two slots, the progress bar, the ambient
// loop and the missing-spice reaction.
#include <algorithm>
#include <cmath>

#include <engine/audio/audio_source.h>
#include <engine/core/time.h>
#include <engine/feedback/sound_manager.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/flow/run_manager.h>
#include <game/kitchen/interaction/interaction_binder_extensions.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/kitchen/seasoner/seasoner.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/items/recipe.h>
#include <game/ui/inventory/cooker_inventory_slot_viewer.h>
#include <game/ui/menus/kitchen_ui_manager.h>

namespace game::kitchen {

namespace {

// With no run manager this is false, so the ambient loop may play outside a run.
bool RoundInProgress() {
    const flow::RunManager* run = flow::RunManager::Instance();
    return run && run->RoundInProgress();
}

bool UpgradeScreenOpen() {
    const ui::KitchenUIManager* manager = ui::KitchenUIManager::Instance();
    return manager && manager->IsUpgradeScreenActive();
}

// The tolerance is 1e-6 for values up to 1 and grows with the larger value beyond that: around
// 1000 it is 0.001.
bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

} // namespace

// ---- Spice supply --------------------------------------------------------------------------

void Seasoner::EnsureKnownSpicesInitialized() {
    if (_knownSpicesInitialized) return;
    const KitchenManager* kitchen = KitchenManager::Instance();
    if (!kitchen) return;
    // Set only once a kitchen manager was found; until then each call tries again.
    _knownSpicesInitialized = true;
    _knownSpices.clear();
    for (const engine::Ref<const model::Recipe>& entry : kitchen->Recipes()) {
        const model::Recipe* recipe = entry.TryGet();
        const model::Resource* spice = recipe ? recipe->Spice() : nullptr;
        // Each spice is listed once even if several recipes share it. A duplicate would be added
        // twice by the sync, so 5 units in the bank would show as 10 in the mirror.
        if (spice &&
            std::ranges::find(_knownSpices, engine::Ref<const model::Resource>(spice)) == _knownSpices.end())
            _knownSpices.emplace_back(spice);
    }
}

// Returns true only when the mode was applied by this call. The separate initialized flag makes
// the first call count even when the wanted mode equals the default of the applied one. Readers of
// the supply call this first, so a mode set a moment ago already holds for them.
bool Seasoner::ApplySpiceSupplyModeIfNeeded() {
    EnsureKnownSpicesInitialized();
    if (_spiceSupplyModeInitialized && _appliedSpiceSupplyMode == _spiceSupplyMode) return false;
    _spiceSupplyModeInitialized = true;
    _appliedSpiceSupplyMode = _spiceSupplyMode;
    if (_spiceSupplyMode == SpiceSupplyMode::AutoStockedMirror) {
        SyncMirroredSpicesFromPlayerInventory();
    } else {
        _mirroredSpiceInventory.Clear();
    }
    return true;
}

// Rebuilds the mirror from nothing instead of adjusting it, so spices used up in the bank
// disappear, and without a bank it ends up empty. The counts are copies and go stale until the
// next sync.
void Seasoner::SyncMirroredSpicesFromPlayerInventory() {
    EnsureKnownSpicesInitialized();
    _mirroredSpiceInventory.Clear();
    const model::ResourceBank* bank = _bank.Bank();
    if (!bank) return;
    for (const engine::Ref<const model::Resource>& known : _knownSpices) {
        const model::Resource* spice = known.TryGet();
        if (!spice) continue;
        const std::uint64_t count = (*bank)[model::ItemUnion(spice)];
        if (count > 0)
            model::InventoryManagement::TryAdd(_mirroredSpiceInventory, model::ItemUnion(spice), count);
    }
}

model::ReadOnlyStacks<model::ItemUnion> Seasoner::GetAvailableSpiceInventory() {
    ApplySpiceSupplyModeIfNeeded();
    if (UsesAutoStockedMirror()) return _mirroredSpiceInventory.AsReadOnly();
    const model::ResourceBank* bank = _bank.Bank();
    return bank ? bank->AsReadOnly() : model::ReadOnlyStacks<model::ItemUnion>();
}

model::Dish Seasoner::FindOptimalDish(const std::vector<model::ItemUnion>* carried) {
    return InteractionBinderExtensions::FindOptimalDish(GetAvailableSpiceInventory().Span(), carried);
}

model::Dish Seasoner::FindFirstSeasonableDishMissingSpice(const std::vector<model::ItemUnion>* carried) {
    return InteractionBinderExtensions::FindFirstSeasonableDishMissingSpice(
        GetAvailableSpiceInventory().Span(), carried);
}

// ---- Display -------------------------------------------------------------------------------

const model::Recipe* Seasoner::GetDisplayedRecipe() {
    if (_isCooking && !_input.empty()) return _input.front().GetRecipe();
    if (const model::Recipe* carried = FindDisplayedCarriedDish().GetRecipe()) return carried;
    return _selectedRecipe.TryGet();
}

model::Dish Seasoner::FindDisplayedCarriedDish() {
    combat::PlayerKitchenController* carrier = Carrier();
    if (!carrier || carrier->CarriedInventory().empty()) return {};
    const std::vector<model::ItemUnion>& carried = carrier->CarriedInventory();
    // A dish that can be seasoned now goes before one that cannot, whatever the carried order. If
    // the first carried dish lacks its spice and the second has it, the second is shown; the
    // lacking one appears only when no other qualifies.
    if (model::Dish best = FindOptimalDish(&carried)) return best;
    return FindFirstSeasonableDishMissingSpice(&carried);
}

// Draws both slots for the displayed recipe. Binding the spice slot is skipped when it already
// holds that spice, unless forceRebind is set; the icon and the availability mark are updated
// either way.
void Seasoner::RefreshDisplayBlocks(bool forceRebind) {
    ApplySpiceSupplyModeIfNeeded();
    const model::Recipe* recipe = GetDisplayedRecipe();
    if (ui::CookerInventorySlotViewer* dishSlot = _dishOutputBlock.TryGet()) {
        dishSlot->SetSprite(recipe ? &recipe->Icon() : nullptr);
        // During seasoning the bar belongs to UpdateCookingProgressVisuals, and a reset here would
        // make it jump back.
        if (!_isCooking) dishSlot->UpdateProgress(0.f);
    }
    ui::CookerInventorySlotViewer* spiceSlot = _spiceInputBlock.TryGet();
    const model::Resource* spice = recipe ? recipe->Spice() : nullptr;
    if (!spice) {
        // Forgetting the bound spice matters because the view is cleared: otherwise the same spice
        // coming back would look bound already and the slot would stay empty.
        _boundSpiceInputResource.Reset();
        if (spiceSlot) {
            spiceSlot->ClearViewDisplay();
            spiceSlot->SetSprite(_noSpiceIcon ? &_noSpiceIcon : nullptr);
        }
        return;
    }
    model::ResourceBank* bank = _bank.Bank();
    if (spiceSlot && bank && (forceRebind || _boundSpiceInputResource.TryGet() != spice)) {
        spiceSlot->BindInventorySlot(*bank, model::ItemUnion(spice));
        _boundSpiceInputResource = spice;
    }
    // Reads the bank, not the mirror, in both modes, because that is where a hand-in takes its one
    // unit.
    if (spiceSlot)
        spiceSlot->UpdateRequirementAvailabilityVisual(bank && (*bank)[model::ItemUnion(spice)] >= 1);
}

void Seasoner::UpdateCookingProgressVisuals() {
    if (!_isCooking) return;
    ui::CookerInventorySlotViewer* dishSlot = _dishOutputBlock.TryGet();
    if (!dishSlot) return;
    const float elapsed = engine::Time::RealTime() - lastCookingStartTime;
    // With a duration of 4 and 1 second elapsed the bar stands at 0.25; the clamp holds it at 1 if
    // the dish is not finished by then.
    dishSlot->UpdateProgress(std::clamp(elapsed / _currentSeasoningDuration, 0.f, 1.f));
}

void Seasoner::UpdateCookingAmbientVolume() {
    targetVolume = 0.f;
    // Full volume while seasoning between rounds, 0.3 behind the upgrade screen, silence during a
    // round or when idle.
    if (_isCooking && !RoundInProgress()) targetVolume = UpgradeScreenOpen() ? 0.3f : 1.f;
    engine::AudioSource* ambient = _cookingAmbientSound.TryGet();
    if (!ambient || Approximately(ambient->Volume(), targetVolume)) return;
    // Moves a share of the remaining distance each frame. At 0.02 seconds per frame the share is
    // 0.1, so going from 0 to 1 gives 0.1, then 0.19. From 0.2 seconds on the clamp makes it 1,
    // which lands on the target instead of overshooting.
    const float step = std::clamp(engine::Time::DeltaTime() * 5.f, 0.f, 1.f);
    ambient->SetVolume(ambient->Volume() + (targetVolume - ambient->Volume()) * step);
}

// ---- Missing spice -------------------------------------------------------------------------

void Seasoner::ShowMissingSpiceFeedback(const model::Resource* spice) {
    if (!spice) return;
    // A missing clip drops only the sound; the flash in the slot still follows.
    if (_missingSpiceSound) {
        engine::OneShot options;
        options.group = _missingSpiceAudioGroup;
        options.volume = _missingSpiceSoundVolume;
        engine::SoundManager::PlayEffect(_missingSpiceSound, options);
    }
    ui::CookerInventorySlotViewer* spiceSlot = _spiceInputBlock.TryGet();
    if (!spiceSlot) return;
    // The callback runs after the flash, when the station may be gone, so it holds a reference to
    // check. Its refresh is forced because _boundSpiceInputResource may still name the same spice,
    // and an unforced one would not bind the slot again.
    const engine::Ref<Seasoner> self(this);
    spiceSlot->ShowTemporaryMissingRequirement(spice->Icon(), MissingSpiceFeedbackDuration, [self] {
        if (Seasoner* station = self.TryGet()) station->RefreshDisplayBlocks(true);
    });
}

} // namespace game::kitchen
