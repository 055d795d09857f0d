// What the persistence tests share: a fresh data folder per test, and a small
// record with its codec.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <stdlib.h>

#include <engine/core/paths.h>
#include <foundation/persistence/json_value.h>

namespace persistence_test {

namespace fs = std::filesystem;

/// A fresh folder that is the user's data folder while it lives.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() {
        std::string pattern = (fs::temp_directory_path() / "simmerdeep-test-XXXXXX").string();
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

/// The record of the tests. Its defaults differ from its emptied state.
struct Pantry {
    int jars = 3;
    std::string label = "spices";
    std::vector<std::uint8_t> shelves;

    friend bool operator==(const Pantry&, const Pantry&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Pantry& pantry) {
        return out << "Pantry{" << pantry.jars << ", \"" << pantry.label << "\", " << pantry.shelves.size()
                   << " shelves}";
    }
};

inline std::string WriteJson(const Pantry& pantry, const foundation::JsonSettings& settings) {
    foundation::JsonValue root = foundation::JsonValue::Object();
    root.Set("jars", pantry.jars).Set("label", pantry.label).Set("shelves", pantry.shelves);
    return root.Dump(settings);
}

/// Reads the label before the jars, so that a bad jar count comes after a member
/// was already read. A pantry with fewer than no jars is refused without raising.
inline bool ReadJson(std::string_view text, Pantry& pantry, const foundation::JsonSettings&) {
    const foundation::JsonValue root = foundation::JsonValue::Parse(text);
    const foundation::JsonView view = root.View();
    view.Read("label", pantry.label);
    view.Read("jars", pantry.jars);
    view.Read("shelves", pantry.shelves);
    return pantry.jars >= 0;
}

inline Pantry EmptyRecord(std::type_identity<Pantry>) {
    return Pantry{0, "", {}};
}

inline const Pantry EMPTIED{0, "", {}};

} // namespace persistence_test
