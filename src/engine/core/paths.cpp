#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include <engine/core/paths.h>

namespace engine::Paths {
namespace {

constexpr const char* FOLDER_NAME = "simmerdeep";

// A process-wide setting rather than static state of a world: the playtest tool
// runs several worlds and must never fall back to the user's folder between them.
std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

/// An absolute path from the environment, or empty.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path HomeFolder() {
    std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (!home.empty()) return home;

    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir) {
        return {};
    }
    std::filesystem::path fromDatabase(found->pw_dir);
    return fromDatabase.is_absolute() ? fromDatabase : std::filesystem::path();
}

/// The installed game's data folder (<prefix>/share/simmerdeep), found from where the running
/// program lies; empty when the program runs from its build, which has no such folder beside it.
std::filesystem::path InstalledDataFolder() {
    // Where the program lies does not change while it runs.
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error || program.empty()) return std::filesystem::path();
        std::filesystem::path data = (program.parent_path() / SIMMER_INSTALLED_DATA_DIR).lexically_normal();
        return std::filesystem::is_directory(data / "content", error) ? data : std::filesystem::path();
    }();
    return folder;
}

} // namespace

std::filesystem::path PersistentDataFolder() {
    if (!Override().empty()) return Override();
    std::filesystem::path dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (dataHome.empty()) {
        const std::filesystem::path home = HomeFolder();
        if (home.empty()) return {};
        dataHome = home / ".local" / "share";
    }
    return dataHome / FOLDER_NAME;
}

void SetPersistentDataFolder(std::filesystem::path folder) {
    Override() = std::move(folder);
}

std::filesystem::path ContentFolder() {
    const char* value = std::getenv("SIMMERDEEP_CONTENT");
    if (value && *value) return value;
    const std::filesystem::path installed = InstalledDataFolder();
    return installed.empty() ? std::filesystem::path(SIMMER_CONTENT_DIR) : installed / "content";
}

std::filesystem::path BakedFolder() {
    const char* value = std::getenv("SIMMERDEEP_BAKED");
    if (value && *value) return value;
    const std::filesystem::path installed = InstalledDataFolder();
    return installed.empty() ? std::filesystem::path(SIMMER_BAKED_DIR) : installed / "baked";
}

} // namespace engine::Paths
