/*
 * Keeps the last chosen screen mode across launches as a small YAML file. Read finds the file, has
 * it parsed and accepts the result only if each value passes its checks, so callers get a complete
 * RememberedScreen or none. Write produces the same four keys that Parse looks up, so a change to
 * the format has to be made in both.
 */
#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

#include <engine/content/yaml_reader.h>
#include <engine/core/log.h>
#include <engine/core/paths.h>
#include <engine/platform/screen_memory.h>

namespace engine::ScreenMemory {
namespace {

// Indexed by the value of FullScreenMode in both directions, so the order here must follow the
// enum's: "Windowed" at index 3 is FullScreenMode::Windowed.
constexpr std::array<std::string_view, 4> MODE_NAMES = {"ExclusiveFullScreen", "FullScreenWindow",
                                                        "MaximizedWindow", "Windowed"};

// A whole number within lowest..highest, both included; a null node counts as a missing value, so
// results of Find go in unchecked.
std::optional<long long> Whole(const ContentNode* node, long long lowest, long long highest) {
    if (!node || !node->IsPlainScalar()) return std::nullopt;
    try {
        std::size_t used = 0;
        const long long value = std::stoll(node->text, &used);
        // stoll stops at the first character it cannot use: "1280px" gives 1280 with 4 of 6
        // characters used, and is refused here.
        if (used != node->text.size() || value < lowest || value > highest) return std::nullopt;
        return value;
    } catch (...) {
        // stoll throws on text without a number and on one too large for long long.
        return std::nullopt;
    }
}

std::optional<RememberedScreen> Parse(const ContentNode& root) {
    if (!root.IsMap()) return std::nullopt;
    RememberedScreen screen;
    const ContentNode* mode = root.Find("mode");
    if (!mode || !mode->IsScalar()) return std::nullopt;
    std::size_t index = 0;
    while (index < MODE_NAMES.size() && MODE_NAMES[index] != mode->text)
        ++index;
    if (index == MODE_NAMES.size()) return std::nullopt;
    screen.mode = static_cast<FullScreenMode>(index);
    constexpr long long LARGEST_SIDE = 1 << 16;
    const auto width = Whole(root.Find("width"), 1, LARGEST_SIDE);
    const auto height = Whole(root.Find("height"), 1, LARGEST_SIDE);
    const ContentNode* rate = root.Find("refreshRate");
    if (!width || !height || !rate || !rate->IsList() || rate->items.size() != 2) return std::nullopt;
    // The upper limit makes the casts to uint32 below lossless. A zero denominator is let through,
    // as RefreshRate::Value gives 0 for it.
    const auto numerator = Whole(&rate->items[0], 0, UINT32_MAX);
    const auto denominator = Whole(&rate->items[1], 0, UINT32_MAX);
    if (!numerator || !denominator) return std::nullopt;
    screen.width = static_cast<int>(*width);
    screen.height = static_cast<int>(*height);
    screen.refreshRate = {static_cast<std::uint32_t>(*numerator), static_cast<std::uint32_t>(*denominator)};
    return screen;
}

} // namespace

std::filesystem::path File() {
    const std::filesystem::path folder = Paths::PersistentDataFolder();
    return folder.empty() ? folder : folder / "screen.yaml";
}

std::optional<RememberedScreen> Read() {
    const std::filesystem::path file = File();
    std::error_code error;
    // No file is the normal state before the first Write, so it passes without a warning.
    if (file.empty() || !std::filesystem::exists(file, error)) return std::nullopt;
    ContentErrors errors;
    const std::optional<ContentNode> root = ReadYamlFile(file, file.string(), errors);
    std::optional<RememberedScreen> screen = root ? Parse(*root) : std::nullopt;
    if (!screen)
        Log::Warning("The remembered screen mode in '" + file.string() +
                     "' is unreadable; using the default.");
    return screen;
}

void Write(const RememberedScreen& screen) {
    const std::filesystem::path file = File();
    if (file.empty()) return;
    // In the same folder as the target, so the rename below stays within one file system.
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::error_code error;
    // The error is not looked at here: without the folder the stream fails to open, and the check
    // after the flush reports it.
    std::filesystem::create_directories(file.parent_path(), error);
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "mode: " << MODE_NAMES[static_cast<std::size_t>(screen.mode)] << "\nwidth: " << screen.width
            << "\nheight: " << screen.height << "\nrefreshRate: [" << screen.refreshRate.numerator << ", "
            << screen.refreshRate.denominator << "]\n";
        // Pushes buffered text out now, so that a full disk shows in the stream's state before the
        // old file is replaced.
        out.flush();
        if (!out) {
            Log::Warning("The screen mode could not be written to '" + temporary.string() + "'.");
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    // Runs after the block above has closed the stream, since Windows refuses to rename a file
    // that is open this way.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // The message is built before the removal, which overwrites error.
        Log::Warning("The screen mode could not be kept in '" + file.string() + "': " + error.message());
        std::filesystem::remove(temporary, error);
    }
}

} // namespace engine::ScreenMemory
