// A fresh data folder for each test of the game's files, and small file helpers.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include <stdlib.h>

#include <engine/core/paths.h>

namespace testing_support {

/// A fresh folder that is the user's data folder while it lives.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "simmerdeep-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Could not make a temporary folder");
        _path = pattern;
        engine::Paths::SetPersistentDataFolder(_path);
    }
    ~TemporaryDataFolder() {
        engine::Paths::SetPersistentDataFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::filesystem::path& Path() const noexcept { return _path; }

private:
    std::filesystem::path _path;
};

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace testing_support
