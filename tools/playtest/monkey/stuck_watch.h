// Watches a monkey's game for the states a player cannot get out of: a black screen, input that
// changes nothing, and a panel that cannot be closed. Each has a threshold in game seconds that
// the normal game never reaches (docs/playtest.md says them).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <engine/render/render_system.h>
#include <tools/playtest/autoplay/world_view.h>

namespace playtest {
class Session;
}

namespace playtest::monkey {

/// A picture nearly all one dark colour, outside a fade, for this long.
inline constexpr double BLACK_SCREEN_SECONDS = 6.0;
/// Input all along, and nothing it could change changed (the screen, its objects' activity, the
/// interface's selection, the cook's place), for this long.
inline constexpr double DEAD_INPUT_SECONDS = 60.0;
/// A screen other than a run, the kitchen or the main menu (a panel, a pause, a confirmation, the
/// intro, the end of a run) stays up for this long although the monkey presses its ways out.
inline constexpr double STUCK_PANEL_SECONDS = 240.0;
/// After this long on such a screen the monkey is urged to press its ways out.
inline constexpr double URGE_SECONDS = 20.0;
/// Sooner on the pause menu and the settings: a player leaves them quickly for the game.
inline constexpr double PAUSE_URGE_SECONDS = 4.0;
inline constexpr double SETTINGS_URGE_SECONDS = 5.0;

/// How long the monkey stays on a screen it means to leave before it is urged to.
double UrgeSecondsOn(std::string_view screen) noexcept;

class StuckWatch {
public:
    /// Once a frame, after the view is read. Returns the fault, once one is found.
    /// `screen` names what is up; `panel` says it is a screen the player means to leave again.
    std::optional<std::string> Check(Session& session, const autoplay::View& view, std::string_view screen,
                                     bool panel);
    /// The screen has been up long enough that the monkey should try its ways out.
    bool Urged() const noexcept { return _urge; }
    /// The game started again (after its own quit): the watch begins afresh.
    void Restart(double now);

private:
    bool LooksBlack(Session& session);
    std::uint64_t ResponseDigest(const Session& session, const autoplay::View& view) const;

    engine::Picture _picture;
    double _nextPicture = 0.0;
    std::optional<double> _blackSince;
    double _nextDigest = 0.0;
    std::uint64_t _digest = 0;
    double _digestSince = 0.0;
    std::string _screen;
    double _screenSince = 0.0;
    bool _urge = false;
};

} // namespace playtest::monkey
