#include <algorithm>
#include <map>
#include <string>

#include <engine/audio/field_kind_audio_clip.h>
#include <engine/core/paths.h>
#include <engine/core/static_state.h>

namespace engine {
namespace {

// One load of each file for the world that reads its content.
Static<std::map<std::string, AudioClip, std::less<>>> s_loaded;

/// A clip's name is a plain path below the content folder.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part(name.data() + start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

} // namespace

std::optional<Value> FieldKind<AudioClip>::Read(const ContentNode& node, ReadContext& context) {
    if (node.IsNull()) return Value::Leaf(AudioClip());
    const std::optional<std::string> name = detail::ReadText(node, context);
    if (!name) return std::nullopt;
    if (!IsPlainName(*name)) {
        context.Error(node, "expected a sound's path under the content folder, as \"sounds/click\", got \"" +
                                *name + "\"");
        return std::nullopt;
    }
    if (const auto found = s_loaded->find(*name); found != s_loaded->end()) return Value::Leaf(found->second);

    const std::filesystem::path file = Paths::ContentFolder() / (*name + ".ogg");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        context.Error(node, "there is no sound file " + file.generic_string());
        return std::nullopt;
    }
    const bool music = name->starts_with("music/");
    try {
        AudioClip clip =
            AudioClip::Load(file, music ? AudioClip::Loading::Streamed : AudioClip::Loading::Whole, *name);
        s_loaded->emplace(*name, clip);
        return Value::Leaf(std::move(clip));
    } catch (const AudioClipError& failure) {
        context.Error(node, failure.what());
        return std::nullopt;
    } catch (const std::exception& failure) {
        // Whatever else reading it raises (out of memory for a huge one) is this file's fault too.
        context.Error(node, "cannot read the sound file " + file.generic_string() + ": " + failure.what());
        return std::nullopt;
    }
}

} // namespace engine
