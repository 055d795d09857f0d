// Autoplay: one launch of the game played by the bot from the main menu until
// its goal is reached or its time is up. It prints a line at each run's start
// and end and at each new room, takes a picture every few game seconds and at
// the goal when asked to, and fills the closing report (reached, runs).
#pragma once

#include <cstdio>

#include <tools/playtest/autoplay/autoplay_options.h>
#include <tools/playtest/report.h>
#include <tools/playtest/session.h>

namespace playtest::autoplay {

struct View;

/// Whether the view shows the goal reached.
bool Reached(Goal goal, const View& view);

class Autoplay {
public:
    /// Throws std::invalid_argument for a device that is not driven (touch).
    Autoplay(SessionOptions session, AutoplayOptions options, std::FILE* out);

    void Run(Report& report);

private:
    SessionOptions _sessionOptions;
    AutoplayOptions _options;
    std::FILE* _out;
};

} // namespace playtest::autoplay
