// Trips: the game's memory over many comings and goings. `--trips N` goes N times from the main
// menu into the game (Continue, or New Game and its intro) and back (the pause menu's Main Menu);
// `--runs N` starts N runs from the kitchen (the stairs, the biome choice's Start), plays a few
// seconds of each and ends it (the pause menu's End Run, the end-of-run screen's Return). After
// each, back where it began and settled, a census (census.h) is taken; the closing line gives the
// first, the tenth and the last, and fails when the last has grown past the tenth by more than
// the tolerance.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include <tools/playtest/autoplay/world_view.h>
#include <tools/playtest/census.h>
#include <tools/playtest/report.h>
#include <tools/playtest/session.h>

namespace playtest::autoplay {
class Hands;
}

namespace playtest::trips {

enum class Kind { Trips, Runs };

struct TripsOptions {
    Kind kind = Kind::Trips;
    int count = 100;
    /// The growth allowed from the tenth census to the last, in percent of the tenth, on top of a
    /// small allowance for the allocator's and the system's own wobble (see docs/playtest.md).
    double tolerancePercent = 2.0;
};

/// Whether `last` has grown past `tenth` beyond the tolerance; `what` names the first figure that did.
/// The resident set counts only when `resident` (see ResidentSetCounts).
bool Grew(const Census& tenth, const Census& last, double tolerancePercent, std::string& what,
          bool resident = true);

class Trips {
public:
    Trips(SessionOptions session, TripsOptions options, std::FILE* out);
    ~Trips();
    Trips(const Trips&) = delete;
    Trips& operator=(const Trips&) = delete;

    void Run(Report& report);

private:
    enum class Leg { IntoGame, Leaving, OutOfRun, Home };
    /// One frame's step toward the next census; true once one is due.
    bool Step();
    void IntoGame();
    void StartRun();
    void EndRun();
    void ToMenu();

    TripsOptions _options;
    std::FILE* _out;
    std::unique_ptr<Session> _session;
    std::unique_ptr<autoplay::Hands> _hands;
    autoplay::View _view;
    Leg _leg = Leg::IntoGame;
    double _actAt = 0.0;
    double _legSince = 0.0;
    double _lastDone = 0.0;
    std::vector<Census> _censuses;
};

} // namespace playtest::trips
