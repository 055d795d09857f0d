/*
 * Runs the play loop of a random tester: each turn looks at the game, books the time since the
 * last look to the screen now up, checks for a fault, sends input and advances one frame. Run ends
 * when the game time is used up or the watch finds a fault, then fills the report from totals kept
 * across relaunches. Launch replaces the session and its hands as a pair, while the dice, screen
 * times and counters carry on. Each random choice moves the dice on, so adding or reordering a
 * draw changes the rest of the session for a seed.
 */
#include <array>
#include <utility>

#include <fmt/format.h>

#include <tools/playtest/monkey/monkey.h>
#include <tools/playtest/monkey/monkey_hands.h>

namespace playtest::monkey {

namespace {

using autoplay::Screen;

constexpr const char* MENU_SETTINGS = "Menu/Canvas/Settings/Screen";
constexpr const char* PAUSE_SETTINGS = "Pause/Panel/Settings/Screen";
constexpr const char* TASK_POPUP = "Tasks/Popup/Popup/Window";

constexpr std::array<std::string_view, 8> RUN_LABELS{"run, biome 1", "run, biome 2", "run, biome 3",
                                                     "run, biome 4", "run, biome 5", "run, biome 6",
                                                     "run, biome 7", "run, biome 8"};

bool IsActive(const Session& session, const char* path) {
    const engine::SceneObject* object = session.Find(path);
    return object && object->ActiveInHierarchy();
}

} // namespace

// The seed is read from _options because the parameter has been moved from, so _options must stay
// declared before _dice.
Monkey::Monkey(SessionOptions session, double minutes, std::FILE* out)
    : _options(std::move(session))
    , _minutes(minutes)
    , _out(out)
    , _dice(_options.seed) {
    Launch();
}

// Defined here, where MonkeyHands is a complete type, as the unique_ptr needs to delete it.
Monkey::~Monkey() = default;

void Monkey::Launch() {
    // The totals are taken before the old pair goes, and the hands go before the session they were
    // built on.
    if (_session) {
        _finishedSeconds += _session->GameSeconds();
        _finishedFrames += _session->Frames();
        _finishedEvents += _hands->EventsSent();
        _hands.reset();
        _session.reset();
        fmt::print(_out, "{:.1f} s: the game quit by itself; relaunched\n", _finishedSeconds);
    }
    _session = std::make_unique<Session>(_options);
    _hands = std::make_unique<MonkeyHands>(*_session, _dice, _options.mobile);
    _watch.Restart(0.0);
    // Due times are on the new session's clock, so each launch draws them afresh.
    _nextResize = _dice.Between(30.0, 150.0);
    _nextLongFrame = _dice.Between(10.0, 90.0);
    _nextMenuTrip = _dice.Between(120.0, 480.0);
    ++_launches;
}

std::string_view Monkey::Label() const {
    switch (_view.screen) {
    case Screen::MainMenu:
        if (IsActive(*_session, MENU_SETTINGS)) return "settings";
        break;
    case Screen::Paused:
        if (IsActive(*_session, PAUSE_SETTINGS)) return "settings";
        break;
    // The first match wins: a task popup over an open book counts as the task.
    case Screen::Kitchen:
        if (IsActive(*_session, TASK_POPUP)) return "task";
        if (!_view.tutorialClose.empty()) return "lesson";
        if (_view.kitchen.bookOpen) return "book";
        if (_view.kitchen.shop && _view.kitchen.shop->offered) return "shop";
        break;
    case Screen::Run:
        if (!_view.tutorialClose.empty()) return "lesson";
        // The index counts from 0: 2 gives "run, biome 3", and a 9 is clamped to "run, biome 8".
        return RUN_LABELS[static_cast<std::size_t>(std::clamp(_view.biomeIndex, 0, 7))];
    default:
        break;
    }
    return autoplay::NameOf(_view.screen);
}

// Works on the text from Label, so a new label counts as a panel unless it is listed here.
bool Monkey::IsPanel(std::string_view label) {
    return label != "main menu" && label != "kitchen" && label != "shop" && !label.starts_with("run");
}

bool Monkey::Now() {
    const double now = _session->GameSeconds();
    if (now >= _nextResize) {
        // Counted from now, so a long frame that jumps far past the due time still brings one
        // resize, not several.
        _nextResize = now + _dice.Between(30.0, 150.0);
        // Within the launch size: the drawing surface keeps it, so a larger window shows blank rows.
        const engine::Vector2Int full = _session->ScreenSize();
        const double scale = _dice.Chance(0.3) ? 1.0 : _dice.Between(0.5, 1.0);
        // A fifth of the time the width gets its own scale, which changes the window's shape: 1920
        // by 1080 with 0.8 and 0.5 becomes 1536 by 540.
        const engine::Vector2Int size{
            std::max(64, static_cast<int>(full.x * (_dice.Chance(0.2) ? _dice.Between(0.4, 1.0) : scale))),
            std::max(64, static_cast<int>(full.y * scale))};
        _session->ResizeWindow(size);
        ++_resizes;
    }
    if (now >= _nextMenuTrip) {
        _nextMenuTrip = now + _dice.Between(120.0, 480.0);
        _hands->GoToMainMenu();
        ++_menuTrips;
    }
    if (now >= _nextLongFrame) {
        _nextLongFrame = now + _dice.Between(10.0, 90.0);
        ++_longFrames;
        return true;
    }
    return false;
}

void Monkey::Run(Report& report) {
    std::optional<std::string> fault;
    double last = 0.0;
    while (Elapsed() < _minutes * 60.0) {
        autoplay::Look(*_session, _view);
        const std::string_view label = Label();
        if (label != _label) _label = label;
        const double now = _session->GameSeconds();
        const auto [entry, added] = _screens.try_emplace(_label, 0.0);
        entry->second += now - last;
        last = now;
        if ((fault = _watch.Check(*_session, _view, _label, IsPanel(_label)))) break;
        // Decided before the hands act but played after, so this turn's input lands in the long
        // frame.
        const bool longFrame = Now();
        _hands->Act(_view, _watch.Urged());
        if (longFrame) {
            _session->LongFrame(_dice.Between(0.25, 5.0));
        } else {
            _session->Frame();
        }
        if (_session->QuitRequested()) {
            Launch();
            // The new session's clock starts over; with the old value the next difference would be
            // negative.
            last = 0.0;
        }
    }
    if (fault) {
        fmt::print(_out, "{:.1f} s: {}\n", Elapsed(), *fault);
        report.failure = *fault;
    }
    std::string screens;
    for (const auto& [name, seconds] : _screens)
        screens += fmt::format(R"({}"{}":{:.1f})", screens.empty() ? "" : ",", name, seconds);
    report.extra =
        fmt::format(R"("screens":{{{}}},"input_events":{},"resizes":{},"long_frames":{},"menu_trips":{})",
                    screens, _finishedEvents + _hands->EventsSent(), _resizes, _longFrames, _menuTrips);
    report.launches = _launches;
    report.frames = _finishedFrames + _session->Frames();
    report.gameSeconds = Elapsed();
    report.stateHash = _session->StateHash();
}

} // namespace playtest::monkey
