#include <exception>
#include <system_error>

#include <engine/core/log.h>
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
        if (folder.empty() || folder == folder.root_path()) {
            throw PersistenceError("The file has no folder of its own to delete.");
        }
        fs::remove_all(folder);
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
    std::exception_ptr failure;
    try {
        const std::string text = AtomicFile::ReadAll(path);
        if (IsBlank(text)) throw PersistenceError("The file is empty.");
        if (record.Read(text)) return true;
        throw PersistenceError("The file does not hold a record that could be read.");
    } catch (...) {
        failure = std::current_exception();
    }

    if (allowRestore) {
        engine::Log::Warning("Failed to load data file. Attempting to roll back.\n" + Describe(failure));
        // The record is as the caller prepared it, so the retry reads over the same defaults.
        if (AttemptRollback(path)) return TryLoad(path, record, false);
    } else {
        engine::Log::Error("Error occured when trying to load file at path: " + path.string() +
                           Describe(failure));
    }
    record.MakeEmpty();
    return false;
}

} // namespace detail
} // namespace foundation::FileSaveLoad
