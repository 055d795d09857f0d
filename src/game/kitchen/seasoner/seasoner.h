// Seasoner: the seasoning station. A plain dish whose recipe names a spice is
// handed in together with one unit of that spice from the bank; the station
// seasons its dishes one at a time, in hand-in order, each for the recipe's
// effective seasoning time on scaled time, and the result is tier 2 with the
// chance `cooking.seasoningExtraChance`, else tier 1. Seasoned dishes wait in
// Output. It works only while `cooking.isSeasoningStationUnlocked` is above 0,
// but a locked station still finishes what it was given. SeasonerVisuals shows
// it and calls back; nothing of it is saved.
//
// Hand-ins and finished dishes move with animations that land in any order:
// two arrival queues commit them to Input and Output in the order they were
// sent. A cancelled move (the station or its visuals destroyed) loses the dish
// and the spice already taken.
//
//   components:
//     Seasoner:
//       _dishOutputBlock: DishSlot
//       _spiceInputBlock: SpiceSlot
//       _noSpiceIcon: icons/no_spice
//       _interactionModule: TakeOut
//       _cookingAmbientSound: Ambient
//       _capacityFullText: HandsFull
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/signal.h>
#include <engine/tasks/task.h>
#include <game/model/inventory/resource_bank.h>
#include <game/model/inventory/sequenced_arrival_queue.h>
#include <game/model/items/dish.h>

namespace engine {
class AudioSource;
class MixerGroup;
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {
class PlayerKitchenController;
}

namespace game::effects {
class Item;
}

namespace game::model {
class Recipe;
class Resource;
} // namespace game::model

namespace game::ui {
class CookerInventorySlotViewer;
}

namespace game::kitchen {

class InteractionModule;
class RecipeSelector;
class SeasonerVisuals;

class Seasoner final : public engine::Component {
public:
    enum class SpiceSupplyMode : std::int32_t {
        ManualPerDish = 0,     ///< The bank's own stacks; each hand-in flies its spice in.
        AutoStockedMirror = 1, ///< A mirror of the bank's known spices; no spice flies.
    };
    static constexpr float MissingSpiceFeedbackDuration = 1.f;
    static constexpr std::size_t QUEUE_CAPACITY = 256;

    static void Describe(engine::Schema<Seasoner>& schema);

    /// Handed-in dishes, oldest first; the head stays until its seasoning ends.
    std::deque<model::Dish>& Input() noexcept { return _input; }
    /// Seasoned dishes waiting to be taken.
    std::deque<model::Dish>& Output() noexcept { return _output; }
    /// Handed-in dishes still flying in (not yet in Input).
    std::int32_t PendingInputArrivals() const noexcept { return _pendingInputArrivals.PendingCount(); }
    /// Seasoned dishes still moving to the output tower (not yet in Output).
    std::int32_t PendingOutputArrivals() const noexcept { return _pendingOutputArrivals.PendingCount(); }
    bool IsCooking() const noexcept { return _isCooking; }
    bool Unlocked() const;
    bool ShouldAnimateSpiceDeposit() const noexcept;
    SpiceSupplyMode CurrentSpiceSupplyMode() const noexcept { return _spiceSupplyMode; }
    bool UsesAutoStockedMirror() const noexcept {
        return _spiceSupplyMode == SpiceSupplyMode::AutoStockedMirror;
    }
    /// Takes effect at the next frame.
    void SetSpiceSupplyMode(SpiceSupplyMode mode) noexcept { _spiceSupplyMode = mode; }

    /// Hands a dish in with its spice; false (nothing changes) when locked, not seasonable or
    /// without its spice. No capacity limit.
    bool TryAddDishToPot(const model::Dish& dish, engine::Vector2 startPosition, effects::Item* visuals);
    /// Takes the oldest seasoned dish with its sprite.
    bool TryDequeue(model::Dish& dish, engine::Ref<effects::Item>& visuals);
    /// The visuals report that the dish to season stands on the spot. A second call does nothing.
    void NotifySeasoningSpotReached();

