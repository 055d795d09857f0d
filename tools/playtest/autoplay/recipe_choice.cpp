#include <engine/scene/scene_object.h>
#include <tools/playtest/autoplay/recipe_choice.h>
#include <tools/playtest/session.h>

namespace playtest::autoplay {

std::optional<int> PlanRecipe(const KitchenView& kitchen) {
    if (kitchen.potCooking || kitchen.potCanCook) return std::nullopt;
    std::optional<int> best;
    for (std::size_t i = 0; i < kitchen.recipes.size(); ++i) {
        const RecipeOption& recipe = kitchen.recipes[i];
        if (!recipe.open || !recipe.makesADish || recipe.value == 0) continue;
        // The dish the task line asks for comes first, as a player cooks for the task's reward;
        // then the most valuable; the pot's own recipe wins a tie: no walk for nothing.
        const RecipeOption* held = best ? &kitchen.recipes[static_cast<std::size_t>(*best)] : nullptr;
        const bool better = !held || (recipe.asked && !held->asked) ||
                            (recipe.asked == held->asked &&
                             (recipe.value > held->value || (recipe.value == held->value && recipe.cooking)));
        if (better) best = static_cast<int>(i);
    }
    if (!best || kitchen.recipes[static_cast<std::size_t>(*best)].cooking) return std::nullopt;
    return best;
}

bool RecipeChoice::Wanted(const View& view) const {
    if (view.kitchen.bookOpen) return true;
    return !_givenUp && PlanRecipe(view.kitchen).has_value();
}

void RecipeChoice::Step(const Session& session, const View& view, Hands& hands) {
    // The walk is set once a frame: a finger lifted and put down again in one frame walks nowhere.
    const std::optional<int> plan = _givenUp ? std::nullopt : PlanRecipe(view.kitchen);
    if (view.kitchen.bookOpen) {
        hands.Walk({0.f, 0.f});
        _walkingSince.reset();
        if (view.time < _pressAt) return;
        _pressAt = view.time + PRESS_SECONDS;
        if (!plan || ++_presses > MAX_PRESSES) {
            if (plan) _givenUp = true;
            hands.Pause();
            return;
        }
        const RecipeOption& recipe = view.kitchen.recipes[static_cast<std::size_t>(*plan)];
        // A selection moved by steps scrolls the book by itself; a pointer cannot reach a button
        // scrolled out of the book, so it presses the group's tab before each press of the button.
        const bool tabFirst = !hands.MovesASelection() && !_tabPressed;
        _tabPressed = tabFirst;
        const engine::SceneObject* target =
            session.Find(tabFirst ? recipe.tab.c_str() : recipe.button.c_str());
        if (target && target->ActiveInHierarchy()) hands.Choose(*target);
        return;
    }
    if (!plan) {
        hands.Walk({0.f, 0.f});
        return;
    }
    if (!_walkingSince) _walkingSince = view.time;
    const std::optional<Zone>& zone = view.kitchen.book;
    if (view.time - *_walkingSince >= WALK_SECONDS || !zone || !view.cook) {
        if (view.time - *_walkingSince >= WALK_SECONDS) _givenUp = true;
        hands.Walk({0.f, 0.f});
        return;
    }
    UseStation(*zone, *view.cook, view.time, PRESS_SECONDS, _pressAt, hands);
}

void RecipeChoice::NewVisit() {
    _givenUp = false;
    _walkingSince.reset();
    // The presses count over the whole visit: a book that keeps closing cannot keep the bot at it.
    _presses = 0;
    _tabPressed = false;
}

} // namespace playtest::autoplay
