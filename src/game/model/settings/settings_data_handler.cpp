/*
 * Loads and saves the player's settings as plain JSON text, and works out the default frame rate
 * from the display. The display facts sit in static state apart from the handler, so they can be
 * set before one exists; each Init reads them to build a new settings object. Load begins with
 * Init and reads the file over the result. Failures to read or write are logged and do not leave
 * Load or Save as exceptions.
 */
#include <system_error>

#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/core/numeric.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <foundation/persistence/atomic_file.h>
#include <game/model/settings/settings_data_handler.h>

namespace game::model {
namespace {

engine::Static<engine::Ref<SettingsDataHandler>>& CurrentHandler() {
    static engine::Static<engine::Ref<SettingsDataHandler>> handler;
    return handler;
}

engine::Static<DisplayFacts>& DisplayState() {
    static engine::Static<DisplayFacts> display;
    return display;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

std::int32_t DefaultTargetFrameRate(const DisplayFacts& display) {
    // A zero denominator has to be ruled out before the division below.
    if (display.isMobile || display.refreshRateDenominator == 0)
        return SettingsData::FALLBACK_TARGET_FRAME_RATE;
    const double hertz = static_cast<double>(display.refreshRateNumerator) /
                         static_cast<double>(display.refreshRateDenominator);
    // 60000 / 1001 is about 59.94 and gives 60; 60.5 also gives 60, the even neighbour. The cast
    // saturates because an unsigned numerator over 1 can exceed the signed range. A numerator of 0
    // rounds to 0 and ends in the fallback.
    const std::int32_t rounded = engine::SaturatingCast<std::int32_t>(engine::RoundHalfEven(hertz));
    return rounded >= 1 ? rounded : SettingsData::FALLBACK_TARGET_FRAME_RATE;
}

// _backup is not among the described fields, so it stays false, while an authored _fileName can
// replace the name given here.
SettingsDataHandler::SettingsDataHandler() {
    _fileName = "settings.json";
    _backup = false;
}

void SettingsDataHandler::Describe(engine::Schema<SettingsDataHandler>& schema) {
    schema.Field("_fileName", &SettingsDataHandler::_fileName);
    schema.Field("_audioMixer", &SettingsDataHandler::_audioMixer);
}

SettingsDataHandler* SettingsDataHandler::Instance() {
    return CurrentHandler().Get().TryGet();
}

void SettingsDataHandler::SetDisplayFacts(const DisplayFacts& display) {
    DisplayState() = display;
}

void SettingsDataHandler::OnEnable() {
    // Set before the base class's OnEnable runs, so that code reached from there already finds
    // this handler through Instance.
    CurrentHandler() = engine::Ref<SettingsDataHandler>(this);
    DataPersistenceHandler::OnEnable();
}

void SettingsDataHandler::Init() {
    DataPersistenceHandler::Init();
    data = std::make_shared<SettingsData>(DefaultTargetFrameRate(DisplayState().Get()));
}

void SettingsDataHandler::Load() {
    // Comes before the file check, so a missing file still leaves complete settings and lifts the
    // mark of an earlier Delete.
    Init();
    const std::filesystem::path path = FullPath();
    if (!IsFile(path)) return;
    try {
        if (!ReadJson(foundation::AtomicFile::ReadAll(path), data, SerializationParameters())) {
            throw engine::InvalidOperationError("There were no settings to read into.");
        }
    } catch (...) {
        engine::Log::Warning("Failed to load settings from '" + path.string() +
                             "'. Reverting to defaults.\n" + engine::Log::Describe(std::current_exception()));
        // The failed read may have filled some fields already; a second Init discards them, so
        // file values and defaults are never mixed.
        Init();
    }
}

void SettingsDataHandler::Save() {
    if (IsDeleted()) return; // deleted settings stay deleted until the next Load or Init
    const std::filesystem::path path = FullPath();
    if (path.empty()) return; // no data folder is known
    try {
        // The text is complete before the disk is touched, so a failure to build it leaves the
        // existing file as it was.
        const std::string text = WriteJson(data, SerializationParameters());
        // A bare file name has no parent, and there is then no folder to create.
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        foundation::AtomicFile::Write(path, text);
    } catch (...) {
        engine::Log::Error("Failed to save settings to '" + path.string() + "'.\n" +
                           engine::Log::Describe(std::current_exception()));
    }
}

} // namespace game::model
