/*
 * Runs the game offscreen one frame at a time and lets a caller inject input, look up objects,
 * read numbers and take pictures. The constructor sets up the application, platform description,
 * random seed and sound mix, then boots the game and starts its first scene. Frame and LongFrame
 * move the game on; both count the frame and then mix its sound, which feeds the loudness in
 * Numbers. Lookups walk the active scene afresh at each call. StateHash folds the frame count, the
 * scene tree and Numbers into one value for comparing runs.
 */
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include <stb_image_write.h>

#include <engine/audio/audio_system.h>
#include <engine/core/log.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/input/input_system.h>
#include <engine/platform/application.h>
#include <engine/platform/platform_description.h>
#include <engine/platform/screen.h>
#include <engine/render/camera.h>
#include <engine/render/render_system.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/text/localization.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/rect_utility.h>
#include <game/flow/game_boot.h>
#include <tools/playtest/game_numbers.h>
#include <tools/playtest/session.h>

namespace playtest {

namespace {

/// FNV-1a, 64 bits: the same bytes give the same digest on every machine.
class Digest {
public:
    void Add(std::string_view bytes) {
        for (unsigned char byte : bytes) {
            _value ^= byte;
            _value *= 0x100000001b3ULL;
        }
    }
    void Add(std::int64_t number) {
        unsigned char bytes[sizeof number];
        std::memcpy(bytes, &number, sizeof number);
        Add(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
    }
    /// Positions are digested to a thousandth, so that the last bits of a float cannot differ
    /// between two machines' runs of the same game.
    void Add(double value) {
        // llround rounds to the nearest integer: 1.25 is digested as 1250, 0.0004 as 0 and 0.0006
        // as 1. Infinities and NaN are replaced by 0, since llround gives no usable result for
        // them.
        Add(std::isfinite(value) ? static_cast<std::int64_t>(std::llround(value * 1000.0)) : std::int64_t{0});
    }
    std::uint64_t Value() const noexcept { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325ULL;
};

void DigestObject(const engine::SceneObject& object, Digest& digest) {
    digest.Add(object.Name());
    // The braces pick the integer overload; a plain int would be ambiguous between the
    // std::int64_t and double versions of Add.
    digest.Add(std::int64_t{object.ActiveSelf() ? 1 : 0});
    const engine::Vector3 position = object.Transform().Position();
    digest.Add(static_cast<double>(position.x));
    digest.Add(static_cast<double>(position.y));
    digest.Add(static_cast<double>(position.z));
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        DigestObject(object.Child(i), digest);
}

// Searches depth first, the object before its children, so a match deep under the first child wins
// over one directly under the second.
engine::SceneObject* FindByName(engine::SceneObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (engine::SceneObject* found = FindByName(object.Child(i), name)) return found;
    }
    return nullptr;
}

/// The container a canvas moves its children into to keep them in the screen's safe area.
constexpr std::string_view SAFE_AREA_CONTAINER = "Safe Area";

/// Each name of the path is a child's, or "Name#N": the N-th (from 0) live child of that name,
/// for the copies that a pool makes of one template.
engine::SceneObject* FindPath(engine::SceneObject& from, std::string_view path) {
    engine::SceneObject* current = &from;
    while (current && !path.empty()) {
        const std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // Kept before the name is cut off, since a search through the safe-area container has to
        // resolve this same name again, with its #N.
        const std::string_view remaining = path;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        std::size_t wanted = 0;
        // For "Card#2" wanted is 2, and the loop below counts it down past two live cards and
        // takes the third. A name without # takes the first. Anything but digits after the last #,
        // or nothing at all, makes the whole path fail.
        if (const std::size_t hash = name.rfind('#'); hash != std::string_view::npos) {
            const std::string_view digits = name.substr(hash + 1);
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), wanted);
            if (error != std::errc() || end != digits.data() + digits.size()) return nullptr;
            name = name.substr(0, hash);
        }
        engine::SceneObject* next = nullptr;
        for (std::size_t i = 0; i < current->ChildCount() && !next; ++i) {
            engine::SceneObject& child = current->Child(i);
            // An object waiting to be destroyed is neither returned nor counted, so an old copy
            // cannot take the place of a live one.
            if (child.Name() != name || child.IsDestroyRequested()) continue;
            if (wanted == 0)
                next = &child;
            else
                --wanted;
        }
        // A canvas keeps its content in a safe-area container that it makes as the game runs;
        // paths name the content as authored, so the container is looked through.
        if (!next && name != SAFE_AREA_CONTAINER) {
            // If Canvas has no direct child Menu, "Menu/Play" is resolved again from the start
            // below its container. A direct child wins over one in the container, and #N is
            // counted afresh inside it, without the direct children passed over so far.
            if (engine::SceneObject* container = current->FindChild(SAFE_AREA_CONTAINER)) {
                return FindPath(*container, remaining);
            }
        }
        current = next;
    }
    return current;
}

} // namespace