    /// The most valuable carried plain dish whose spice is available; empty when none.
    model::Dish FindOptimalDish(const std::vector<model::ItemUnion>* carried);
    /// The first carried plain dish whose spice is missing; empty when none.
    model::Dish FindFirstSeasonableDishMissingSpice(const std::vector<model::ItemUnion>* carried);
    /// The mirror's stacks in AutoStockedMirror, else the bank's (empty without a bank).
    model::ReadOnlyStacks<model::ItemUnion> GetAvailableSpiceInventory();

    /// The missing-spice sound and a one-second flash of the spice in the spice slot.
    void ShowMissingSpiceFeedback(const model::Resource* spice);
    void RefreshDisplayBlocks(bool forceRebind);
    void RefreshSeasoningPreview() { RefreshDisplayBlocks(true); }
    void UpdateInteractableState();
    void UpdateInteractableCooldown();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    using Arrivals = model::SequencedArrivalQueue<model::Dish>;

    engine::Task<> SeasonAll(engine::CancellationToken token);
    engine::Task<> SeasonSingle(engine::CancellationToken token);
    engine::Task<model::Dish> WaitUntillDishAvailable(engine::CancellationToken token);
    void QueueSeasonedDishOutput(const model::Dish& dish);
    void CommitInputDish(const model::Dish& dish);
    /// A pooled sprite of the dish at the start point, for a hand-in that came without one.
    static effects::Item* FreshVisual(const model::Dish& dish, engine::Vector2 startPosition);
    void CommitOutputDish(const model::Dish& dish);
    bool TryConsumeSpice(const model::Resource* spice);
    bool TryGetOutputVisual(engine::Ref<effects::Item>& visuals);
    void OnInteract();

    // Spice supply and display (seasoner_display.cpp).
    void EnsureKnownSpicesInitialized();
    bool ApplySpiceSupplyModeIfNeeded();
    void SyncMirroredSpicesFromPlayerInventory();
    const model::Recipe* GetDisplayedRecipe();
    model::Dish FindDisplayedCarriedDish();
    void UpdateCookingProgressVisuals();
    void UpdateCookingAmbientVolume();

    void OnStatsChanged();
    void OnPlayerInventoryChanged(const model::ItemUnion& item, std::uint64_t count);
    void OnGameplayScreenClosed();
    void OnPlayerCarriedInventoryChanged();
    void OnRecipeChanged(const model::Recipe* recipe);

    SeasonerVisuals* Visuals();
    combat::PlayerKitchenController* Carrier() const;

    engine::Ref<ui::CookerInventorySlotViewer> _dishOutputBlock;
    engine::Ref<ui::CookerInventorySlotViewer> _spiceInputBlock;
    engine::Sprite _noSpiceIcon;
    engine::Ref<InteractionModule> _interactionModule;
    engine::Ref<engine::AudioSource> _cookingAmbientSound;
    engine::Ref<SeasonerVisuals> _visuals;
    engine::Ref<engine::SceneObject> _capacityFullText;
    SpiceSupplyMode _spiceSupplyMode = SpiceSupplyMode::ManualPerDish;
    engine::AudioClip _missingSpiceSound;
    float _missingSpiceSoundVolume = 1.f;
    engine::Ref<engine::MixerGroup> _missingSpiceAudioGroup;

    std::deque<model::Dish> _input;
    std::deque<model::Dish> _output;
    float lastCookingStartTime = 0.f; ///< Real seconds.
    float _currentSeasoningDuration = 0.f;
    float targetVolume = 0.f;
    bool _isCooking = false;
    std::optional<engine::Signal<>> _seasoningSpotReached;
    Arrivals _pendingInputArrivals;
    Arrivals _pendingOutputArrivals;
    model::ResourceBank _mirroredSpiceInventory{8};
    std::vector<engine::Ref<const model::Resource>> _knownSpices;
    SpiceSupplyMode _appliedSpiceSupplyMode = SpiceSupplyMode::ManualPerDish;
    bool _spiceSupplyModeInitialized = false;
    bool _knownSpicesInitialized = false;
    engine::Ref<const model::Resource> _boundSpiceInputResource;
    engine::Ref<RecipeSelector> _recipeSelector;
    engine::Ref<const model::Recipe> _selectedRecipe;
    // The bank and the carrier subscribed to, so that the listeners come off the same objects.
    model::UnsafeResourceBankRef _bank;
    engine::Ref<combat::PlayerKitchenController> _carrier;
};

} // namespace game::kitchen
