// SaveDataHandler: the data asset that keeps the save record in
// save/<profile>/save.sav under the user's data folder, verified and backed up
// (save.bak beside it). It reads only on request (TryLoad, Load) and does not
// save when disabled; saves come when the game asks, at once or after a delay.
//
// Until the first load or init the record is the emptied one, which is never
// written, so that nothing but a record that was read or made fresh can
// replace a save on disk.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <engine/core/ref.h>
#include <foundation/persistence/data_persistence_handler.h>
#include <game/model/content/content_lookup.h>
#include <game/model/save/save_data.h>

namespace game::model {

class SaveDataHandler final : public foundation::DataPersistenceHandler<SaveData> {
public:
    static constexpr std::string_view DEFAULT_PROFILE = "0";

    SaveDataHandler();

    /// Authored as `_resourceLookup` (the registry that resolves the file's
    /// identifiers), `_fileName` and `_backup`.
    static void Describe(engine::Schema<SaveDataHandler>& schema);

    /// The enabled handler, or none.
    static SaveDataHandler* Instance();

    /// The profile whose folder holds the save.
    std::string profile = std::string(DEFAULT_PROFILE);

    /// The data folder / "save" / profile / file name; empty without a data folder.
    std::filesystem::path GetFullPath(std::string_view profileId) const;
    std::filesystem::path FullPath() const override { return GetFullPath(profile); }

    /// A fresh record with its collections; play time counts from now.
    void Init() override;
    /// Reads the file (restoring the backup when it must), or a fresh record
    /// when neither reads; play time counts from now.
    void Load() override;
    /// Clears the pending request, then (unless the statistics are not valid, as
    /// in an emptied record) adds the play time since the last load, init or
    /// save, repairs the record, drops one bank entry whose item resolved to
    /// nothing, and writes it verified and backed up.
    void Save() override;

    /// Reads the save (a profile without one takes over the default profile's).
    /// False, with the record unchanged and nothing written, when there is no
    /// file, or when neither the file nor its backup can be read. True when a
    /// record was read, also from a restored backup; the record is then repaired
    /// and its count of skills bought set from the levels.
    bool TryLoad();

    /// Asks for a save this many seconds of real time from now, replacing any earlier request.
    void RequestSave(float delaySeconds);
    bool HasPendingSave() const noexcept { return _pendingSaveRealtime >= 0.0; }
    /// Saves when a request is pending and due.
    void SavePendingIfDue();
    /// Saves now when a request is pending.
    void FlushPendingSave();

protected:
    /// Activates the registry that the file's identifiers resolve through, then
    /// becomes the Instance; it does not load.
    void OnEnable() override;
    /// Does not save.
    void OnDisable() override {}

private:
    /// Moves the default profile's save folder to this profile's when only it has a save.
    bool TryMigrateFromDefaultProfile();

    static constexpr std::string_view PATH = "save";

    engine::Ref<ContentLookup> _resourceLookup;
    double _lastSaveRealtime = 0.0;     ///< seconds of real time at the last load, init or save
    double _pendingSaveRealtime = -1.0; ///< when a requested save is due; negative when none is
};

} // namespace game::model