// The application is made first, as the world that Boot and StartFirstScene work on belongs to it.
// The seed is set before both, so that any draws they make from engine::Random follow from the
// options.
Session::Session(const SessionOptions& options)
    : _size(options.size) {
    _application = std::make_unique<engine::Application>(
        engine::ApplicationOptions{.display = {.title = "Simmerdeep playtest",
                                               .size = options.size,
                                               .visible = false,
                                               .offscreen = true,
                                               .rememberScreen = true,
                                               .offscreenModes = options.displayModes}});
    engine::PlatformDescription description;
    description.isMobile = options.mobile;
    description.safeAreaInsets = options.safeAreaInsets;
    description.screenSize = options.size;
    engine::Platform::Describe(description);
    engine::Random::Seed(options.seed);
    // The mix goes to memory, a frame at a time, so that scripts can hear how loud the game is.
    try {
        engine::AudioSystem& audio = engine::AudioSystem::Current();
        engine::AudioOutput output;
        output.kind = engine::AudioOutput::Kind::Loopback;
        audio.Open(output);
        // Two floats, left and right, for each sample frame: at 48000 Hz, 48000 / 60 gives 800
        // frames and 1600 floats. If Open throws, this line is not reached and _mix stays empty,
        // which ListenToFrame and Numbers take to mean no sound.
        _mix.resize(2 * static_cast<std::size_t>(std::lround(audio.SampleRate() * FRAME_SECONDS)));
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The playtest mixes no sound: ") + error.what());
    }
    // Drawing costs more than the whole game: it happens only for a picture.
    engine::RenderSystem::Current().SetDrawingEnabled(false);

    _contentErrors = game::flow::Boot(_application->World()).Count();
    CountSales();
    game::flow::StartFirstScene(_application->World());
    if (!options.locale.empty() && !SelectLocale(options.locale))
        engine::Log::Error("The game offers no language '" + options.locale + "'.");
}

bool Session::SelectLocale(std::string_view code) {
    return engine::Localization::Current().SelectLocale(code);
}

// Defined here, where engine::Application is a complete type; the header only declares it, and
// std::unique_ptr needs the full type to delete it.
Session::~Session() = default;

void Session::Frame() {
    _application->RunFrame(FRAME_SECONDS, /*present*/ false);
    ++_frames;
    ListenToFrame();
}

void Session::LongFrame(double seconds) {
    _application->RunFrame(seconds, /*present*/ false);
    ++_frames;
    // The frame count already stands for 1/60 s, so only the excess is added: LongFrame(0.5) adds
    // about 0.4833 and GameSeconds moves by 0.5. A frame shorter than 1/60 s adds nothing and
    // still counts as a full one.
    _stalledSeconds += std::max(0.0, seconds - FRAME_SECONDS);
    ListenToFrame();
}

engine::Vector2Int Session::WindowSize() const {
    return _application->Display().WindowSize();
}

void Session::ResizeWindow(engine::Vector2Int size) {
    engine::Display& display = _application->Display();
    if (display.Mode() != engine::FullScreenMode::Windowed) return;
    display.ResizeWindow(size);
}

bool Session::Draw(engine::Picture& picture) {
    engine::RenderSystem& render = engine::RenderSystem::Current();
    return render.DrawNow() && render.ReadPicture(picture) && !picture.rgba.empty();
}

void Session::ListenToFrame() {
    if (_mix.empty()) return;
    engine::AudioSystem::Current().Render(_mix);
    double energy = 0.0;
    for (const float sample : _mix)
        energy += static_cast<double>(sample) * static_cast<double>(sample);
    // A ring of 15 slots: the sixteenth frame, with _listened at 15, lands in slot 0 over the
    // oldest. _listened itself keeps growing, so Numbers can tell how many slots are filled.
    _energy[_listened % LISTENED_FRAMES] = energy;
    ++_listened;
}

void Session::Inject(engine::DeviceEvent event) {
    _application->Input().Inject(std::move(event));
}

