// Seasoner: the seasoning station. A plain dish whose recipe names a spice is
// handed in together with one unit of that spice from the bank; the station
// seasons its dishes one at a time, in hand-in order, each for the recipe's
// effective seasoning time on scaled time, and the result is tier 2 with the
// chance `cooking.seasoningExtraChance`, else tier 1. Seasoned dishes wait in
// Output. It works only while `cooking.isSeasoningStationUnlocked` is above 0,
// but a locked station still finishes what it was given. SeasonerVisuals shows
// it and calls back; nothing of it is saved.
#pragma once

#include <cstdint>
#include <deque>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <game/model/items/dish.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::effects {
class Item;
}

namespace game::model {
class Resource;
}

namespace game::kitchen {

class Seasoner final : public engine::Component {
public:
    enum class SpiceSupplyMode : std::int32_t {
        ManualPerDish = 0,     ///< The bank's own stacks; each hand-in flies its spice in.
        AutoStockedMirror = 1, ///< A mirror of the bank's known spices; no spice flies.
    };
    static constexpr float MissingSpiceFeedbackDuration = 1.f;

    static void Describe(engine::Schema<Seasoner>& schema);

    /// Handed-in dishes, oldest first; the head stays until its seasoning ends.
    std::deque<model::Dish>& Input() noexcept { return _input; }
    /// Seasoned dishes waiting to be taken.
    std::deque<model::Dish>& Output() noexcept { return _output; }
    bool IsCooking() const noexcept { return _isCooking; }
    bool Unlocked() const;
    bool ShouldAnimateSpiceDeposit() const noexcept;

    /// Hands a dish in with its spice; false (nothing changes) when locked, not seasonable or
    /// without its spice. No capacity limit.
    bool TryAddDishToPot(const model::Dish& dish, engine::Vector2 startPosition, effects::Item* visuals);
    /// Takes the oldest seasoned dish with its sprite.
    bool TryDequeue(model::Dish& dish, engine::Ref<effects::Item>& visuals);
    /// The visuals report that the dish to season stands on the spot.
    void NotifySeasoningSpotReached();

    // The owner adds the rest of the station.

private:
    std::deque<model::Dish> _input;
    std::deque<model::Dish> _output;
    bool _isCooking = false;
};

} // namespace game::kitchen
