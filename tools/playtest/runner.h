// Runs a parsed script against launches of the game, printing as it goes, and
// fills the closing report.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <tools/playtest/autoplay/fighter.h>
#include <tools/playtest/autoplay/hands.h>
#include <tools/playtest/autoplay/world_view.h>
#include <tools/playtest/report.h>
#include <tools/playtest/script.h>
#include <tools/playtest/session.h>

namespace playtest {

class Runner {
public:
    Runner(SessionOptions options, std::FILE* out);
    ~Runner();

    /// Runs every command in order; stops at `quit`. When the game quits by itself, the commands
    /// up to the next `relaunch` are skipped; without one the script stops there.
    void Run(const Script& script, Report& report);

private:
    void Execute(const Command& command, Report& report);
    void RunFor(double seconds);
    void RunWait(const Command& command, const Wait& wait, Report& report);
    void RunKey(const Command& command, const Key& key, Report& report);
    void RunMouse(const Mouse& mouse);
    void RunPad(const Command& command, const Pad& pad, Report& report);
    void RunFinger(const Finger& finger);
    void RunPress(const Command& command, const PressControl& press, Report& report);
    void RunPrint(const Print& print);
    void RunExpect(const Command& command, const Expect& expect, Report& report);
    void RunPlay(const Command& command, const Play& play, Report& report);
    void RunRemember(const Command& command, const Remember& remember, Report& report);
    void RelaunchGame(Report& report);
    /// The device's hands on the running launch, made at the first play with it.
    autoplay::Hands& HandsFor(autoplay::Device device);

    /// Whether the condition holds now; `detail` says what was seen.
    bool Holds(const Condition& condition, std::string& detail) const;
    void Fail(const Command& command, const std::string& what, Report& report);
    void Tally(Report& report) const;

    SessionOptions _options;
    std::FILE* _out;
    std::unique_ptr<Session> _session;
    double _finishedSeconds = 0.0; ///< Game seconds of the launches that ended.
    std::uint64_t _finishedFrames = 0;
    engine::Vector2 _mouse{0.f};
    bool _quit = false;

    // `play`: the bot's fight through the devices' hands, keyboard and gamepad, of this launch.
    std::array<std::unique_ptr<autoplay::Hands>, 2> _hands;
    autoplay::Fighter _fighter;
    autoplay::View _view;
    /// The values `remember` kept, by the number's name; kept across launches.
    std::map<std::string, double, std::less<>> _remembered;
};

} // namespace playtest
