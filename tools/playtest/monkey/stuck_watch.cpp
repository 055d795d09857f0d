/*
 * Samples the game on clocks kept in game seconds and turns a state that lasts too long into a
 * sentence describing it. Check drives the rest: LooksBlack judges a drawn picture, ResponseDigest
 * boils down what input can change to one number, and the screen's name is timed directly. Each
 * test stores the moment its present streak began, so a single differing sample starts that streak
 * over. Restart moves those moments to the new start, so time from before it counts toward
 * nothing.
 */
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include <engine/scene/scene.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/scene/world.h>
#include <engine/ui/events/event_system.h>
#include <tools/playtest/monkey/stuck_watch.h>
#include <tools/playtest/session.h>

namespace playtest::monkey {

namespace {

/// Game seconds between the pictures the black screen is looked for in.
constexpr double PICTURE_SECONDS = 2.0;
// Walking the scene twice a second is enough against a threshold of a minute; a change undone
// between two samples goes unseen.
constexpr double DIGEST_SECONDS = 0.5;

/// FNV-1a over what the digest adds.
class Digest {
public:
    void Add(std::string_view bytes) {
        // Unsigned, because a negative char would be sign-extended in the xor and disturb the
        // upper bits as well.
        for (const unsigned char byte : bytes) {
            _value ^= byte;
            _value *= 0x100000001b3ULL;
        }
    }
    void Add(std::int64_t number) {
        Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
    }
    std::uint64_t Value() const noexcept { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325ULL;
};

/// Which objects are active: what opening, closing and pressing anything changes.
void AddActivity(const engine::SceneObject& object, Digest& digest) {
    // An inactive object ends the walk, so hiding a panel takes its whole subtree out of the
    // digest.
    if (!object.ActiveSelf()) return;
    digest.Add(object.Name());
    // The count includes inactive children, so adding or removing a hidden one still registers.
    digest.Add(static_cast<std::int64_t>(object.ChildCount()));
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        AddActivity(object.Child(i), digest);
}

} // namespace

double UrgeSecondsOn(std::string_view screen) noexcept {
    if (screen == "settings") return SETTINGS_URGE_SECONDS;
    if (screen == "pause") return PAUSE_URGE_SECONDS;
    return URGE_SECONDS;
}

// Both samples fall due at once. The old digest stays, but _digestSince gives the new launch its
// full wait even if the first digest matches it.
void StuckWatch::Restart(double now) {
    _blackSince.reset();
    _nextPicture = now;
    _nextDigest = now;
    _digestSince = now;
    _screen.clear();
    _screenSince = now;
    _urge = false;
}

// The first pass finds the mean colour, the second counts the samples near it. A failed draw
// counts as not black and so ends a black streak in Check.
bool StuckWatch::LooksBlack(Session& session) {
    if (!session.Draw(_picture)) return false;
    // A grid of samples: nearly all of them (97 %) within a few steps of their mean, and the
    // mean dark.
    const int stepX = std::max(1, _picture.size.x / 64), stepY = std::max(1, _picture.size.y / 36);
    double sum[3] = {0, 0, 0};
    int samples = 0;
    // Starting half a step in centres the grid: 1280 by 720 gives steps of 20 and 64 by 36
    // samples, 2304 in all.
    for (int y = stepY / 2; y < _picture.size.y; y += stepY)
        for (int x = stepX / 2; x < _picture.size.x; x += stepX) {
            const auto pixel = _picture.At(x, y);
            for (int c = 0; c < 3; ++c)
                sum[c] += pixel[static_cast<std::size_t>(c)];
            ++samples;
        }
    if (samples == 0) return false;
    const double mean[3] = {sum[0] / samples, sum[1] / samples, sum[2] / samples};
    if (0.3 * mean[0] + 0.59 * mean[1] + 0.11 * mean[2] > 40.0) return false;
    int alike = 0;
    for (int y = stepY / 2; y < _picture.size.y; y += stepY)
        for (int x = stepX / 2; x < _picture.size.x; x += stepX) {
            const auto pixel = _picture.At(x, y);
            bool close = true;
            for (int c = 0; c < 3; ++c)
                close = close && std::abs(pixel[static_cast<std::size_t>(c)] - mean[c]) < 24.0;
            alike += close ? 1 : 0;
        }
    // Of 2304 samples 2234 must be alike, so 70 may stand out, as a small icon would.
    return alike >= samples * 97 / 100;
}

std::uint64_t StuckWatch::ResponseDigest(const Session& session, const autoplay::View& view) const {
    Digest digest;
    digest.Add(static_cast<std::int64_t>(session.SceneIndex()));
    digest.Add(static_cast<std::int64_t>(view.screen));
    engine::Scene& scene = engine::World::Current().Scenes().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        AddActivity(scene.Root(i), digest);
    if (const engine::EventSystem* events = engine::EventSystem::Current())
        if (const engine::SceneObject* selected = events->SelectedObject()) digest.Add(selected->Name());
    if (view.cook) {
        // Quarter units hide small jitter: 1.0 and 1.1 both give 4, 1.2 gives 5.
        digest.Add(static_cast<std::int64_t>(std::lround(view.cook->x * 4.f)));
        digest.Add(static_cast<std::int64_t>(std::lround(view.cook->y * 4.f)));
    }
    return digest.Value();
}

std::optional<std::string> StuckWatch::Check(Session& session, const autoplay::View& view,
                                             std::string_view screen, bool panel) {
    const double now = view.time;
    // The black screen: looked for every few seconds while no fade covers the game.
    if (now >= _nextPicture) {
        _nextPicture = now + PICTURE_SECONDS;
        // A fade resets the streak just as a bright picture does, so the black time has to be
        // unbroken.
        if (!view.covered && LooksBlack(session)) {
            if (!_blackSince) _blackSince = now;
        } else {
            _blackSince.reset();
        }
        if (_blackSince && now - *_blackSince >= BLACK_SCREEN_SECONDS)
            return fmt::format("a black screen for {:.0f} s on the {} screen", now - *_blackSince, screen);
    }
    // Dead input.
    if (now >= _nextDigest) {
        _nextDigest = now + DIGEST_SECONDS;
        const std::uint64_t digest = ResponseDigest(session, view);
        if (digest != _digest) {
            _digest = digest;
            _digestSince = now;
        } else if (now - _digestSince >= DEAD_INPUT_SECONDS) {
            return fmt::format("dead input: nothing changed for {:.0f} s on the {} screen",
                               now - _digestSince, screen);
        }
    }
    // A panel that stays.
    if (screen != _screen) {
        _screen = screen;
        _screenSince = now;
    }
    const double up = now - _screenSince;
    _urge = panel && up >= UrgeSecondsOn(screen);
    if (panel && up >= STUCK_PANEL_SECONDS)
        return fmt::format("the {} screen stayed open for {:.0f} s despite Escape, Back and its buttons",
                           screen, up);
    return std::nullopt;
}

} // namespace playtest::monkey
