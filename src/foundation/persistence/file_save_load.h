// Verified file persistence of one record per file. Every save is read back at
// once; a save that reads back is copied to a backup beside it; a load that fails
// restores the backup and tries once more. Failures are logged and turned into
// results; none reaches the caller.
//
// A record type T is persisted through a codec found by argument-dependent lookup
// beside it (json_value.h helps to write one):
//   std::string WriteJson(const T&, const JsonSettings&);
//   bool ReadJson(std::string_view text, T& record, const JsonSettings&);
// ReadJson reads over a record that holds the caller's defaults: members in the
// text replace values, absent members keep them. It reports a text that is not a
// record by returning false or by raising; either way the load has failed and the
// record is left as it was, so a record is never half read.
//
// A record whose emptied state differs from its defaults (a save whose bank is
// absent, to mark it as not worth writing) also declares
//   T EmptyRecord(std::type_identity<T>);
// otherwise the emptied record is a value-initialised T.
#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <engine/core/errors.h>
#include <foundation/persistence/json_value.h>

namespace foundation {

template <class T>
concept PersistentRecord =
    std::default_initializable<T> && std::copy_constructible<T> && std::is_move_assignable_v<T> &&
    requires(const T& record, T& target, std::string_view text, const JsonSettings& settings) {
        { WriteJson(record, settings) } -> std::convertible_to<std::string>;
        { ReadJson(text, target, settings) } -> std::same_as<bool>;
    };

/// The failures that persistence itself declares (an unverified save, a missing backup).
class PersistenceError : public engine::Error {
public:
    using Error::Error;
};

/// The emptied record that `Delete` and a failed load leave behind.
template <class T>
T MakeEmptyRecord() {
    if constexpr (requires {
                      { EmptyRecord(std::type_identity<T>{}) } -> std::same_as<T>;
                  }) {
        return EmptyRecord(std::type_identity<T>{});
    } else {
        return T{};
    }
}

namespace FileSaveLoad {

/// The backup of `save.sav` is `save.bak` in the same folder.
inline constexpr std::string_view BACKUP_EXTENSION = "bak";

/// `dataFolder / profileId / fileName`.
std::filesystem::path GetFullPath(const std::filesystem::path& dataFolder, std::string_view fileName,
                                  std::string_view profileId);
/// The path with its extension replaced by BACKUP_EXTENSION (or gaining it).
std::filesystem::path GetBackupPath(const std::filesystem::path& path);

/// Writes the record over the file (creating its folders), through a temporary
/// file so that a failed write leaves the previous file whole. With
/// `storeBackup`, then reads the file back into a fresh record, restoring the
/// backup if it does not read, and copies what read to the backup path. An empty
/// path does nothing. The record is never changed.
template <PersistentRecord T>
void Save(const std::filesystem::path& path, const T& record, bool storeBackup, const JsonSettings& settings);

/// Reads the file over `record`. False, with the record untouched, for an empty
/// path or no file. A file that cannot be read (empty, truncated, malformed, of
/// the wrong shape) is a failed read: with `allowRestore`, the backup is read
/// over the caller's record as it was and, only when it reads whole, copied over
/// the file; a backup that does not read leaves both files exactly as they were.
/// Without `allowRestore` the failure is logged as an error. True only when a
/// whole record was read. After a failed read the record is emptied
/// (MakeEmptyRecord).
template <PersistentRecord T>
bool TryLoad(const std::filesystem::path& path, T& record, bool allowRestore, const JsonSettings& settings);

/// Copies the backup over the file, whatever it holds; false (and an error
/// logged) when there is no backup or the copy fails. TryLoad does not use it:
/// it restores only a backup that reads.
bool AttemptRollback(const std::filesystem::path& path);

/// Deletes the folder that holds the file, with everything in it (the backup
/// too): meant for a file that has a folder of its own, as the save has. A file
/// that lies in the user's data folder itself (the settings), or above it, has
/// no such folder: then only the file and its backup are deleted, so that no
/// delete ever takes the data folder with the save in it. Warns when there is
/// no file.
void Delete(const std::filesystem::path& path);

namespace detail {

// One record type's codec, erased so that the file handling lives in one source file.
class RecordWriter {
public:
    virtual std::string Write() const = 0;

protected:
    ~RecordWriter() = default;
};

class RecordReader {
public:
    /// Reads the text over a copy of the record (the candidate); the record
    /// itself is unchanged. False, or an error raised, when the text does not read whole.
    virtual bool ReadCandidate(std::string_view text) = 0;
    /// The candidate that last read whole becomes the record.
    virtual void Accept() = 0;
    virtual void MakeEmpty() = 0;

protected:
    ~RecordReader() = default;
};

template <class T>
class WriterOf final : public RecordWriter {
public:
    WriterOf(const T& record, const JsonSettings& settings)
        : _record(record)
        , _settings(settings) {}
    std::string Write() const override { return WriteJson(_record, _settings); }

private:
    const T& _record;
    const JsonSettings& _settings;
};

template <class T>
class ReaderOf final : public RecordReader {
public:
    ReaderOf(T& record, const JsonSettings& settings)
        : _record(record)
        , _settings(settings) {}
    bool ReadCandidate(std::string_view text) override {
        _candidate.reset();
        T candidate = _record;
        if (!ReadJson(text, candidate, _settings)) return false;
        _candidate.emplace(std::move(candidate));
        return true;
    }
    void Accept() override {
        if (!_candidate) throw engine::InvalidOperationError("No record was read to accept.");
        _record = std::move(*_candidate);
        _candidate.reset();
    }
    void MakeEmpty() override { _record = MakeEmptyRecord<T>(); }

private:
    T& _record;
    const JsonSettings& _settings;
    std::optional<T> _candidate;
};

/// `verification` reads into a fresh record; none means no verification and no backup.
void Save(const std::filesystem::path& path, const RecordWriter& record, RecordReader* verification);
bool TryLoad(const std::filesystem::path& path, RecordReader& record, bool allowRestore);

} // namespace detail

template <PersistentRecord T>
void Save(const std::filesystem::path& path, const T& record, bool storeBackup,
          const JsonSettings& settings) {
    const detail::WriterOf<T> writer(record, settings);
    if (!storeBackup) {
        detail::Save(path, writer, nullptr);
        return;
    }
    T fresh{};
    detail::ReaderOf<T> verification(fresh, settings);
    detail::Save(path, writer, &verification);
}

template <PersistentRecord T>
bool TryLoad(const std::filesystem::path& path, T& record, bool allowRestore, const JsonSettings& settings) {
    detail::ReaderOf<T> reader(record, settings);
    return detail::TryLoad(path, reader, allowRestore);
}

} // namespace FileSaveLoad
} // namespace foundation
