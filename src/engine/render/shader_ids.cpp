/*
 * Numbers names in order of first use, from 0, in two separate tables for properties and keywords.
 * Nothing here removes a name, so a number holds until the process ends, but it can differ between
 * runs and should not be stored.
 */
#include <map>
#include <vector>

#include <engine/core/errors.h>
#include <engine/render/shader_ids.h>

namespace engine::ShaderIds {
namespace {

struct Names {
    std::map<std::string, int, std::less<>> ids;
    // Points at the map's keys, which std::map never moves as it grows; the position here is the
    // id.
    std::vector<const std::string*> names;

    int Get(std::string_view name) {
        if (auto found = ids.find(name); found != ids.end()) return found->second;
        const auto [it, added] = ids.emplace(std::string(name), static_cast<int>(names.size()));
        names.push_back(&it->first);
        return it->second;
    }
};

Names& Properties() {
    static Names names;
    return names;
}

Names& Keywords() {
    static Names names;
    return names;
}

} // namespace

int Property(std::string_view name) {
    return Properties().Get(name);
}

const std::string& PropertyName(int id) {
    return *Properties().names.at(static_cast<std::size_t>(id));
}

int Keyword(std::string_view name) {
    Names& keywords = Keywords();
    // A known keyword still passes when the table is full; 64 is the number of bits in a
    // KeywordSet.
    if (keywords.ids.find(name) == keywords.ids.end() && keywords.names.size() >= 64)
        throw InvalidOperationError("More than 64 shader keywords: '" + std::string(name) +
                                    "' is one too many.");
    return keywords.Get(name);
}

const std::string& KeywordName(int bit) {
    return *Keywords().names.at(static_cast<std::size_t>(bit));
}

} // namespace engine::ShaderIds
