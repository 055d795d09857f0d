#include <stdexcept>

#include <fmt/format.h>

#include <tools/playtest/autoplay/autoplay.h>
#include <tools/playtest/autoplay/bot.h>
#include <tools/playtest/autoplay/hands.h>
#include <tools/playtest/autoplay/world_view.h>

namespace playtest::autoplay {

namespace {

/// What the bot tells as it plays: runs starting and ending, rooms reached.
class Narrator {
public:
    explicit Narrator(std::FILE* out)
        : _out(out) {}

    /// Returns the runs started so far.
    int Follow(const View& view) {
        if (view.runInProgress && !_inRun) {
            ++_runs;
            fmt::print(_out, "{:.1f} s: run {} starts in biome {}\n", view.time, _runs, view.biomeIndex + 1);
            _room = 0;
        } else if (!view.runInProgress && _inRun) {
            fmt::print(_out, "{:.1f} s: run {} ends in room {}\n", view.time, _runs, _room + 1);
        }
        if (view.runInProgress && !view.changingRoom && view.roomIndex != _room) {
            _room = view.roomIndex;
            fmt::print(_out, "{:.1f} s: room {} of {}\n", view.time, _room + 1, view.roomsInBiome);
        }
        _inRun = view.runInProgress;
        return _runs;
    }

private:
    std::FILE* _out;
    bool _inRun = false;
    int _runs = 0;
    int _room = 0;
};

} // namespace

bool Reached(Goal goal, const View& view) {
    switch (goal) {
    case Goal::Room2:
        return view.runInProgress && !view.changingRoom && view.roomIndex >= 1;
    case Goal::Boss1:
        return view.bossKilled && view.biomeIndex == 0;
    }
    return false;
}

Autoplay::Autoplay(SessionOptions session, AutoplayOptions options, std::FILE* out)
    : _sessionOptions(session)
    , _options(std::move(options))
    , _out(out) {
    if (_options.device == Device::Touch)
        throw std::invalid_argument("the touch device is not driven yet: use keyboard or gamepad");
}

void Autoplay::Run(Report& report) {
    Session session(_sessionOptions);
    std::unique_ptr<Hands> hands = MakeHands(_options.device, session);
    Bot bot(session);
    Narrator narrator(_out);
    View view;
    const double limit = _options.maxMinutes * 60.0;
    double nextShot = 0.0;
    int shots = 0;
    bool reached = false;

    auto shoot = [&](const std::string& name) {
        if (_options.shots.empty()) return;
        std::string reason;
        const std::filesystem::path file = _options.shots / name;
        if (session.SavePicture(file, reason))
            fmt::print(_out, "picture {}\n", file.string());
        else
            fmt::print(_out, "no picture {}: {}\n", file.string(), reason);
    };

    while (!session.QuitRequested()) {
        Look(session, view);
        report.runs = narrator.Follow(view);
        if (Reached(_options.goal, view)) {
            reached = true;
            fmt::print(_out, "{:.1f} s: reached {}\n", view.time, NameOf(_options.goal));
            shoot("goal.png");
            break;
        }
        if (view.time >= limit) break;
        if (view.time >= nextShot) {
            shoot(fmt::format("shot-{:04}.png", ++shots));
            nextShot += _options.secondsBetweenShots;
        }
        hands->BeginFrame();
        bot.Step(view, *hands);
        session.Frame();
    }
    if (!reached)
        fmt::print(_out, "{:.1f} s: {} not reached; the last screen: {}\n", view.time, NameOf(_options.goal),
                   NameOf(view.screen));

    report.reached = reached;
    report.frames = session.Frames();
    report.gameSeconds = session.GameSeconds();
    report.stateHash = session.StateHash();
}

} // namespace playtest::autoplay
