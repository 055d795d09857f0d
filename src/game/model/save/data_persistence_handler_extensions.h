// What the menus ask of persistence handlers: whether there is a save, loading
// it or starting fresh, and resetting progress.
#pragma once

#include <system_error>

#include <foundation/persistence/data_persistence_handler.h>
#include <game/model/save/save_data_handler.h>

namespace game::model::DataPersistenceHandlerExtensions {

/// A file exists at the handler's path.
template <class T>
bool ProperSaveExists(const foundation::DataPersistenceHandler<T>& handler) {
    const std::filesystem::path path = handler.FullPath();
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

/// A save exists, or one that TryLoad would take over from the default profile.
bool SaveExistsOrCanBeMigrated(const SaveDataHandler& handler);

/// The save, or a fresh record when TryLoad gives false.
inline void LoadOrInit(SaveDataHandler& handler) {
    if (!handler.TryLoad()) handler.Init();
}

/// Deletes the file with its folder (and backup), then starts a fresh record.
template <class T>
void ResetProgress(foundation::DataPersistenceHandler<T>& handler) {
    handler.Delete();
    handler.Init();
}

} // namespace game::model::DataPersistenceHandlerExtensions
