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

/// A clip decoding on a worker is waited for once the content is read, and a file damaged past
/// its header is said then, at the line that names it.
void WaitAtTheEnd(const AudioClip& clip, const ContentNode& node, ReadContext& context) {
    context.Defer([clip, mark = context.Mark(node), field = context.Field()](ContentErrors& errors) {
        try {
            clip.FinishLoading();
        } catch (const AudioClipError& failure) {
            errors.Add(mark.File(), mark.line, field, failure.what());
        }
    });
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
    if (const auto found = s_loaded->find(*name); found != s_loaded->end()) {
        WaitAtTheEnd(found->second, node, context);
        return Value::Leaf(found->second);
    }

    const std::filesystem::path file = Paths::ContentFolder() / (*name + ".ogg");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        context.Error(node, "there is no sound file " + file.generic_string());
        return std::nullopt;
    }
    const bool music = name->starts_with("music/");
    try {
        // Effects decode on workers while the rest of the content is read; the loader waits for
        // them at its end, and a file damaged past its header is said then, at this line.
        AudioClip clip = AudioClip::Load(
            file, music ? AudioClip::Loading::Streamed : AudioClip::Loading::WholeOnWorker, *name);
        s_loaded->emplace(*name, clip);
        WaitAtTheEnd(clip, node, context);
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
