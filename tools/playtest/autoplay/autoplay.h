// Autoplay: one launch of the game played by the bot from the main menu until
// its goal is reached or its time is up. It prints a line at each run's start
// and end, at each new room, at each new chore in the kitchen, at each opening
// of the upgrade screen and at each skill bought, takes a picture every few game seconds and at the goal when
// asked to, and fills the closing report (reached, runs, milestones, the longest wait).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include <game/combat/damage/weapon_damage_breakdown.h>
#include <tools/playtest/autoplay/autoplay_options.h>
#include <tools/playtest/autoplay/chores.h>
#include <tools/playtest/autoplay/milestones.h>
#include <tools/playtest/autoplay/world_view.h>
#include <tools/playtest/report.h>
#include <tools/playtest/session.h>

namespace playtest::autoplay {

class Bot;
class Hands;

/// What the save held when the bot first saw it.
struct Baseline {
    std::uint64_t moneyEarned = 0;
    std::uint64_t dishesSold = 0;
    int skillLevels = 0;
    bool endingSeen = false;
};

/// Whether the view shows the goal reached; a sale (a purchase) counts once the shop's sales (the
/// save's skill levels) have grown past what they were when the bot began. Money earned is no
/// sign of a sale: the dungeon's chests bring gold home too.
bool Reached(Goal goal, const View& view, const Baseline& before = {});

class Autoplay {
public:
    /// Starts the game. Throws std::invalid_argument for a device that is not driven (touch).
    Autoplay(SessionOptions session, AutoplayOptions options, std::FILE* out);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    /// Looks, and unless the goal is reached, the time is up or the game quit, acts and runs one
    /// frame. False once it is over.
    bool Step();
    /// Plays until it is over and fills the report.
    void Run(Report& report);

    /// What the bot saw at the last step.
    const View& Seen() const noexcept { return _view; }
    const Milestones& Marks() const noexcept { return _milestones; }
    bool GoalReached() const noexcept { return _reached; }
    int RunsStarted() const noexcept { return _runs; }
    playtest::Session& GameSession() noexcept { return *_session; }

private:
    void Follow();
    void Shoot(const std::string& name);

    AutoplayOptions _options;
    std::FILE* _out;
    std::unique_ptr<playtest::Session> _session;
    std::unique_ptr<Hands> _hands;
    std::unique_ptr<Bot> _bot;
    View _view;
    Milestones _milestones;
    std::optional<Baseline> _before; ///< The save when the bot first saw one.
    double _nextShot = 0.0;
    int _shots = 0;
    bool _reached = false;
    bool _over = false;
    // What the lines tell: runs starting and ending, rooms reached.
    bool _inRun = false;
    int _runs = 0;
    int _room = 0;
    Chore _chore = Chore::Done;
    /// The weapons' damage over the runs in the last biome.
    game::combat::WeaponDamageBreakdown _lastBiomeDamage;
    int _skillLevels = 0;
    int _taskIndex = -1; ///< The save's task position, as last seen.
    bool _onUpgrades = false;
    int _recipe = -1; ///< The pot's recipe by its place in the book, once seen.
};

} // namespace playtest::autoplay
