// playtest: the real game, driven by a script, without a window or a sound device.
// See docs/playtest.md.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <stdlib.h>

#include <engine/core/log.h>
#include <engine/core/paths.h>
#include <tools/playtest/autoplay/autoplay.h>
#include <tools/playtest/census.h>
#include <tools/playtest/content_check.h>
#include <tools/playtest/monkey/monkey.h>
#include <tools/playtest/report.h>
#include <tools/playtest/runner.h>
#include <tools/playtest/script.h>
#include <tools/playtest/trips/trips.h>

namespace {

/// Counts the errors the game logs; every record still goes to standard error.
class ErrorCounter final : public engine::LogSink {
public:
    // Writes to standard error at every level, which keeps log lines out of standard output, where
    // the report's JSON goes.
    void Write(const engine::LogRecord& record) override {
        // Warnings are printed but not counted. main copies this total into the report once the
        // run is over.
        if (record.level == engine::LogLevel::Error) ++errors;
        const char* level = record.level == engine::LogLevel::Error     ? "error"
                            : record.level == engine::LogLevel::Warning ? "warning"
                                                                        : "info";
        // The joined context is a temporary string. It lives until the whole call has ended, so
        // the pointer from c_str() is still good while fprintf reads it.
        std::fprintf(stderr, "%s: %s%s\n", level, record.message.c_str(),
                     record.context.empty() ? "" : (" (" + record.context + ")").c_str());
    }
    int errors = 0;
};

/// The data folder of a run: the one asked for, or a fresh temporary one removed at the end.
class DataFolder {
public:
    // Points the engine at the folder as its last step, when the folder is sure to exist. main
    // therefore creates this object before it starts any mode.
    explicit DataFolder(const std::string& asked) {
        if (!asked.empty()) {
            _path = asked;
            std::filesystem::create_directories(_path);
        } else {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "simmerdeep-playtest-XXXXXX").string();
            // mkdtemp creates the folder and writes its real name over the X's in the buffer it is
            // given. That is why it gets the string's own writable characters, and why the pattern
            // is the finished path afterwards.
            if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder could be made");
            _path = pattern;
            _temporary = true;
        }
        engine::Paths::SetPersistentDataFolder(_path);
    }
    ~DataFolder() {
        // A folder the user asked for is kept with everything in it.
        if (!_temporary) return;
        // With an error code, remove_all reports a file it cannot delete there and does not throw.
        // An exception leaving a destructor would end the program before the report is printed.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the temporary folder when it is destroyed, while the other object still
    // stands for it.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    std::filesystem::path _path;
    bool _temporary = false;
};

bool ParseSize(const std::string& text, engine::Vector2Int& size) {
    int width = 0, height = 0;
    char x = 0, rest = 0;
    // The fourth conversion is there to catch trailing text. "1280x720" fills three values and
    // passes, "1280x720p" fills four and "1280x" only two, so both are refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X'))
        return false;
    // Both limits are allowed values. The caller's size is written only after this test, so a
    // refused text leaves it unchanged.
    if (width < 64 || height < 64 || width > 8192 || height > 8192) return false;
    size = {width, height};
    return true;
}

/// "LEFT,BOTTOM,RIGHT,TOP": the pixels a notch, rounded corners and system bars take at each edge.
bool ParseInsets(const std::string& text, engine::ScreenInsets& insets) {
    int left = 0, bottom = 0, right = 0, top = 0;
    char rest = 0;
    // Works as in ParseSize: "132,63,132,0" fills four values, and anything after the last number
    // fills a fifth and is refused. Whether the insets fit the screen is tested in main, which
    // knows its size.
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &left, &bottom, &right, &top, &rest) != 4) return false;
    if (left < 0 || bottom < 0 || right < 0 || top < 0) return false;
    insets = {.left = left, .bottom = bottom, .right = right, .top = top};
    return true;
}

/// "WxH,WxH,...": the screen modes the display offers, each at 60 Hz.
bool ParseModes(const std::string& text, std::vector<engine::Resolution>& modes) {
    std::size_t start = 0;
    // The comparison includes the end so that an empty last piece is seen. In "800x600," the start
    // reaches 8, the text's length, and the empty piece is refused. In "800x600,1280x720" the
    // second piece ends at 16, the start becomes 17 and the loop ends.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        engine::Vector2Int size{};
        // Modes read before a bad piece stay in the list, so a caller must not use it after false.
        if (!ParseSize(text.substr(start, comma - start), size)) return false;
        modes.push_back({size.x, size.y, {60, 1}});
        start = comma + 1;
    }
    return !modes.empty();
}

} // namespace

