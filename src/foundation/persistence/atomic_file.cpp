#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <engine/core/log.h>
#include <foundation/persistence/atomic_file.h>

namespace foundation::AtomicFile {
namespace {

namespace fs = std::filesystem;

/// Raises the failure of the system call that just failed; call it before anything can change errno.
[[noreturn]] void Fail(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

[[noreturn]] void Fail(const char* what, const fs::path& path, const fs::path& other) {
    throw fs::filesystem_error(what, path, other, std::error_code(errno, std::generic_category()));
}

/// An open file descriptor, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) noexcept
        : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const noexcept { return _descriptor >= 0; }
    int Get() const noexcept { return _descriptor; }
    /// Closes it and tells whether that went well: a failed close can lose written bytes.
    bool Close() noexcept {
        const int descriptor = _descriptor;
        _descriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int _descriptor;
};

/// Removes a temporary file unless it was moved into place.
class TemporaryFile {
public:
    explicit TemporaryFile(fs::path path)
        : _path(std::move(path)) {}
    ~TemporaryFile() {
        if (!_kept) ::unlink(_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void Keep() noexcept { _kept = true; }

private:
    fs::path _path;
    bool _kept = false;
};

void WriteAll(const Descriptor& file, std::string_view contents, const fs::path& path) {
    while (!contents.empty()) {
        const ssize_t written = ::write(file.Get(), contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("Could not write the file", path);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Makes a rename in this folder survive a power cut.
/// Makes the rename durable. The file is in place already when this runs, so a
/// failure is worth a warning, not a failed write.
void SyncFolder(const fs::path& folder) {
    const fs::path path = folder.empty() ? fs::path(".") : folder;
    Descriptor directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot flush a folder at all; the rename is then as safe as they make it.
    if (!directory.IsOpen() || (::fsync(directory.Get()) != 0 && errno != EINVAL)) {
        engine::Log::Warning("Could not flush the folder after writing to it: " + path.string());
    }
}

} // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

std::string ReadAll(const std::filesystem::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) Fail("Could not open the file", path);
    std::string contents;
    char buffer[16384];
    while (true) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            Fail("Could not read the file", path);
        }
        if (count == 0) break;
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    return contents;
}

void Write(const std::filesystem::path& target, std::string_view contents) {
    const std::filesystem::path temporaryPath = TemporaryPathFor(target);
    Descriptor file(
        ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.IsOpen()) Fail("Could not create the temporary file", temporaryPath);
    TemporaryFile temporary(temporaryPath);

    WriteAll(file, contents, temporaryPath);
    if (::fsync(file.Get()) != 0) Fail("Could not flush the file", temporaryPath);
    if (!file.Close()) Fail("Could not close the file", temporaryPath);
    if (::rename(temporaryPath.c_str(), target.c_str()) != 0) {
        Fail("Could not move the file into place", temporaryPath, target);
    }
    temporary.Keep();
    SyncFolder(target.parent_path());
}

void Copy(const std::filesystem::path& source, const std::filesystem::path& target) {
    Write(target, ReadAll(source));
}

} // namespace foundation::AtomicFile
