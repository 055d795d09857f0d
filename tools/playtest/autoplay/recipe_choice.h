// The bot's choice of what the pot cooks: what a player does once the runs
// bring home the ingredients of a better recipe, or when the pot holds part of a
// dish that the bank cannot finish. While the pot neither cooks nor holds a whole
// dish, the bot picks the recipe the task line asks dishes of, else the most
// valuable one it knows, of which the bank and the pot together hold a whole dish
// (a change of recipe gives back to the bank what the new one does not use); when
// that is not the pot's recipe, the cook walks to the recipe book, opens it with
// the interact input, chooses the recipe's button (a pointer first presses the tab
// of the recipe's group, which scrolls the book there) and closes the book with the
// pause input. A choice that does not take within a few presses, or a book not
// opened within a few seconds, is given up until the next run, so that the book
// cannot keep the bot from its work.
#pragma once

#include <optional>

#include <tools/playtest/autoplay/hands.h>
#include <tools/playtest/autoplay/world_view.h>

namespace playtest {
class Session;
}

namespace playtest::autoplay {

/// The recipe the pot should cook next, by its index in the book; none while the pot's recipe
/// stays: the pot cooks or holds a whole dish of it, or no known recipe worth more than nothing has
/// a whole dish in the bank and the pot, or the best such is the pot's.
std::optional<int> PlanRecipe(const KitchenView& kitchen);

class RecipeChoice {
public:
    /// Game seconds between two presses in the book.
    static constexpr double PRESS_SECONDS = 0.3;
    /// Presses on the book's buttons in one kitchen visit before the choice is given up.
    static constexpr int MAX_PRESSES = 24;
    /// Game seconds the cook may take to reach the book and open it.
    static constexpr double WALK_SECONDS = 8.0;

    /// Whether the kitchen wants a recipe chosen, or an open book closed.
    bool Wanted(const View& view) const;
    /// One frame of it: the walk, the book's presses, its closing.
    void Step(const Session& session, const View& view, Hands& hands);
    /// The next kitchen visit starts afresh (once a run has begun).
    void NewVisit();

private:
    bool _givenUp = false;
    std::optional<double> _walkingSince;
    double _pressAt = 0.0;
    int _presses = 0;
    bool _tabPressed = false;
};

} // namespace playtest::autoplay
