// DataPersistenceHandler<T>: the base of data assets that own one record and
// keep it in one JSON file in the user's data folder. The base loads the file
// when the asset is enabled and saves it when the asset is disabled (also when
// the game ends); subclasses change when they load and save, and where the file
// lives.
#pragma once

#include <filesystem>
#include <string>

#include <engine/core/paths.h>
#include <engine/scene/data_asset.h>
#include <foundation/persistence/file_save_load.h>

namespace foundation {

template <PersistentRecord T>
class DataPersistenceHandler : public engine::DataAsset {
public:
    /// The record in memory. The handler replaces it on Load, Init and Delete.
    T data{};

    /// The data folder joined with the file name; empty (nothing is read or
    /// written) when either is unknown.
    virtual std::filesystem::path FullPath() const {
        const std::filesystem::path folder = engine::Paths::PersistentDataFolder();
        if (folder.empty() || _fileName.empty()) return {};
        return folder / _fileName;
    }

    /// The settings passed to every read and write of the file.
    virtual JsonSettings SerializationParameters() const { return {}; }

    /// A fresh record with T's defaults.
    virtual void Init() {
        data = T{};
        _deleted = false;
    }

    /// Reads the file over a fresh record, restoring the backup when allowed and
    /// needed; a fresh record (Init) when nothing could be read.
    virtual void Load() {
        data = T{};
        _deleted = false;
        if (!FileSaveLoad::TryLoad(FullPath(), data, _backup, SerializationParameters())) Init();
    }

    /// Writes the record, verified and backed up when `_backup` is on; nothing
    /// after Delete until the next Load or Init, so that deleted data stays deleted.
    virtual void Save() {
        if (_deleted) return;
        FileSaveLoad::Save(FullPath(), data, _backup, SerializationParameters());
    }

    /// Deletes the file (FileSaveLoad::Delete: with its folder when it has one of
    /// its own, never the data folder) and empties the record, without Init: an
    /// emptied record tells that there is nothing to save.
    void Delete() {
        FileSaveLoad::Delete(FullPath());
        data = MakeEmptyRecord<T>();
        _deleted = true;
    }

    /// True from Delete until the next Load or Init.
    bool IsDeleted() const noexcept { return _deleted; }

protected:
    DataPersistenceHandler() = default;

    void OnEnable() override { Load(); }
    void OnDisable() override { Save(); }

    bool _backup = true;                ///< authored: verify and back up saves, restore on loads
    std::string _fileName = "save.sav"; ///< authored

private:
    bool _deleted = false;
};

} // namespace foundation
