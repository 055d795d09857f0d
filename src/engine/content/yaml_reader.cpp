/*
 * Turns YAML text into a ContentNode tree and collects problems in the caller's ContentErrors
 * instead of letting parse errors escape. yaml-cpp parses the whole text first, then one Converter
 * walks the result recursively, with a single path string that grows and shrinks as it goes. A
 * syntax error yields no tree, while a bad key or a value nested too deeply costs only that part,
 * so a returned tree does not mean that no error was added. ReadNameList builds on the file reader
 * and reduces a top-level list to its names.
 */
#include <fstream>
#include <sstream>

#include <yaml-cpp/yaml.h>

#include <engine/content/yaml_reader.h>

namespace engine {
namespace {

// Deeper trees are no content a designer writes; the limit keeps a hostile file from exhausting the stack.
constexpr int MAXIMUM_DEPTH = 64;

class Converter {
public:
    // Both arguments are kept as references and must outlive the converter; ReadYaml uses it as a
    // temporary within one expression.
    Converter(const std::string& file, ContentErrors& errors)
        : _file(file)
        , _errors(errors) {}

    ContentNode Convert(const YAML::Node& node, int depth) {
        ContentNode result;
        result.line = node.Mark().line + 1;
        if (depth > MAXIMUM_DEPTH) {
            _errors.Add(_file, result.line, "", "nested too deeply");
            // The parent still stores this node, which carries its line but no children, so the
            // parent's items stay aligned with its keys.
            return result;
        }
        switch (node.Type()) {
        case YAML::NodeType::Scalar:
            result.kind = ContentNode::Kind::Scalar;
            result.text = node.Scalar();
            // A plain scalar carries the non-specific tag "?"; quotes and explicit tags make it text.
            result.quoted = node.Tag() != "?";
            break;
        case YAML::NodeType::Sequence: {
            result.kind = ContentNode::Kind::List;
            // The path is cut back to this length after each element: under "waves" the third
            // element is converted as "waves[2]", then the path reads "waves" again.
            const std::size_t length = _path.size();
            for (const YAML::Node& element : node) {
                _path += "[" + std::to_string(result.items.size()) + "]";
                result.items.push_back(Convert(element, depth + 1));
                _path.resize(length);
            }
            break;
        }
        case YAML::NodeType::Map:
            result.kind = ContentNode::Kind::Map;
            ConvertMap(node, depth, result);
            break;
        case YAML::NodeType::Null:
        case YAML::NodeType::Undefined:
            break;
        }
        return result;
    }

private:
    // Adds one entry each to keys, keyLines and items for every accepted key, so that one index
    // serves all three; a skipped key must add to none of them.
    void ConvertMap(const YAML::Node& node, int depth, ContentNode& result) {
        for (const auto& entry : node) {
            const YAML::Node& key = entry.first;
            const int keyLine = key.Mark().line + 1;
            if (!key.IsScalar()) {
                _errors.Add(_file, keyLine, "", "a key must be a plain name");
                continue;
            }
            const std::string& name = key.Scalar();
            const std::size_t length = _path.size();
            _path += (_path.empty() ? "" : ".") + name;
            const ContentNode* earlier = result.Find(name);
            if (earlier) {
                // Find points into items, so the distance from the start of items is also the
                // index of the first key's line.
                const std::size_t index = static_cast<std::size_t>(earlier - result.items.data());
                _errors.Add(_file, keyLine, _path,
                            "duplicate key (first given at line " + std::to_string(result.keyLines[index]) +
                                ")");
                _path.resize(length);
                // The repeated value is never converted, so errors inside it are not reported.
                continue;
            }
            result.keys.push_back(name);
            result.keyLines.push_back(keyLine);
            result.items.push_back(Convert(entry.second, depth + 1));
            _path.resize(length);
        }
    }

    const std::string& _file;
    ContentErrors& _errors;
    /// The keys and indices from the document's root to the value being converted, for messages.
    std::string _path;
};

} // namespace

std::optional<ContentNode> ReadYaml(std::string_view text, const std::string& file, ContentErrors& errors) {
    YAML::Node root;
    try {
        root = YAML::Load(std::string(text));
    } catch (const YAML::Exception& error) {
        errors.Add(file, error.mark.line + 1, "", error.msg);
        return std::nullopt;
    }
    return Converter(file, errors).Convert(root, 0);
}

std::optional<ContentNode> ReadYamlFile(const std::filesystem::path& path, const std::string& file,
                                        ContentErrors& errors) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        errors.Add(file, 0, "", "cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return ReadYaml(text.str(), file, errors);
}

std::optional<NameList> ReadNameList(const std::filesystem::path& path, std::string_view notAList,
                                     std::string_view notAName, ContentErrors& errors) {
    std::error_code missing;
    // The overload with an error code does not throw; a path whose status cannot be determined
    // counts as missing too.
    if (!std::filesystem::exists(path, missing)) return std::nullopt;
    const std::string file = path.filename().string();
    const std::optional<ContentNode> root = ReadYamlFile(path, file, errors);
    if (!root) return std::nullopt;
    if (!root->IsList()) {
        errors.Add(file, root->line, "", std::string(notAList));
        return std::nullopt;
    }
    NameList list;
    list.line = root->line;
    for (const ContentNode& item : root->items) {
        // An empty string is a scalar but no name, so it is reported like a nested list or map.
        if (item.IsScalar() && !item.text.empty()) {
            list.entries.push_back({item.text, item.line});
            continue;
        }
        errors.Add(file, item.line, "", std::string(notAName) + ", not " + item.Describe() + ".");
        list.whole = false;
    }
    return list;
}

} // namespace engine
