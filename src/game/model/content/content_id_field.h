// Authoring a ContentId: a scalar of 32 hexadecimal digits,
//
//   id: 3f2a9c0d41b7e6583c1d0f9a2b4e7c61
//
// as YAML reads it whether it looks like a number or not.
#pragma once

#include <engine/content/field_kind.h>
#include <game/model/content/content_id.h>

template <>
struct engine::FieldKind<game::model::ContentId> : engine::LeafKind<game::model::ContentId> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        const std::optional<std::string> text = detail::ReadText(node, context);
        if (!text) return std::nullopt;
        const std::optional<game::model::ContentId> id = game::model::ContentId::Parse(*text);
        if (!id) {
            context.Error(node, "expected an identifier of 32 hexadecimal digits, got " + node.Describe());
            return std::nullopt;
        }
        return Value::Leaf(*id);
    }
};
