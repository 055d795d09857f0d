// The field kind of sprites: content names one "<atlas>/<name>" (null is no
// sprite). The atlas is read from Paths::BakedFolder()/art when content loads,
// so a missing atlas or sprite is reported with the file, line and field. Its
// picture is read (on a worker) once an object that shows the sprite is made,
// so that a scene's pictures are being read while it is put together.
#pragma once

#include <engine/content/field_kind.h>
#include <engine/render/sprite.h>

namespace engine {

template <>
struct FieldKind<Sprite> : LeafKind<Sprite> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
    static void Apply(const Value& value, Sprite& member, const ApplyContext& context);
};

} // namespace engine
