/*
 * Keeps the save record in step with its file, and decides when either replaces the other. TryLoad
 * reads into a spare record and takes it over only on success, moving the default profile's folder
 * first if this profile has no file. RequestSave only notes a due time; SavePendingIfDue must be
 * called repeatedly to act on it, and FlushPendingSave acts without waiting. Both end in Save,
 * which needs valid statistics. Init, Load, TryLoad and Save all restamp _lastSaveRealtime, from
 * which play time is counted.
 */
#include <cmath>
#include <system_error>

#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/core/paths.h>
#include <engine/core/static_state.h>
#include <engine/core/time.h>
#include <game/model/save/data_persistence_handler_extensions.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>

namespace game::model {
namespace {

namespace fs = std::filesystem;

engine::Static<engine::Ref<SaveDataHandler>>& CurrentHandler() {
    static engine::Static<engine::Ref<SaveDataHandler>> handler;
    return handler;
}

// The error_code overload makes a path that cannot be inspected count as no file instead of
// throwing.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

/// One folder's own name: not empty, not "." or "..", without separators.
bool IsFolderName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

double Now() {
    return engine::Time::RealTimeAsDouble();
}

} // namespace

SaveDataHandler::SaveDataHandler() {
    data = foundation::MakeEmptyRecord<SaveData>();
}

void SaveDataHandler::Describe(engine::Schema<SaveDataHandler>& schema) {
    schema.Field("_resourceLookup", &SaveDataHandler::_resourceLookup);
    schema.Field("_fileName", &SaveDataHandler::_fileName);
    schema.Field("_backup", &SaveDataHandler::_backup);
}

SaveDataHandler* SaveDataHandler::Instance() {
    return CurrentHandler().Get().TryGet();
}

void SaveDataHandler::OnEnable() {
    if (ContentLookup* lookup = _resourceLookup.TryGet()) lookup->MakeActive();
    CurrentHandler() = engine::Ref<SaveDataHandler>(this);
}

fs::path SaveDataHandler::GetFullPath(std::string_view profileId) const {
    const fs::path folder = engine::Paths::PersistentDataFolder();
    // An empty path is the signal for "nowhere to save": IsFile rejects it, so TryLoad then
    // returns false without touching the disk.
    if (folder.empty() || _fileName.empty()) return {};
    return foundation::FileSaveLoad::GetFullPath(folder / PATH, _fileName, profileId);
}

void SaveDataHandler::Init() {
    DataPersistenceHandler::Init();
    _lastSaveRealtime = Now();
    SaveDataExtensions::EnsureCollections(data);
}

void SaveDataHandler::Load() {
    DataPersistenceHandler::Load();
    // Stamped after the read, so that the time spent loading is not counted as play.
    _lastSaveRealtime = Now();
}

void SaveDataHandler::Save() {
    // Cleared before the check below, so a request made on an emptied record is dropped rather
    // than tried again at each SavePendingIfDue.
    _pendingSaveRealtime = -1.0;
    if (!data.gameplayStatistics.Valid()) return;
    const double now = Now();
    // Only the span since the last stamp is added: loaded at 100 s and saved at 160 s adds 60, and
    // a save at 170 s adds 10 more. The subtraction is done in double, before the cast, to keep
    // short spans exact late in a long session.
    SaveDataExtensions::IncreasePlaytime(data, static_cast<float>(now - _lastSaveRealtime));
    _lastSaveRealtime = now;
    SaveDataExtensions::EnsureCollections(data);
    // A bank entry whose item resolved to nothing when the file was read.
    data.resources.Set(ItemUnion(), 0);
    DataPersistenceHandler::Save();
}

bool SaveDataHandler::TryLoad() {
    const fs::path path = FullPath();
    // After a successful migration the moved file lies at this same path, so the read below needs
    // no second lookup.
    if (!IsFile(path) && !TryMigrateFromDefaultProfile()) return false;
    SaveData read;
    if (!foundation::FileSaveLoad::TryLoad(path, read, _backup, SerializationParameters())) return false;
    DataPersistenceHandler::Init(); // a record that was read is worth saving again, also after a Delete
    data = std::move(read);
    _lastSaveRealtime = Now();
    SaveDataExtensions::EnsureCollections(data);
    SaveDataExtensions::EnsureGameplayStatisticsSkillsUnlockedCache(data);
    return true;
}

bool SaveDataHandler::TryMigrateFromDefaultProfile() {
    const fs::path source = GetFullPath(DEFAULT_PROFILE);
    const fs::path target = FullPath();
    // For the default profile both paths are equal, and going on would delete the very folder that
    // is to be moved.
    if (!IsFile(source) || source == target) return false;
    // The target folder is emptied first: it must be a profile's own folder, never
    // the saves' folder or the data folder above it.
    if (!IsFolderName(profile)) {
        engine::Log::Error("The save's profile '" + profile +
                           "' is not a folder name; nothing was migrated.");
        return false;
    }
    const fs::path sourceFolder = source.parent_path();
    const fs::path targetFolder = target.parent_path();
    try {
        // The rename needs its target name free, and creates that last folder itself, so only the
        // parent is made. Moving save/0 to save/2 takes the whole folder along, with any backup
        // beside the save.
        if (fs::exists(targetFolder)) fs::remove_all(targetFolder);
        fs::create_directories(targetFolder.parent_path());
        fs::rename(sourceFolder, targetFolder);
    } catch (...) {
        engine::Log::Error(engine::Log::Describe(std::current_exception()));
        return false;
    }
    engine::Log::Info("Migrated save file from " + sourceFolder.string() + " to " + targetFolder.string() +
                      ".");
    return true;
}

void SaveDataHandler::RequestSave(float delaySeconds) {
    // A request at 50 s with a delay of 5 is due at 55; another at 52 moves it to 57. A delay of 0
    // is due at the next check.
    _pendingSaveRealtime = Now() + static_cast<double>(delaySeconds);
}

void SaveDataHandler::SavePendingIfDue() {
    if (HasPendingSave() && Now() >= _pendingSaveRealtime) Save();
}

void SaveDataHandler::FlushPendingSave() {
    if (HasPendingSave()) Save();
}

namespace DataPersistenceHandlerExtensions {

// Only looks and moves nothing; true does not promise that TryLoad will manage to read the file.
bool SaveExistsOrCanBeMigrated(const SaveDataHandler& handler) {
    return ProperSaveExists(handler) || IsFile(handler.GetFullPath(SaveDataHandler::DEFAULT_PROFILE));
}

} // namespace DataPersistenceHandlerExtensions
} // namespace game::model
