// One launch of the real game, driven: an offscreen surface, no sound device,
// 60 frames to the game second as fast as the machine goes, and drawing only
// when a picture is taken. Input arrives only as injected device events.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/input/device_event.h>
#include <engine/platform/platform_description.h>
#include <engine/platform/screen_mode.h>

namespace engine {
class Application;
class SceneObject;
struct Picture;
} // namespace engine

namespace playtest {

struct SessionOptions {
    std::uint64_t seed = 1;
    engine::Vector2Int size{1280, 720};
    bool mobile = false;
    /// With mobile: what the safe area leaves out at each edge.
    engine::ScreenInsets safeAreaInsets{};
    /// The language to show from the start; empty for the game's own choice.
    std::string locale{};
    /// The screen modes the display offers besides where the window is (none by default).
    std::vector<engine::Resolution> displayModes{};
};

/// A named number of the game's state, for `print numbers` and `expect number`.
struct Number {
    std::string name;
    double value = 0.0;
};

class Session {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    /// Starts the game on the data folder that is set (engine::Paths). Throws when the
    /// platform cannot give it a surface.
    explicit Session(const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Content errors found while the game started.
    std::size_t ContentErrorCount() const noexcept { return _contentErrors; }

    /// Runs one frame of 1/60 s.
    void Frame();
    /// Runs one frame that took this long, as after a stall of the machine (the world clamps the
    /// game time it gives a frame). Its time counts in GameSeconds as it took.
    void LongFrame(double seconds);
    std::uint64_t Frames() const noexcept { return _frames; }
    double GameSeconds() const noexcept {
        return static_cast<double>(_frames) * FRAME_SECONDS + _stalledSeconds;
    }

    void Inject(engine::DeviceEvent event);

    /// The first object of this name, or at this path of names ("Canvas/Menu/Play"), in the
    /// loaded scene; nullptr when there is none.
    engine::SceneObject* Find(std::string_view nameOrPath) const;
    /// What an object shows as text, when it has a text to show.
    std::optional<std::string> TextOf(const engine::SceneObject& object) const;
    /// The middle of an object on screen (pixels, origin bottom left), when it has one.
    std::optional<engine::Vector2> ScreenPointOf(const engine::SceneObject& object) const;

    std::vector<Number> Numbers() const;
    std::optional<double> NumberNamed(std::string_view name) const;

    /// Draws the current frame and writes it as a PNG. False, with a reason, on failure.
    bool SavePicture(const std::filesystem::path& file, std::string& reason);

    /// A digest of the game's state: its objects, their activity and positions, and its numbers.
    std::uint64_t StateHash() const;

    /// The index of the loaded scene (0 the menu, 1 the game).
    int SceneIndex() const;
    /// The scenes the game registered, by index.
    int SceneCount() const;
    std::string SceneName(int index) const;
    /// Replaces the loaded scene with this one at the end of the next frame.
    void LoadScene(int index);

    /// Selects a language the game offers, as its language menu does; false when it offers none
    /// of that code.
    bool SelectLocale(std::string_view code);

    /// True once the game asked to quit.
    bool QuitRequested() const;

    engine::Vector2Int ScreenSize() const noexcept { return _size; }
    /// The window's size now: the launch size until the window is resized.
    engine::Vector2Int WindowSize() const;
    /// The window is resized to this size, as a player drags a windowed game's border: the window
    /// system's size event reaches the game through the event pump. Nothing for a game in full
    /// screen, whose window the player cannot drag.
    void ResizeWindow(engine::Vector2Int size);
    /// Draws the current frame into `picture`; false when it could not be drawn.
    bool Draw(engine::Picture& picture);

private:
    /// Mixes this frame's sound into memory and keeps its loudness.
    void ListenToFrame();

    /// Frames of sound whose loudness `audio.loudness` tells: a quarter of a second.
    static constexpr std::size_t LISTENED_FRAMES = 15;

    std::unique_ptr<engine::Application> _application;
    engine::Vector2Int _size;
    /// The mix of one frame, interleaved stereo; empty when no sound could be mixed.
    std::vector<float> _mix;
    /// The sums of the squared samples of the last frames, and how many frames were mixed.
    std::array<double, LISTENED_FRAMES> _energy{};
    std::uint64_t _listened = 0;
    std::uint64_t _frames = 0;
    /// The real time of the long frames beyond a frame's own.
    double _stalledSeconds = 0.0;
    std::size_t _contentErrors = 0;
};

} // namespace playtest