engine::SceneObject* Session::Find(std::string_view nameOrPath) const {
    engine::Scene& scene = _application->World().Scenes().ActiveScene();
    const std::size_t slash = nameOrPath.find('/');
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        engine::SceneObject& root = scene.Root(i);
        if (slash != std::string_view::npos) {
            // The first name is compared as it stands, so #N and the safe-area container work only
            // below the root. If the rest of the path fails under one root, later roots of the
            // same name are tried.
            if (root.Name() == nameOrPath.substr(0, slash)) {
                if (engine::SceneObject* found = FindPath(root, nameOrPath.substr(slash + 1))) return found;
            }
        } else if (engine::SceneObject* found = FindByName(root, nameOrPath)) {
            return found;
        }
    }
    return nullptr;
}

std::optional<std::string> Session::TextOf(const engine::SceneObject& object) const {
    const engine::Text* text = object.GetComponentInChildren<engine::Text>(engine::Include::Inactive);
    if (!text) return std::nullopt;
    return text->ShownText();
}

std::optional<engine::Vector2> Session::ScreenPointOf(const engine::SceneObject& object) const {
    // An interface object is where its canvas puts it; anything else is where the camera sees it.
    if (std::optional<engine::Rect> rect = engine::RectUtility::ScreenRectOf(object)) return rect->Center();
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const engine::Vector3 position = object.Transform().Position();
    return camera->WorldToScreenPoint(engine::Vector2(position.x, position.y));
}

std::vector<Number> Session::Numbers() const {
    std::vector<Number> numbers{
        {"time.game", GameSeconds()},
        {"time.scale", static_cast<double>(engine::Time::Scale())},
        {"frames", static_cast<double>(_frames)},
        {"scene.index", static_cast<double>(SceneIndex())},
    };
    const engine::Resolution screen = engine::Screen::CurrentResolution();
    numbers.push_back({"screen.width", static_cast<double>(screen.width)});
    numbers.push_back({"screen.height", static_cast<double>(screen.height)});
    numbers.push_back({"screen.mode", static_cast<double>(engine::Screen::Mode())});
    if (!_mix.empty()) {
        const std::size_t frames = std::min<std::uint64_t>(_listened, LISTENED_FRAMES);
        double energy = 0.0;
        for (std::size_t i = 0; i < frames; ++i)
            energy += _energy[i];
        const double samples = static_cast<double>(frames * _mix.size());
        // Root mean square over both channels: three frames of 1600 samples divide the summed
        // squares by 4800, and a steady level of 0.5 gives 0.5. With no frame mixed yet the result
        // is 0, not a division by zero.
        numbers.push_back({"audio.loudness", samples > 0.0 ? std::sqrt(energy / samples) : 0.0});
    }
    for (Number& number : GameNumbers(*this))
        numbers.push_back(std::move(number));
    return numbers;
}

std::optional<double> Session::NumberNamed(std::string_view name) const {
    for (const Number& number : Numbers()) {
        if (number.name == name) return number.value;
    }
    return std::nullopt;
}

bool Session::SavePicture(const std::filesystem::path& file, std::string& reason) {
    engine::Picture picture;
    if (!Draw(picture)) {
        reason = "the game could not be drawn";
        return false;
    }
    if (file.has_parent_path()) {
        // A folder that cannot be made is not reported here: the write below then fails and gives
        // the reason.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    if (!stbi_write_png(file.c_str(), picture.size.x, picture.size.y, 4, picture.rgba.data(),
                        picture.size.x * 4)) {
        reason = "the file could not be written";
        return false;
    }
    return true;
}

// The frame count goes in first, so two sessions can be compared only after the same number of
// frames. Values are added in sequence, which makes the order of roots, children and numbers part
// of the result.
std::uint64_t Session::StateHash() const {
    Digest digest;
    digest.Add(static_cast<std::int64_t>(_frames));
    engine::Scene& scene = _application->World().Scenes().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        DigestObject(scene.Root(i), digest);
    for (const Number& number : Numbers()) {
        // What the mix sounds like is the sound library's arithmetic, not the game's state.
        if (number.name.starts_with("audio.")) continue;
        digest.Add(number.name);
        digest.Add(number.value);
    }
    return digest.Value();
}

int Session::SceneIndex() const {
    return static_cast<int>(_application->World().Scenes().ActiveScene().Index());
}

int Session::SceneCount() const {
    return static_cast<int>(_application->World().Scenes().SceneCount());
}

std::string Session::SceneName(int index) const {
    return _application->World().Scenes().SceneName(index);
}

void Session::LoadScene(int index) {
    _application->World().Scenes().LoadScene(index);
}

bool Session::QuitRequested() const {
    return _application->QuitRequested();
}

} // namespace playtest
