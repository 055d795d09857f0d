// Field kinds of references. What a Ref<T> names depends on T:
//   a data asset type   the asset's name ("biomes/forest"), resolved through the library;
//   Template            a template's name ("props/torch");
//   anything else       an object of the same template or scene by its path of child names
//                       from the root ("Flame/Spark", "." for the root), and on it the first
//                       component that is a T (or the object itself for Ref<SceneObject>).
// TemplateRef<T> names a template whose root must carry a T. Null is no reference.
// Cloning points references inside the original at the clone's objects.
#pragma once

#include <engine/content/content_type.h>
#include <engine/content/field_kind.h>
#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/scene/data_asset.h>
#include <engine/scene/scene_object.h>

namespace engine {

namespace detail {

/// The scalar of a reference, or nothing after reporting what is wrong.
const std::string* ReferenceText(const ContentNode& node, ReadContext& context);
DataAsset* ReadAssetName(const ContentNode& node, ReadContext& context);
Template* ReadTemplateName(const ContentNode& node, ReadContext& context);
void ReportWrongAssetType(const ContentNode& node, ReadContext& context, const DataAsset& asset,
                          const std::string& expected);
/// Checks, once every template is put together, that the template's root carries the type.
void DeferRootCheck(const ContentNode& node, ReadContext& context, const Template& target,
                    bool (*accepts)(const ContentType&), const std::string& expected);

} // namespace detail

template <class T>
struct FieldKind<Ref<T>> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        if (node.IsNull()) return Value();
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            DataAsset* asset = detail::ReadAssetName(node, context);
            if (!asset) return std::nullopt;
            T* typed = dynamic_cast<T*>(asset);
            if (!typed) {
                detail::ReportWrongAssetType(node, context, *asset, ShortTypeName(typeid(T)));
                return std::nullopt;
            }
            return Value::Leaf(Ref<T>(typed));
        } else if constexpr (std::is_same_v<std::remove_const_t<T>, Template>) {
            Template* found = detail::ReadTemplateName(node, context);
            if (!found) return std::nullopt;
            return Value::Leaf(Ref<T>(found));
        } else {
            const std::string* path = detail::ReferenceText(node, context);
            if (!path) return std::nullopt;
            InnerRef ref;
            ref.path = *path;
            if constexpr (!std::is_same_v<T, SceneObject>) ref.accepts = &IsA<T>;
            ref.targetName = std::is_same_v<T, SceneObject> ? "object" : ShortTypeName(typeid(T));
            ref.mark = context.Mark(node);
            ref.field = context.Field();
            return Value(std::move(ref));
        }
    }

    static void Apply(const Value& value, Ref<T>& member, const ApplyContext& context) {
        if (value.IsNull()) {
            member.Reset();
        } else if (const auto* leaf = std::get_if<std::any>(&value.data)) {
            member = std::any_cast<const Ref<T>&>(*leaf);
        } else if (const auto* inner = std::get_if<InnerRef>(&value.data)) {
            SceneObject* object = context.Object(inner->node);
            if constexpr (std::is_same_v<T, SceneObject>) {
                member = Ref<T>(object);
            } else if constexpr (!std::is_base_of_v<DataAsset, T> &&
                                 !std::is_same_v<std::remove_const_t<T>, Template>) {
                member = object ? Ref<T>(object->GetComponent<T>()) : Ref<T>();
            }
        }
    }

    static void Copy(const Ref<T>& original, Ref<T>& member, const CloneContext& context) {
        member = context.Remap(original);
    }
};

template <class T>
struct FieldKind<TemplateRef<T>> : LeafKind<TemplateRef<T>> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        if (node.IsNull()) return Value::Leaf(TemplateRef<T>());
        Template* found = detail::ReadTemplateName(node, context);
        if (!found) return std::nullopt;
        if constexpr (!std::is_same_v<T, SceneObject>) {
            detail::DeferRootCheck(node, context, *found, &IsA<T>, ShortTypeName(typeid(T)));
        }
        return Value::Leaf(TemplateRef<T>(*found));
    }
};

} // namespace engine
