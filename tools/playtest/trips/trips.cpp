/*
 * Drives a Session through the game again and again and judges whether its memory grows. Run calls
 * Step once a frame; Step looks at the screen, acts through the hands when something is due, runs
 * the frame and tells when to take a census. The state in _leg says where the loop is: going in,
 * leaving or playing, ending a run, or settling at home. IntoGame, ToMenu, StartRun and EndRun
 * each do only what the screen in view asks for, so a way through several screens takes several
 * calls. Grew then compares the tenth census with the last.
 */
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include <engine/scene/scene_object.h>
#include <engine/ui/controls/button.h>
#include <tools/playtest/autoplay/hands.h>
#include <tools/playtest/trips/trips.h>

namespace playtest::trips {

namespace {

using autoplay::Screen;
namespace objects = autoplay::objects;

constexpr const char* TASK_POPUP_OK = "Tasks/Popup/Popup/Window/Panel/Ok";
constexpr const char* PAUSE_MAIN_MENU = "Pause/Panel/Window/Buttons/MainMenu";
constexpr const char* PAUSE_END_RUN = "Pause/Panel/Window/Buttons/EndRun";
/// Game seconds between two presses, so that each screen can answer the last.
constexpr double PRESS_SECONDS = 0.4;
/// Game seconds a screen is left to settle before the census: its openings and sounds play out.
constexpr double SETTLE_SECONDS = 3.0;
/// Game seconds a run is played before it is ended.
constexpr double RUN_SECONDS = 4.0;
/// Game seconds without a census before the trips give up: something is in the way.
constexpr double STUCK_SECONDS = 120.0;

/// Bytes the allocator and the system may wobble by between two censuses, whatever the percent.
constexpr std::uint64_t HEAP_ALLOWANCE = 1u << 20;
constexpr std::uint64_t RESIDENT_ALLOWANCE = 8u << 20;
/// How many times the tolerance the totals get.
constexpr double POOL_FACTOR = 5.0;

// At 2 percent, 200 active objects allow 204, so 205 has grown. For the heap at 10 percent, 50 MiB
// allow 55 + 1 = 56 MiB. A figure that was zero in the tenth census and has no allowance may not
// rise at all.
bool GrewPast(std::uint64_t tenth, std::uint64_t last, double percent, std::uint64_t allowance) {
    return static_cast<double>(last) >
           static_cast<double>(tenth) * (1.0 + percent / 100.0) + static_cast<double>(allowance);
}

} // namespace

bool Grew(const Census& tenth, const Census& last, double tolerancePercent, std::string& what,
          bool resident) {
    struct Figure {
        const char* name;
        std::uint64_t tenth, last;
        double percent;
        std::uint64_t allowance;
        bool counts = true;
    };
    // What is in use is held to the tolerance; the totals hold the pools' resting copies too,
    // which grow to the busiest moment seen so far, and get five times as much.
    const double totals = tolerancePercent * POOL_FACTOR;
    const Figure figures[] = {
        {"active objects", tenth.activeObjects, last.activeObjects, tolerancePercent, 0},
        {"active components", tenth.activeComponents, last.activeComponents, tolerancePercent, 0},
        {"coroutines", tenth.coroutines, last.coroutines, tolerancePercent, 0},
        {"tweens", tenth.tweens, last.tweens, tolerancePercent, 0},
        {"sounds", tenth.sounds, last.sounds, tolerancePercent, 0},
        {"selectables", tenth.selectables, last.selectables, tolerancePercent, 0},
        {"engine objects", tenth.engineObjects, last.engineObjects, totals, 0},
        {"scene objects", tenth.sceneObjects, last.sceneObjects, totals, 0},
        {"components", tenth.components, last.components, totals, 0},
        {"heap bytes", tenth.heapBytes, last.heapBytes, totals, HEAP_ALLOWANCE},
        {"resident bytes", tenth.residentBytes, last.residentBytes, totals, RESIDENT_ALLOWANCE, resident},
    };
    for (const Figure& figure : figures) {
        if (!figure.counts) continue;
        if (GrewPast(figure.tenth, figure.last, figure.percent, figure.allowance)) {
            what = fmt::format("{} grew from {} to {}", figure.name, figure.tenth, figure.last);
            return true;
        }
    }
    return false;
}

Trips::Trips(SessionOptions session, TripsOptions options, std::FILE* out)
    : _options(options)
    , _out(out) {
    // The hands are made on the session, so it comes first; the header declares the two in the
    // same order, which destroys the hands before the session.
    _session = std::make_unique<Session>(session);
    _hands = autoplay::MakeHands(autoplay::Device::Keyboard, *_session);
}

Trips::~Trips() = default;

// Makes one press for the current screen; Step calls it again until the kitchen or a run shows. A
// screen without a case here, or a button that is not found, is waited out.
void Trips::IntoGame() {
    switch (_view.screen) {
    case Screen::MainMenu:
        if (const engine::SceneObject* button =
                _session->Find(_view.canContinue ? objects::CONTINUE : objects::NEW_GAME))
            _hands->Choose(*button);
        break;
    case Screen::Confirm:
        if (const engine::SceneObject* cancel = _session->Find(objects::CONFIRM_CANCEL))
            _hands->Choose(*cancel);
        break;
    case Screen::Intro:
        if (_view.canAdvance) _hands->Advance();
        break;
    case Screen::Paused:
        _hands->Pause();
        break;
    default:
        break;
    }
}

// Takes two calls from inside the game: the first presses pause, a later one sees Screen::Paused
// and presses its main menu button.
void Trips::ToMenu() {
    if (_view.screen == Screen::Paused) {
        if (const engine::SceneObject* button = _session->Find(PAUSE_MAIN_MENU)) _hands->Choose(*button);
        return;
    }
    if (_view.screen == Screen::Kitchen || _view.screen == Screen::Run) _hands->Pause();
}

void Trips::StartRun() {
    if (_view.screen == Screen::LevelSelect) {
        if (const engine::SceneObject* start = _session->Find(objects::LEVEL_START)) _hands->Choose(*start);
        return;
    }
    if (_view.screen != Screen::Kitchen || !_view.cook || !_view.stairs) return;
    if (_view.stairsOffered) {
        _hands->Walk({0.f, 0.f});
        _hands->Interact();
        return;
    }
    // Only the sign counts: a cook at x 2 and stairs at x 6 give 4, so a full push to the right.
    // Each call works it out again, which turns the cook round after walking past.
    const float way = _view.stairs->x - _view.cook->x;
    _hands->Walk({way > 0.f ? 1.f : -1.f, 0.f});
}

void Trips::EndRun() {
    _hands->Walk({0.f, 0.f});
    if (_view.screen == Screen::Paused) {
        if (const engine::SceneObject* button = _session->Find(PAUSE_END_RUN)) _hands->Choose(*button);
    } else if (_view.screen == Screen::RunOver) {
        if (const engine::SceneObject* button = _session->Find(objects::RETURN_TO_KITCHEN))
            _hands->Choose(*button);
    } else if (_view.screen == Screen::Run) {
        _hands->Pause();
    }
}

bool Trips::Step() {
    // The view is taken before anything is pressed and the frame runs last, so each decision rests
    // on the state the previous frame left.
    autoplay::Look(*_session, _view);
    const double now = _view.time;
    _hands->BeginFrame();
    const bool trips = _options.kind == Kind::Trips;
    const bool home = trips ? _view.screen == Screen::MainMenu : _view.screen == Screen::Kitchen;
    bool due = false;
    // A task's popup and a lesson that waits for its button are answered first, wherever they show.
    const engine::SceneObject* taskOk = _session->Find(TASK_POPUP_OK);
    const engine::Button* taskButton = taskOk ? taskOk->GetComponent<engine::Button>() : nullptr;
    if (taskOk && taskOk->ActiveInHierarchy()) {
        _hands->Walk({0.f, 0.f});
        // An OK button that cannot be pressed yet is tried again 0.4 s later. While the popup is
        // active the legs stand still.
        if (now >= _actAt && taskButton && taskButton->IsInteractable()) _hands->Choose(*taskOk);
        if (now >= _actAt) _actAt = now + PRESS_SECONDS;
    } else if (!_view.tutorialClose.empty() && now >= _actAt) {
        if (const engine::SceneObject* close = _session->Find(_view.tutorialClose)) _hands->Choose(*close);
        _actAt = now + PRESS_SECONDS;
    } else if (now >= _actAt && !_view.covered) {
        // One decision each 0.4 s, or about 24 frames. While the view is covered _actAt stays as
        // it is, so the leg goes on as soon as the cover is gone.
        _actAt = now + PRESS_SECONDS;
        switch (_leg) {
        case Leg::IntoGame:
            if (_view.screen == Screen::Kitchen || _view.screen == Screen::Run) {
                // The way in may end in a run instead of the kitchen. With Kind::Runs that run is
                // ended first, and it counts toward the censuses like the others.
                _leg = trips ? Leg::Leaving : (_view.screen == Screen::Run ? Leg::OutOfRun : Leg::Leaving);
                _legSince = now;
            } else {
                IntoGame();
            }
            break;
        case Leg::Leaving:
            // Trips: back to the menu. Runs: into a run, played for a moment.
            if (trips) {
                if (_view.screen == Screen::MainMenu) {
                    _leg = Leg::Home;
                    _legSince = now;
                } else {
                    ToMenu();
                }
            } else if (_view.screen == Screen::Run) {
                _hands->Walk({std::sin(static_cast<float>(now)), std::cos(static_cast<float>(now))});
                if (now - _legSince >= RUN_SECONDS) _leg = Leg::OutOfRun;
            } else {
                // Restarted until the run shows, so RUN_SECONDS measures play and not the walk to
                // the stairs.
                _legSince = now;
                StartRun();
            }
            break;
        case Leg::OutOfRun:
            if (_view.screen == Screen::Kitchen) {
                _leg = Leg::Home;
                _legSince = now;
            } else {
                EndRun();
            }
            break;
        case Leg::Home:
            if (!home) {
                // Settling starts over whenever this check finds another screen in view, so time
                // spent away from home does not count.
                _legSince = now;
            } else if (now - _legSince >= SETTLE_SECONDS) {
                due = true;
                _leg = trips ? Leg::IntoGame : Leg::Leaving;
                _legSince = now;
            }
            break;
        }
    }
    _session->Frame();
    return due;
}

void Trips::Run(Report& report) {
    const char* what = _options.kind == Kind::Trips ? "trip" : "run";
    while (static_cast<int>(_censuses.size()) < _options.count) {
        if (Step()) {
            _censuses.push_back(TakeCensus(*_session));
            _lastDone = _view.time;
            const Census& census = _censuses.back();
            fmt::print(_out, "{:.1f} s: {} {}: {}\n", _view.time, what, _censuses.size(), census.Json());
            std::fflush(_out);
        } else if (_view.time - _lastDone > STUCK_SECONDS) {
            // _lastDone starts at 0, so the first census has the same 120 s, counted from the
            // start of the game's time.
            report.failure = fmt::format("no {} ended in {:.0f} s; the last screen: {}", what, STUCK_SECONDS,
                                         autoplay::NameOf(_view.screen));
            break;
        } else if (_session->QuitRequested()) {
            report.failure = "the game quit";
            break;
        }
    }
    std::string figures;
    const auto add = [&](std::size_t index) {
        if (index >= _censuses.size()) return;
        figures +=
            fmt::format(R"({}"{}":{})", figures.empty() ? "" : ",", index + 1, _censuses[index].Json());
    };
    add(0);
    add(9);
    // With exactly ten censuses the last is the tenth, already added, so its key is not repeated.
    // For 100 the keys are 1, 10 and 100.
    if (_censuses.size() > 10) add(_censuses.size() - 1);
    report.extra = fmt::format(R"("{}s":{},"censuses":{{{}}})", what, _censuses.size(), figures);
    std::string grew;
    // A loop that was cut short keeps its own failure. Ten censuses or fewer leave nothing to
    // compare with the tenth.
    if (!report.failure && _censuses.size() > 10 &&
        Grew(_censuses[9], _censuses.back(), _options.tolerancePercent, grew, ResidentSetCounts()))
        report.failure = fmt::format("from {} 10 to {} {}: {}", what, what, _censuses.size(), grew);
    report.frames = _session->Frames();
    report.gameSeconds = _session->GameSeconds();
    report.stateHash = _session->StateHash();
}

} // namespace playtest::trips
