// The field kind of clips. Content names a clip by its path under the content
// folder (engine::Paths::ContentFolder()) without ".ogg": "sounds/click" is
// content/sounds/click.ogg. Clips under music/ stream; all others are decoded
// whole when content loads. Null is no clip. A missing or undecodable file is
// an error with file, line and field. Every field that names one file shares
// one clip.
#pragma once

#include <engine/audio/audio_clip.h>
#include <engine/content/field_kind.h>

namespace engine {

template <>
struct FieldKind<AudioClip> : LeafKind<AudioClip> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
};

} // namespace engine
