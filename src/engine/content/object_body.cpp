#include <algorithm>

#include <engine/content/content_registry.h>
#include <engine/content/object_body.h>

namespace engine::detail {
namespace {

/// A plain value of a field kind, read under the object's label ("torch/Flame.position").
template <class K>
std::optional<K> ReadPlain(const ContentNode& node, ReadContext& context, std::string_view key,
                           const FieldRules* rules = nullptr) {
    ReadContext::FieldScope scope(context, key, rules);
    std::optional<Value> value = FieldKind<K>::Read(node, context);
    if (!value) return std::nullopt;
    K result{};
    FieldKind<K>::Apply(*value, result, ApplyContext());
    return result;
}

bool ExpectMap(const ContentNode& node, ReadContext& context, std::string_view key) {
    if (node.IsMap() || node.IsNull()) return true;
    ReadContext::FieldScope scope(context, key, nullptr);
    context.Error(node, "expected a map, got " + node.Describe());
    return false;
}

void ReadComponents(const ContentNode& map, ReadContext& context, ObjectBody& body) {
    if (!ExpectMap(map, context, "components")) return;
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        const std::string& name = map.keys[i];
        const ContentType* type = context.Registry().FindComponent(name);
        if (!type) {
            context.Error(map.keyLines[i], body.label + ".components." + name,
                          "unknown component type \"" + name + "\"");
            continue;
        }
        ReadContext::LabelScope label(context, name);
        body.components.push_back({type, type->schema->Read(map.items[i], context)});
    }
}

void ReadChildren(const ContentNode& map, ReadContext& context, ObjectBody& body, std::string_view key) {
    if (!ExpectMap(map, context, key)) return;
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        const std::string& name = map.keys[i];
        const std::string label = body.label.empty() ? name : body.label + "/" + name;
        if (name.empty() || name == "." || name.find('/') != std::string::npos) {
            context.Error(map.keyLines[i], label, "an object's name is neither empty, \".\" nor holds a '/'");
            continue;
        }
        body.children.push_back(ReadObjectBody(map.items[i], label, context));
        body.children.back().name = name;
    }
}

void ReadBase(const ContentNode& node, ReadContext& context, ObjectBody& body) {
    ReadContext::FieldScope scope(context, "extends", nullptr);
    body.baseLine = node.line;
    if (!node.IsScalar()) {
        context.Error(node, "expected the name of a template, got " + node.Describe());
        return;
    }
    body.base = context.Directory() ? context.Directory()->FindTemplate(node.text) : nullptr;
    if (!body.base) context.Error(node, "no template is named \"" + node.text + "\"");
}

} // namespace

ObjectBody ReadObjectBody(const ContentNode& map, const std::string& label, ReadContext& context) {
    static const FieldRules LAYER_RULES{false, 0.0, 31.0, {}};
    ObjectBody body;
    body.mark = context.Mark(map);
    body.label = label;
    ReadContext::LabelScope labelScope(context, label);
    if (map.IsNull()) return body;
    if (!map.IsMap()) {
        context.Error(map, "expected a map describing an object, got " + map.Describe());
        return body;
    }
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        const std::string& key = map.keys[i];
        const ContentNode& value = map.items[i];
        if (key == "extends") {
            ReadBase(value, context, body);
        } else if (key == "active") {
            body.active = ReadPlain<bool>(value, context, key);
        } else if (key == "layer") {
            body.layer = ReadPlain<int>(value, context, key, &LAYER_RULES);
        } else if (key == "position") {
            body.position = ReadPlain<Vector3>(value, context, key);
        } else if (key == "rotation") {
            body.rotation = ReadPlain<Vector3>(value, context, key);
        } else if (key == "scale") {
            body.scale = ReadPlain<Vector3>(value, context, key);
        } else if (key == "components") {
            ReadComponents(value, context, body);
        } else if (key == "children") {
            ReadChildren(value, context, body, key);
        } else {
            context.Error(map.keyLines[i], label + "." + key, "unknown key");
        }
    }
    return body;
}

ObjectBody ReadSceneBody(const ContentNode& map, const std::string& label, ReadContext& context) {
    ObjectBody body;
    body.mark = context.Mark(map);
    ReadContext::LabelScope labelScope(context, label);
    if (!map.IsMap() && !map.IsNull()) {
        context.Error(map, "expected a map with the scene's objects, got " + map.Describe());
        return body;
    }
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        if (map.keys[i] == "objects") {
            ReadChildren(map.items[i], context, body, "objects");
        } else {
            context.Error(map.keyLines[i], label + "." + map.keys[i], "unknown key");
        }
    }
    return body;
}

} // namespace engine::detail
