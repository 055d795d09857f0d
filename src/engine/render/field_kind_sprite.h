// The field kind of sprites: content names one "<atlas>/<name>" (null is no
// sprite). The atlas is read from Paths::BakedFolder()/art when content loads,
// so a missing atlas or sprite is reported with the file, line and field.
#pragma once

#include <engine/content/field_kind.h>
#include <engine/render/sprite.h>

namespace engine {

template <>
struct FieldKind<Sprite> : LeafKind<Sprite> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
};

} // namespace engine
