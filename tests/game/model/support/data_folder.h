// A fresh data folder for each test of the model's files, and small file helpers.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include <stdlib.h>

#include <engine/core/paths.h>

namespace model_test {

namespace fs = std::filesystem;

/// A fresh folder that is the user's data folder while it lives.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() {
        std::string pattern = (fs::temp_directory_path() / "simmerdeep-model-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("Could not make a temporary folder");
        _path = pattern;
        engine::Paths::SetPersistentDataFolder(_path);
    }
    ~TemporaryDataFolder() {
        engine::Paths::SetPersistentDataFolder({});
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const fs::path& Path() const noexcept { return _path; }

private:
    fs::path _path;
};

inline std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteText(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace model_test
