/*
 * Checks the text and names that references are written with. Each reader reports its own error
 * and returns null, so callers only have to stop. Asset and template names are looked up at once,
 * while the check of a template's root is deferred.
 */
#include <engine/content/field_kind_ref.h>

namespace engine::detail {

const std::string* ReferenceText(const ContentNode& node, ReadContext& context) {
    if (!node.IsScalar() || node.text.empty()) {
        context.Error(node, "expected a path of object names, got " + node.Describe());
        return nullptr;
    }
    if (!context.AllowsSceneReferences()) {
        context.Error(node, "a data asset cannot refer to objects of a template or scene");
        return nullptr;
    }
    // Points into the node, so it is valid only as long as the node's text is.
    return &node.text;
}

DataAsset* ReadAssetName(const ContentNode& node, ReadContext& context) {
    if (!node.IsScalar()) {
        context.Error(node, "expected the name of a data asset, got " + node.Describe());
        return nullptr;
    }
    // Without a directory every name counts as not found.
    DataAsset* asset = context.Directory() ? context.Directory()->FindAsset(node.text) : nullptr;
    if (!asset) context.Error(node, "no data asset is named \"" + node.text + "\"");
    return asset;
}

Template* ReadTemplateName(const ContentNode& node, ReadContext& context) {
    if (!node.IsScalar()) {
        context.Error(node, "expected the name of a template, got " + node.Describe());
        return nullptr;
    }
    Template* found = context.Directory() ? context.Directory()->FindTemplate(node.text) : nullptr;
    if (!found) context.Error(node, "no template is named \"" + node.text + "\"");
    return found;
}

// typeid on the reference yields the asset's dynamic type, so the message names the concrete type.
void ReportWrongAssetType(const ContentNode& node, ReadContext& context, const DataAsset& asset,
                          const std::string& expected) {
    context.Error(node, "\"" + node.text + "\" is a " + ShortTypeName(typeid(asset)) + ", not a " + expected);
}

void DeferRootCheck(const ContentNode& node, ReadContext& context, const Template& target,
                    bool (*accepts)(const ContentType&), const std::string& expected) {
    // File, line and field are captured now because the check runs after reading has moved on; the
    // target is held by reference and must still exist then.
    context.Defer([&target, accepts, expected, file = context.File(), line = node.line,
                   field = context.Field()](ContentErrors& errors) {
        if (!target.RootCarries(accepts)) {
            errors.Add(file, line, field,
                       "the template \"" + target.Name() + "\" has no " + expected + " on its root");
        }
    });
}

} // namespace engine::detail
