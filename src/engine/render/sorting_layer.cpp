/*
 * Holds the one list of layer names, in which a SortingLayer is only an index. Load reads a file
 * and ends in Define, which replaces the whole list; Find turns a name into an index for the
 * constructors and the content reader. Values made before a Define keep their index and may then
 * stand for another layer, so the layers must be defined before anything that names them is read.
 */
#include <algorithm>
#include <set>
#include <vector>

#include <engine/content/yaml_reader.h>
#include <engine/core/errors.h>
#include <engine/core/static_state.h>
#include <engine/render/sorting_layer.h>

namespace engine {
namespace {

class LayerList final : public StaticResettable {
public:
    std::vector<std::string> names{"Default"};

private:
    // The list goes back to one name rather than none, because Name needs at least one.
    void ResetStatic() override { names = {"Default"}; }
};

LayerList& Layers() {
    static LayerList layers;
    return layers;
}

} // namespace

SortingLayer::SortingLayer() {
    // When "Default" is not found the index stays 0, the first layer. Find builds its result
    // through AtIndex and the private constructor, so this does not call itself.
    if (auto found = SortingLayers::Find("Default")) _index = found->_index;
}

SortingLayer SortingLayer::AtIndex(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Layers().names.size())
        throw ArgumentOutOfRangeError("There is no sorting layer at " + std::to_string(index) + ".");
    // The 0 carries no meaning; it only selects the private constructor that takes an index.
    return SortingLayer(index, 0);
}

SortingLayer::SortingLayer(std::string_view name) {
    const auto found = SortingLayers::Find(name);
    if (!found) throw ArgumentError("There is no sorting layer '" + std::string(name) + "'.");
    _index = found->_index;
}

const std::string& SortingLayer::Name() const {
    const auto& names = Layers().names;
    // The list may have become shorter since this value was made, so the index is held to the last
    // name: index 5 in a list of three gives the name at 2.
    return names.at(std::min(static_cast<std::size_t>(_index), names.size() - 1));
}

namespace SortingLayers {

void Define(std::span<const std::string> names) {
    if (names.empty()) throw ArgumentError("A game needs at least one sorting layer.");
    // Holds views into the caller's strings, which stay put for the length of the call.
    std::set<std::string_view> seen;
    for (const std::string& name : names) {
        if (name.empty()) throw ArgumentError("A sorting layer needs a name.");
        if (!seen.insert(name).second)
            throw ArgumentError("The sorting layer '" + name + "' is defined twice.");
    }
    // Assigned only after every check, so a throw leaves the former list whole.
    Layers().names.assign(names.begin(), names.end());
}

void Define(std::initializer_list<std::string> names) {
    Define(std::span<const std::string>(names.begin(), names.size()));
}

void Load(const std::filesystem::path& file, ContentErrors& errors) {
    const std::optional<NameList> layers = ReadNameList(
        file, "The sorting layers are a list of names, back to front.", "A sorting layer is a name", errors);
    // A list that is absent or not whole leaves the current layers as they are.
    if (!layers || !layers->whole) return;
    const std::string name = file.filename().string();
    std::vector<std::string> names;
    for (const NameList::Entry& layer : layers->entries) {
        // Define would refuse a repeat too, but by throwing; checking here reports it with the
        // line of the second entry. The empty list below is caught for the same reason.
        if (std::find(names.begin(), names.end(), layer.name) != names.end()) {
            errors.Add(name, layer.line, "", "The sorting layer '" + layer.name + "' is listed twice.");
            return;
        }
        names.push_back(layer.name);
    }
    if (names.empty()) {
        errors.Add(name, layers->line, "", "A game needs at least one sorting layer.");
        return;
    }
    Define(names);
}

std::span<const std::string> Names() {
    // The span looks into the live list, so a later Define or reset can leave it dangling.
    return Layers().names;
}

std::optional<SortingLayer> Find(std::string_view name) {
    const auto& names = Layers().names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return SortingLayer::AtIndex(static_cast<std::int32_t>(i));
    }
    return std::nullopt;
}

} // namespace SortingLayers

std::optional<Value> FieldKind<SortingLayer>::Read(const ContentNode& node, ReadContext& context) {
    const std::optional<std::string> name = detail::ReadText(node, context);
    if (!name) return std::nullopt;
    const auto layer = SortingLayers::Find(*name);
    if (!layer) {
        // The error spells out the valid names, joined as "Floor, Default", so the author can
        // correct the content from the message alone.
        std::string known;
        for (const std::string& each : SortingLayers::Names())
            known += (known.empty() ? "" : ", ") + each;
        context.Error(node, "there is no sorting layer '" + *name + "' (the layers are " + known + ")");
        return std::nullopt;
    }
    return Value::Leaf(*layer);
}

} // namespace engine
