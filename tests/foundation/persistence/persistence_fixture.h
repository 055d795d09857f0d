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
#include <support/data_folder.h>

#include <engine/core/paths.h>
#include <foundation/persistence/json_value.h>

namespace persistence_test {

namespace fs = std::filesystem;

using testing_support::ReadText;
using testing_support::TemporaryDataFolder;
using testing_support::WriteText;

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