// Returns 2 when the checks below refuse the arguments or the script, before any game is started,
// 1 when the report is not OK, and 0 otherwise.
int main(int argc, char** argv) {
    CLI::App app{"Runs the real game without a window or a sound device, driven by a script.", "playtest"};
    app.footer(std::string("\nThe script language:\n\n") + std::string(playtest::ScriptLanguageHelp()));
    std::string scriptFile, dataDir, size = "1280x720", locale;
    std::uint64_t seed = 1;
    bool mobile = false, checkContent = false, testContent = false;
    app.add_option("script", scriptFile, "the script to run");
    app.add_option("--seed", seed, "the game's random seed")->default_val(1);
    app.add_option("--data-dir", dataDir, "the user's data folder (default: a fresh temporary folder)");
    app.add_option("--size", size, "the screen in pixels, WxH")->default_val("1280x720");
    app.add_flag("--mobile", mobile, "run as on a phone: touch controls, safe area");
    app.add_option("--locale", locale, "the language to show from the start: en, zh-Hans, ja, ko, ...");
    std::string safeArea;
    app.add_option("--safe-area", safeArea,
                   "with --mobile, the pixels a notch and the system bars take at the left, bottom, right "
                   "and top edge: L,B,R,T (e.g. 132,63,132,0)");
    std::string displayModes;
    app.add_option("--display-modes", displayModes,
                   "the screen modes the display offers for the settings' resolution list, each at 60 Hz: "
                   "WxH,WxH,... (by default it offers only the window's own size)");
    app.add_flag("--check-content", checkContent, "load every scene, template, asset and string table");
    app.add_flag("--test-content", testContent,
                 "with --check-content: the content is a test's own, not the campaign, and need not use "
                 "every hazard kind, spawner and mode (they are listed, not errors)");
    std::string device, goal;
    playtest::autoplay::AutoplayOptions autoplay;
    std::string shots;
    app.add_option("--autoplay", device, "let the bot play with this device: keyboard, gamepad or touch");
    app.add_option(
        "--until", goal,
        "the bot's goal: room-2 (a run reaches its second room), boss-1 "
        "(the first biome's boss is killed), first-sale (the shop pays for a dish), "
        "first-skill (a skill is bought) or ending (the ending after the last biome's boss is shown)");
    app.add_option("--max-minutes", autoplay.maxMinutes, "game minutes the bot may take")
        ->default_val(10.0)
        ->check(CLI::PositiveNumber);
    app.add_option("--shots", shots,
                   "a folder for the bot's pictures: every few game seconds and at the goal");
    double monkeyMinutes = 0.0;
    app.add_option("--monkey", monkeyMinutes,
                   "play this many game minutes by random input on every device (see docs/playtest.md)")
        ->check(CLI::PositiveNumber);
    int tripCount = 0, runCount = 0;
    double tolerance = 2.0;
    app.add_option("--trips", tripCount,
                   "go this many times from the main menu into the game and back, and "
                   "tell whether memory or live objects grew")
        ->check(CLI::PositiveNumber);
    app.add_option("--runs", runCount,
                   "start and end this many runs from the kitchen, and tell whether memory "
                   "or live objects grew")
        ->check(CLI::PositiveNumber);
    app.add_option("--tolerance", tolerance,
                   "with --trips or --runs: the growth allowed from the tenth to the last, in percent")
        ->default_val(2.0)
        ->check(CLI::NonNegativeNumber);
    // Returns from main by itself after --help or an argument that CLI11 refuses.
    CLI11_PARSE(app, argc, argv);

    playtest::SessionOptions options{.seed = seed, .mobile = mobile};
    options.locale = locale;
    if (!ParseSize(size, options.size)) {
        std::fprintf(stderr, "playtest: --size wants WIDTHxHEIGHT, each from 64 to 8192, not '%s'\n",
                     size.c_str());
        return 2;
    }
    if (!displayModes.empty() && !ParseModes(displayModes, options.displayModes)) {
        std::fprintf(stderr,
                     "playtest: --display-modes wants WIDTHxHEIGHT,WIDTHxHEIGHT,..., each from 64 to 8192, "
                     "not '%s'\n",
                     displayModes.c_str());
        return 2;
    }
    if (!safeArea.empty()) {
        const engine::Vector2Int screen = options.size;
        // The size must have been parsed by now. Opposite insets have to leave at least one pixel:
        // on a screen 1280 wide, 640 and 640 are refused, while 640 and 639 pass.
        if (!ParseInsets(safeArea, options.safeAreaInsets) ||
            options.safeAreaInsets.left + options.safeAreaInsets.right >= screen.x ||
            options.safeAreaInsets.bottom + options.safeAreaInsets.top >= screen.y) {
            std::fprintf(
                stderr,
                "playtest: --safe-area wants LEFT,BOTTOM,RIGHT,TOP pixels within the screen, not '%s'\n",
                safeArea.c_str());
            return 2;
        }
        if (!mobile) {
            std::fprintf(stderr, "playtest: --safe-area describes a phone's screen: give --mobile too\n");
            return 2;
        }
    }
    // A mode counts as asked for when its value has left the default. The checks on --monkey,
    // --trips and --runs let only positive numbers through, so 0 can stand for "not given".
    const bool autoplaying = !device.empty();
    const bool monkeying = monkeyMinutes > 0.0;
    const bool tripping = tripCount > 0 || runCount > 0;
    // Adds one for each mode asked for, so none and two are both refused; --trips with --runs
    // makes 2. The branches further down rely on exactly one being set.
    if ((scriptFile.empty() ? 0 : 1) + (checkContent ? 1 : 0) + (autoplaying ? 1 : 0) + (monkeying ? 1 : 0) +
            (tripCount > 0 ? 1 : 0) + (runCount > 0 ? 1 : 0) !=
        1) {
        std::fprintf(stderr,
                     "playtest: give a script, --check-content, --autoplay, --monkey, --trips or --runs (see "
                     "--help)\n");
        return 2;
    }
    if (autoplaying) {
        const std::optional<playtest::autoplay::Device> named = playtest::autoplay::DeviceNamed(device);
        const std::optional<playtest::autoplay::Goal> wanted = playtest::autoplay::GoalNamed(goal);
        if (!named) {
            std::fprintf(stderr, "playtest: --autoplay wants keyboard, gamepad or touch, not '%s'\n",
                         device.c_str());
            return 2;
        }
        if (!wanted) {
            std::fprintf(
                stderr,
                "playtest: --autoplay wants --until room-2, boss-1, first-sale, first-skill or ending\n");
            return 2;
        }
        if (mobile && *named != playtest::autoplay::Device::Touch) {
            std::fprintf(stderr,
                         "playtest: --autoplay by keyboard or gamepad plays the desktop game: leave out "
                         "--mobile\n");
            return 2;
        }
        autoplay.device = *named;
        autoplay.goal = *wanted;
        autoplay.shots = shots;
    } else if (!goal.empty() || !shots.empty() || app.count("--max-minutes") > 0) {
        // maxMinutes holds 10 whether or not the option was given, so only the option's count can
        // tell. The other two are empty unless given.
        std::fprintf(stderr, "playtest: --until, --max-minutes and --shots go with --autoplay\n");
        return 2;
    }

    playtest::Script script;
    if (!scriptFile.empty()) {
        std::ifstream in(scriptFile);
        if (!in) {
            std::fprintf(stderr, "playtest: cannot read the script '%s'\n", scriptFile.c_str());
            return 2;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The script is parsed before the game starts, and all its errors are printed before
        // leaving, so a mistyped command costs no launch.
        script = playtest::ParseScript(text);
        for (const playtest::ScriptError& error : script.errors)
            std::fprintf(stderr, "%s:%d: %s\n", scriptFile.c_str(), error.line, error.message.c_str());
        if (!script.errors.empty()) return 2;
    }

    // Declared before the sink that is given it, and so destroyed after it. Both stand outside the
    // try block, so errors logged while the game shuts down are counted as well.
    ErrorCounter counter;
    engine::ScopedLogSink sink(counter);
    playtest::Report report;
    const auto started = std::chrono::steady_clock::now();
    try {
        // Made first in the block and so destroyed last, also when an exception passes: the mode's
        // own objects are gone before a temporary folder is removed.
        DataFolder folder(dataDir);
        if (checkContent) {
            playtest::CheckContent(
                options, report, testContent ? playtest::ContentKind::Test : playtest::ContentKind::Campaign);
        } else if (autoplaying) {
            playtest::autoplay::Autoplay(options, autoplay, stdout).Run(report);
        } else if (monkeying) {
            playtest::monkey::Monkey(options, monkeyMinutes, stdout).Run(report);
        } else if (tripping) {
            // Just one of the two counts is above 0 here, so tripCount alone settles both the kind
            // and the count.
            const playtest::trips::TripsOptions trips{.kind = tripCount > 0 ? playtest::trips::Kind::Trips
                                                                            : playtest::trips::Kind::Runs,
                                                      .count = tripCount > 0 ? tripCount : runCount,
                                                      .tolerancePercent = tolerance};
            playtest::trips::Trips(options, trips, stdout).Run(report);
        } else {
            playtest::Runner runner(options, stdout);
            runner.Run(script, report);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        // Set in every mode, not only for scripts, so that the report shows that the run was cut
        // short. The goal is marked as missed only when the bot was playing.
        report.scriptOk = false;
        if (autoplaying) report.reached = false;
    }
    // Filled in after the try block, so a run that threw still gets its time, error count and
    // memory peak and still prints a report. The time includes the shutdown and the removal of a
    // temporary folder.
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    report.errors = counter.errors;
    report.peakResidentBytes = playtest::PeakResidentBytes();
    std::fputs((report.Json() + "\n").c_str(), stdout);
    return report.Ok() ? 0 : 1;
}
