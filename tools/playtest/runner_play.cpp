// The runner's borrowed hands: `play` lends the script's frames to the autoplay
// bot's fight, through the same device hands the bot plays with, and `remember`
// keeps a number for later conditions.
#include <fmt/format.h>

#include <tools/playtest/runner.h>

namespace playtest {

void Runner::RunPlay(const Command& command, const Play& play, Report& report) {
    autoplay::Hands& hands = HandsFor(play.device);
    const double end = _session->GameSeconds() + (play.until ? play.timeout : play.seconds);
    std::string detail;
    auto done = [&] { return play.until && Holds(*play.until, detail); };
    while (!done() && !_session->QuitRequested() && _session->GameSeconds() < end - 1e-9) {
        hands.BeginFrame();
        autoplay::Look(*_session, _view);
        if (_view.screen == autoplay::Screen::Run) {
            _fighter.Step(_view, hands);
        } else {
            // Outside a run the device rests: the script's own commands take the menus.
            _fighter.Stop(hands);
        }
        _session->Frame();
    }
    if (play.until && !Holds(*play.until, detail))
        Fail(command, fmt::format("timed out after {} s ({})", play.timeout, detail), report);
    // The device lets go; the release reaches the game with the next frame.
    hands.BeginFrame();
    _fighter.Stop(hands);
}

void Runner::RunRemember(const Command& command, const Remember& remember, Report& report) {
    const std::optional<double> value = _session->NumberNamed(remember.number);
    if (!value) {
        Fail(command, "there is no number " + remember.number, report);
        return;
    }
    _remembered.insert_or_assign(remember.number, *value);
    fmt::print(_out, "{} = {} (remembered)\n", remember.number, *value);
}

autoplay::Hands& Runner::HandsFor(autoplay::Device device) {
    std::unique_ptr<autoplay::Hands>& hands = _hands[device == autoplay::Device::Gamepad ? 1 : 0];
    if (!hands) hands = autoplay::MakeHands(device, *_session);
    return *hands;
}

} // namespace playtest
