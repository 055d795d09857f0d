#include <algorithm>
#include <exception>
#include <system_error>

#include <engine/core/log.h>
#include <engine/core/paths.h>
#include <foundation/persistence/atomic_file.h>
#include <foundation/persistence/file_save_load.h>

namespace foundation::FileSaveLoad {
namespace {

namespace fs = std::filesystem;

/// Like the platform's file test: anything but a readable regular file is no file.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string Describe(const std::exception_ptr& failure) {
    return engine::Log::Describe(failure);
}

/// Reads the file's text into the reader's candidate, raising what is wrong with it.
void ReadCandidate(const fs::path& path, detail::RecordReader& record, std::string_view what) {
    const std::string text = AtomicFile::ReadAll(path);
    if (IsBlank(text)) throw PersistenceError(std::string(what) + " is empty.");
    if (!record.ReadCandidate(text)) {
        throw PersistenceError(std::string(what) + " does not hold a record that could be read.");
    }
}

/// Puts the backup in place of a file that did not read, but only a backup that
/// reads whole: the record then holds it. A backup that does not read changes
/// neither file, since the damaged file may still be worth more than it.
bool RestoreBackup(const fs::path& path, detail::RecordReader& record) {
    const fs::path backup = GetBackupPath(path);
    try {
        if (!IsFile(backup)) {
            throw PersistenceError("Tried to roll back, but no backup file exists to roll back to.");
        }
        // Read over the caller's record as it was, not over what the bad file half gave.
        ReadCandidate(backup, record, "The backup file");
        AtomicFile::Copy(backup, path);
    } catch (...) {
        engine::Log::Error("Error occured when trying to roll back to backup file at: " + backup.string() +
                           "\n" + Describe(std::current_exception()));
        return false;
    }
    engine::Log::Warning("Had to roll back to backup file at: " + backup.string());
    record.Accept();
    return true;
}

/// The path made absolute and plain, without a trailing separator, for comparing folders.
fs::path Plain(const fs::path& path) {
    fs::path plain = fs::weakly_canonical(fs::absolute(path)).lexically_normal();
    if (!plain.has_filename() && plain != plain.root_path()) plain = plain.parent_path();
    return plain;
}

/// Removing this folder would take the user's data folder with it: it is that
/// folder or lies above it (the file system's root always does).
bool HoldsDataFolder(const fs::path& folder) {
    const fs::path target = Plain(folder.empty() ? fs::path(".") : folder);
    if (target == target.root_path()) return true;
    const fs::path dataFolder = engine::Paths::PersistentDataFolder();
    if (dataFolder.empty()) return false;
    const fs::path data = Plain(dataFolder);
    return std::mismatch(target.begin(), target.end(), data.begin(), data.end()).first == target.end();
}

void LogSaveError(const fs::path& path, const std::exception_ptr& failure) {
    engine::Log::Error("Error occured when trying to save data to file: " + path.string() + "\n" +
                       Describe(failure));
}

} // namespace

std::filesystem::path GetFullPath(const std::filesystem::path& dataFolder, std::string_view fileName,
                                  std::string_view profileId) {
    return dataFolder / profileId / fileName;
}

std::filesystem::path GetBackupPath(const std::filesystem::path& path) {
    std::filesystem::path backup = path;
    backup.replace_extension(BACKUP_EXTENSION);
    return backup;
}

bool AttemptRollback(const std::filesystem::path& path) {
    if (path.empty()) return false;
    const fs::path backup = GetBackupPath(path);
    try {
        if (!IsFile(backup)) {
            throw PersistenceError("Tried to roll back, but no backup file exists to roll back to.");
        }
        AtomicFile::Copy(backup, path);
        engine::Log::Warning("Had to roll back to backup file at: " + backup.string());
        return true;
    } catch (...) {
        engine::Log::Error("Error occured when trying to roll back to backup file at: " + backup.string() +
                           "\n" + Describe(std::current_exception()));
        return false;
    }
}

void Delete(const std::filesystem::path& path) {
    if (path.empty()) return;
    try {
        if (!IsFile(path)) {
            engine::Log::Warning("Tried to delete profile data, but data was not found at path: " +
                                 path.string());
            return;
        }
        const fs::path folder = path.parent_path();
        if (HoldsDataFolder(folder)) {
            fs::remove(path);
            fs::remove(GetBackupPath(path));
        } else {
            fs::remove_all(folder);
        }
    } catch (...) {
        engine::Log::Error("Failed to delete profile data at path: " + path.string() + "\n" +
                           Describe(std::current_exception()));
    }
}

namespace detail {

void Save(const std::filesystem::path& path, const RecordWriter& record, RecordReader* verification) {
    if (path.empty()) return;
    try {
        const std::string text = record.Write();
        if (path.has_parent_path()) fs::create_directories(path.parent_path());
        AtomicFile::Write(path, text);
    } catch (...) {
        // The previous file, if any, is still whole: the verification below reads it.
        LogSaveError(path, std::current_exception());
    }
    if (!verification) return;
    try {
        if (!TryLoad(path, *verification, true)) {
            throw PersistenceError("Save file could not be verified and backup could not be created.");
        }
        AtomicFile::Copy(path, GetBackupPath(path));
    } catch (...) {
        LogSaveError(path, std::current_exception());
    }
}

bool TryLoad(const std::filesystem::path& path, RecordReader& record, bool allowRestore) {
    if (path.empty() || !IsFile(path)) return false;
    try {
        ReadCandidate(path, record, "The file");
        record.Accept();
        return true;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (allowRestore) {
            engine::Log::Warning("Failed to load data file. Attempting to roll back.\n" + Describe(failure));
            if (RestoreBackup(path, record)) return true;
        } else {
            engine::Log::Error("Error occured when trying to load file at path: " + path.string() +
                               Describe(failure));
        }
    }
    record.MakeEmpty();
    return false;
}

} // namespace detail
} // namespace foundation::FileSaveLoad
