// The monkey: the real game played by random input on every device for a number of game
// minutes, with pauses, trips back to the main menu, window resizes and long frames, from
// whatever the data folder holds (a new game, or a late save). It watches for what a player
// could not get out of (stuck_watch.h) and tells which screens it reached and for how long.
// The same seed plays the same session.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include <tools/playtest/autoplay/world_view.h>
#include <tools/playtest/monkey/dice.h>
#include <tools/playtest/monkey/stuck_watch.h>
#include <tools/playtest/report.h>
#include <tools/playtest/session.h>

namespace playtest::monkey {

class MonkeyHands;

class Monkey {
public:
    Monkey(SessionOptions session, double minutes, std::FILE* out);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Plays until the minutes are up or a fault is found, and fills the report.
    void Run(Report& report);

private:
    void Launch();
    /// What is up, as the closing line names it: the bot's screen, refined (the settings, the
    /// book, a lesson, the biome of a run).
    std::string_view Label() const;
    /// Whether the screen is one a player means to leave again (not the kitchen, a run or the menu).
    static bool IsPanel(std::string_view label);
    /// The window resizes, long frames and trips to the menu that fall due; true for a long frame.
    bool Now();
    double Elapsed() const { return _finishedSeconds + _session->GameSeconds(); }

    SessionOptions _options;
    double _minutes;
    std::FILE* _out;
    Dice _dice;
    std::unique_ptr<Session> _session;
    std::unique_ptr<MonkeyHands> _hands;
    autoplay::View _view;
    StuckWatch _watch;
    double _finishedSeconds = 0.0;
    std::uint64_t _finishedFrames = 0;
    std::uint64_t _finishedEvents = 0;
    int _launches = 0;
    /// Game seconds spent on each screen.
    std::map<std::string, double, std::less<>> _screens;
    std::string _label;
    double _nextResize = 0.0;
    double _nextLongFrame = 0.0;
    double _nextMenuTrip = 0.0;
    int _resizes = 0;
    int _longFrames = 0;
    int _menuTrips = 0;
};

} // namespace playtest::monkey
