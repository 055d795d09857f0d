// Bot: what a player does on each screen, one frame at a time. On the menus it
// waits for a screen to settle, then presses what leads into a run: Continue
// when a save exists, New game otherwise; every slide of the intro; in the
// kitchen it walks to the stairs and takes them (playing for a sale, a skill
// or the boss, it first cooks and sells what the bank holds: chores.h; playing
// for a skill or the boss, it buys what it can at the skill tree before the
// pot and again after a sale: shopping.h); on the biome choice it picks the
// first biome (playing for the ending, the newest biome open, and choosing at
// the recipe book what the pot cooks: recipe_choice.h) and starts; at the end of a run it goes back to
// the kitchen; a task popup it answers with its OK (task_popup.cpp); a pause menu it closes, and an upgrade
// screen it has no use for. In a run it follows the fight's rules (fight.h) through its Fighter. A tutorial
// window it reads for a moment, then presses its button.
#pragma once

#include <optional>

#include <tools/playtest/autoplay/autoplay_options.h>
#include <tools/playtest/autoplay/chores.h>
#include <tools/playtest/autoplay/fighter.h>
#include <tools/playtest/autoplay/hands.h>
#include <tools/playtest/autoplay/recipe_choice.h>
#include <tools/playtest/autoplay/shopping.h>
#include <tools/playtest/autoplay/world_view.h>

namespace playtest::autoplay {

class Bot {
public:
    /// Game seconds a screen is given to appear before the bot acts on it.
    static constexpr double SETTLE_SECONDS = 0.8;
    /// Game seconds between two presses on the menus.
    static constexpr double PRESS_SECONDS = 0.3;
    /// Game seconds a tutorial window is read before its button is pressed.
    static constexpr double READ_SECONDS = 0.6;
    /// How long a visit home cooks and sells before the cook goes back down: a haul bigger than
    /// that keeps in the bank for the next visit, as a player does not cook for a quarter of an hour.
    static constexpr double COOKING_SECONDS = 180.0;

    /// The kitchen's chores and the skill tree are visited only for the goals that need them.
    explicit Bot(const Session& session, Goal goal = Goal::Room2, FightTuning tuning = {});

    void Step(const View& view, Hands& hands);

    /// The kitchen chore of the last frame (Done when none is under way).
    Chore LastChore() const noexcept { return _chores.LastChore(); }

private:
    /// The kitchen's work of the frame, when it has some; false when the stairs are next.
    bool InKitchen(const View& view, Hands& hands);
    /// Whether the bot cooks and sells: it plays for it, and the dishes still buy something.
    bool Cooks(const View& view) const noexcept {
        return _cooks && view.kitchen.cookingPays &&
               (!_homeSince || view.time - *_homeSince < COOKING_SECONDS);
    }
    void OnMenus(const View& view, Hands& hands);
    /// Answers a tutorial window; true when one shows and nothing else is done this frame.
    bool AnswerTutorial(const View& view, Hands& hands);
    void WalkToStairs(const View& view, Hands& hands);
    void Choose(const char* path, Hands& hands);
    /// Presses the task popup's OK once it has appeared; true while the popup shows.
    bool AnswerTaskPopup(const View& view, Hands& hands);

    const Session& _session;
    Fighter _fighter;
    Chores _chores;
    Shopping _shopping;
    RecipeChoice _recipes;
    bool _cooks = false;
    std::optional<double> _homeSince; ///< When this visit home began; none during a run.
    bool _shops = false;
    bool _newestBiome = false; ///< The biome choice takes the newest biome open, not the first.
    Screen _screen = Screen::Other;
    double _readyAt = 0.0;                  ///< The next menu press waits until then.
    std::optional<double> _taskPopupSeenAt; ///< When the task popup's OK was first seen showing.
    bool _reading = false;
    double _tutorialReadAt = 0.0; ///< The tutorial's button is pressed from then on.
};

} // namespace playtest::autoplay
