#include <cmath>

#include <engine/scene/scene_object.h>
#include <tools/playtest/autoplay/bot.h>
#include <tools/playtest/session.h>

namespace playtest::autoplay {

Bot::Bot(const Session& session, Goal goal, FightTuning tuning)
    : _session(session)
    , _fighter(tuning)
    , _cooks(goal != Goal::Room2)
    , _shops(goal == Goal::FirstSkill || goal == Goal::Boss1 || goal == Goal::Ending)
    , _newestBiome(goal == Goal::Ending) {}

void Bot::Step(const View& view, Hands& hands) {
    if (view.screen != _screen) {
        _screen = view.screen;
        _readyAt = view.time + SETTLE_SECONDS;
    }
    if (view.screen != Screen::Kitchen) _chores.Stop(hands);
    // The popup may come up over the end of the run as well as in the kitchen.
    if (view.screen != Screen::Paused && AnswerTaskPopup(view, hands)) return;
    if (AnswerTutorial(view, hands)) return;
    if (view.screen == Screen::Run) {
        _homeSince.reset();
        _chores.NewVisit();
        _shopping.NewVisit();
        _recipes.NewVisit();
        _fighter.Step(view, hands);
        return;
    }
    if (view.screen == Screen::Upgrades && _shops) {
        hands.Walk({0.f, 0.f});
        if (!view.covered && view.time >= _readyAt) _shopping.OnScreen(view, hands);
        return;
    }
    if (view.screen == Screen::Kitchen && InKitchen(view, hands)) return;
    if (view.screen == Screen::Kitchen && !view.stairsOffered) {
        WalkToStairs(view, hands);
        return;
    }
    hands.Walk({0.f, 0.f});
    if (view.covered || view.time < _readyAt) return;
    OnMenus(view, hands);
}

bool Bot::InKitchen(const View& view, Hands& hands) {
    if (!_cooks && !_shops) return false;
    if (!_homeSince) _homeSince = view.time;
    // The kitchen is given its time to appear before the work starts.
    if (view.covered || view.time < _readyAt) {
        hands.Walk({0.f, 0.f});
        return true;
    }
    const bool choresPending = Cooks(view) && _chores.Pending(view);
    if (_shops && _shopping.Wanted(view, choresPending)) {
        _chores.Stop(hands);
        _shopping.WalkToTree(view, hands);
        return true;
    }
    // Playing for the ending, the pot is given the best recipe the bank can cook before it is fed.
    if (_newestBiome && _recipes.Wanted(view)) {
        _chores.Stop(hands);
        _recipes.Step(_session, view, hands);
        return true;
    }
    return Cooks(view) && _chores.Step(view, hands);
}

void Bot::OnMenus(const View& view, Hands& hands) {
    switch (view.screen) {
    case Screen::MainMenu:
        Choose(view.canContinue ? objects::CONTINUE : objects::NEW_GAME, hands);
        break;
    case Screen::Confirm:
        // Only New game asks, and only over a save: the bot never throws a save away.
        Choose(objects::CONFIRM_CANCEL, hands);
        break;
    case Screen::Intro:
        if (!view.canAdvance) return;
        hands.Advance();
        break;
    case Screen::Kitchen:
        hands.Interact();
        break;
    case Screen::LevelSelect:
        // A biome finished opens the choice on the way home: the kitchen's work comes first.
        if ((Cooks(view) && _chores.Pending(view)) || (_shops && _shopping.Wanted(view, true))) {
            Choose(objects::LEVEL_CLOSE, hands);
            break;
        }
        if (_newestBiome) {
            // On to the ending: the newest biome open, whose boss leads to the next one, unless the
            // task line asks for the monsters or ingredients of an earlier one.
            const bool back = !view.taskBiomeCard.empty();
            const int biome = back ? *view.taskBiome : view.newestBiome;
            const std::string& card = back ? view.taskBiomeCard : view.newestBiomeCard;
            if (view.chosenBiome == biome || card.empty()) {
                Choose(objects::LEVEL_START, hands);
            } else {
                Choose(card.c_str(), hands);
            }
            break;
        }
        // Otherwise always the first biome: its rooms lead to its boss.
        Choose(view.chosenBiome == 0 ? objects::LEVEL_START : objects::FIRST_BIOME, hands);
        break;
    case Screen::RunOver:
        Choose(objects::RETURN_TO_KITCHEN, hands);
        break;
    case Screen::Paused:
        hands.Back();
        break;
    case Screen::Upgrades:
        hands.Pause();
        break;
    case Screen::Other:
    case Screen::Run:
        return;
    }
    _readyAt = view.time + PRESS_SECONDS;
}

bool Bot::AnswerTutorial(const View& view, Hands& hands) {
    if (view.tutorialClose.empty()) {
        _reading = false;
        return false;
    }
    if (!_reading) {
        _reading = true;
        _tutorialReadAt = view.time + READ_SECONDS;
    }
    // A lesson may come up under a held interaction (the first dish taken from the table): the
    // hand lets go first, since on a pad the same button answers the card.
    _chores.Stop(hands);
    if (view.time >= _tutorialReadAt) {
        Choose(view.tutorialClose.c_str(), hands);
        _tutorialReadAt = view.time + PRESS_SECONDS;
    }
    // The cook stands while the window is answered, as a player's hand leaves the fight for the
    // button (and a click must go down and up where the pointer stays).
    hands.Walk({0.f, 0.f});
    return true;
}

void Bot::WalkToStairs(const View& view, Hands& hands) {
    if (!view.cook || !view.stairs) {
        hands.Walk({0.f, 0.f});
        return;
    }
    const engine::Vector2 way = *view.stairs - *view.cook;
    const float length = std::hypot(way.x, way.y);
    hands.Walk(length > 1e-3f ? way / length : engine::Vector2{0.f});
}

void Bot::Choose(const char* path, Hands& hands) {
    const engine::SceneObject* button = _session.Find(path);
    if (button && button->ActiveInHierarchy()) hands.Choose(*button);
}

} // namespace playtest::autoplay
