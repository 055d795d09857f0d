/*
 * Turns a font file name into an existing path by trying it below each font folder in turn, the
 * user's own folder before the system ones.
 */
#include <cstdlib>
#include <string_view>
#include <system_error>

#include <engine/text/font_files.h>

namespace engine::FontFiles {
namespace {

// An unset, empty or relative value comes back as an empty path, so callers need to test only
// empty().
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

// The error_code overload keeps a failed file query from throwing; such a path just counts as no
// file.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::vector<std::filesystem::path> Folders() {
    std::vector<std::filesystem::path> folders;
    std::filesystem::path dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (dataHome.empty()) {
        const std::filesystem::path home = AbsoluteFromEnvironment("HOME");
        if (!home.empty()) dataHome = home / ".local" / "share";
    }
    if (!dataHome.empty()) folders.push_back(dataHome / "fonts");

    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string_view list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    while (!list.empty()) {
        // Without a colon, substr(0, npos) takes the whole rest, so the last entry needs no case
        // of its own: "/opt/share:/usr/share" gives /opt/share/fonts, then /usr/share/fonts.
        const std::size_t colon = list.find(':');
        const std::filesystem::path dir(list.substr(0, colon));
        // Relative entries are invalid by the XDG rules and are skipped.
        if (dir.is_absolute()) folders.push_back(dir / "fonts");
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return folders;
}

std::filesystem::path Find(const std::filesystem::path& file) {
    if (file.empty()) return {};
    if (file.is_absolute()) return IsFile(file) ? file : std::filesystem::path();
    for (const std::filesystem::path& folder : Folders()) {
        std::filesystem::path candidate = folder / file;
        if (IsFile(candidate)) return candidate;
    }
    return {};
}

} // namespace engine::FontFiles
