// Bot: what a player does on each screen, one frame at a time. On the menus it
// waits for a screen to settle, then presses what leads into a run: Continue
// when a save exists, New game otherwise; every slide of the intro; in the
// kitchen it walks to the stairs and takes them; on the biome choice it picks
// the first biome and starts;
// at the end of a run it goes back to the kitchen; a pause menu it closes. In a
// run it follows the fight's rules (fight.h) through its Fighter.
#pragma once

#include <tools/playtest/autoplay/fighter.h>
#include <tools/playtest/autoplay/hands.h>
#include <tools/playtest/autoplay/world_view.h>

namespace playtest::autoplay {

class Bot {
public:
    /// Game seconds a screen is given to appear before the bot acts on it.
    static constexpr double SETTLE_SECONDS = 0.8;
    /// Game seconds between two presses on the menus.
    static constexpr double PRESS_SECONDS = 0.3;

    explicit Bot(const Session& session, FightTuning tuning = {});

    void Step(const View& view, Hands& hands);

private:
    void OnMenus(const View& view, Hands& hands);
    void WalkToStairs(const View& view, Hands& hands);
    void Choose(const char* path, Hands& hands);

    const Session& _session;
    Fighter _fighter;
    Screen _screen = Screen::Other;
    double _readyAt = 0.0; ///< The next menu press waits until then.
};

} // namespace playtest::autoplay
