/*
 * Turns shader text into a Shader: shared text, passes and a list of included files. Find looks in
 * the cache, else reads the file and hands it to FromSource, which goes through the lines, opens a
 * pass at each "#pass" line and gives the other lines to IncludeWriter. That appends a line to the
 * text being built, or writes an included file out in its place, calling itself for nested
 * includes. Only Find touches the cache, and a ShaderError leaves before anything is stored there.
 */
#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <engine/core/paths.h>
#include <engine/core/static_state.h>
#include <engine/render/shader.h>

namespace engine {
namespace {

class ShaderCache final : public StaticResettable {
public:
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;

private:
    // Drops only the cache's references: a shader still held elsewhere lives on, and the next Find
    // of its name reads the file again and yields a new serial.
    void ResetStatic() override { shaders.clear(); }
};

ShaderCache& Cache() {
    static ShaderCache cache;
    return cache;
}

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The result is a view into the given line, so it lives no longer than that text. A line of spaces
// and tabs alone gives an empty view.
std::string_view TrimStart(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : line.substr(first);
}

/// The directive a line holds ("include" for `#include "x"`, "ifdef", ...), or nothing.
std::string_view Directive(std::string_view line) {
    // Blanks may stand on both sides of the hash: "  # ifdef VERTEX" gives "ifdef", as the word
    // ends at the first character that is not a letter.
    std::string_view rest = TrimStart(line);
    if (!rest.starts_with('#')) return {};
    rest = TrimStart(rest.substr(1));
    std::size_t length = 0;
    // The cast is needed because isalpha is undefined for negative values, which bytes above 127
    // have where char is signed.
    while (length < rest.size() && std::isalpha(static_cast<unsigned char>(rest[length])))
        ++length;
    return rest.substr(0, length);
}

/// How a line changes the depth of #if blocks it stands in.
int DepthChange(std::string_view directive) {
    if (directive == "if" || directive == "ifdef" || directive == "ifndef") return 1;
    if (directive == "endif") return -1;
    // "else" and "elif" land here too, since they stay inside the block already open.
    return 0;
}

std::string At(const std::string& file, int line) {
    return file + ":" + std::to_string(line) + ": ";
}

// Gives nothing only when the file cannot be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Calls `line(text, number)` for every line of a text, numbered from 1.
template <class F>
void ForEachLine(std::string_view text, F&& line) {
    int number = 0;
    std::size_t at = 0;
    // The test is <= so that the text after the last newline counts as a line even when empty:
    // "a\n" gives "a" and "", and an empty text gives one empty line.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        line(text.substr(at, end - at), ++number);
        at = end + 1;
    }
}

/// Writes included files out in place of their include lines, with the #line directives that
/// keep the driver's messages pointing into each file.
class IncludeWriter {
public:
    // The list of includes is held by reference and must outlive the writer. The shader's own name
    // starts the open files, so a piece that includes the shader is caught as a loop.
    IncludeWriter(std::filesystem::path folder, std::string shaderFile, std::vector<std::string>& includes)
        : _folder(std::move(folder))
        , _includes(includes)
        , _open{std::move(shaderFile)} {}

    /// The line `line` of file `file` (the driver's source `source`) into `into`, written out if it
    /// includes.
    void Line(std::string& into, std::string_view line, const std::string& file, int number, int source,
              int& depth) {
        const std::string_view directive = Directive(line);
        if (directive == "include") {
            // A file is written once per pass and both stages share the pass's text, so an include
            // inside #ifdef VERTEX would be absent from the fragment stage.
            if (depth > 0) throw ShaderError(At(file, number) + "an include must stand outside #if blocks");
            Include(into, line, file, number, source);
            return;
        }
        depth += DepthChange(directive);
        into.append(line);
        into.push_back('\n');
    }

    /// The files written out so far in the text being built, which the passes start from.
    std::set<std::string>& Written() noexcept { return _written; }

private:
    void Include(std::string& into, std::string_view line, const std::string& file, int number, int source) {
        const std::string name = IncludedName(line, file, number);
        // This check must come before the one on _written: a file enters _written before its lines
        // are gone through, so the other order would silently skip a loop. If a.glsl includes
        // b.glsl and that includes a.glsl, the message ends in "a.glsl -> b.glsl -> a.glsl".
        if (const auto open = std::find(_open.begin(), _open.end(), name); open != _open.end()) {
            std::string round;
            for (auto it = open; it != _open.end(); ++it)
                round += *it + " -> ";
            throw ShaderError(At(file, number) + "\"" + name + "\" includes itself: " + round + name);
        }
        // The empty line written here keeps the following lines at their numbers without a #line
        // directive.
        if (_written.contains(name)) {
            // Already in this pass: the line stands for nothing.
            into.push_back('\n');
            return;
        }
        const std::filesystem::path path = _folder / name;
        const std::optional<std::string> text = ReadFile(path);
        if (!text)
            throw ShaderError(At(file, number) + "there is no file \"" + name + "\" to include (" +
                              path.string() + ")");
        // A file met again in a later pass keeps its first number. The first file gets 0 + 1 = 1,
        // as 0 stands for the shader's own file.
        auto known = std::find(_includes.begin(), _includes.end(), name);
        if (known == _includes.end()) known = _includes.insert(_includes.end(), name);
        const int included = static_cast<int>(known - _includes.begin()) + 1;

        _written.insert(name);
        _open.push_back(name);
        into += "#line 1 " + std::to_string(included) + "\n";
        // The include stands outside any block, so the included file counts its own depth from
        // zero and cannot disturb its includer's.
        int depth = 0;
        const std::string includedFile = path.string();
        ForEachLine(*text, [&](std::string_view inner, int innerNumber) {
            if (Directive(inner) == "pass")
                throw ShaderError(At(includedFile, innerNumber) + "an included file cannot start a pass");
            Line(into, inner, includedFile, innerNumber, included, depth);
        });
        _open.pop_back();
        into += "#line " + std::to_string(number + 1) + " " + std::to_string(source) + "\n";
    }

    /// The included file's name from the include folder, checked to stay inside it.
    static std::string IncludedName(std::string_view line, const std::string& file, int number) {
        std::string_view rest = TrimStart(line);
        // The 7 is the length of "include"; the search cannot fail, as Line calls this only for
        // that directive.
        rest = TrimStart(rest.substr(rest.find("include") + 7));
        const std::size_t close =
            rest.size() > 1 && rest.front() == '"' ? rest.find('"', 1) : std::string_view::npos;
        // A close of 1 means empty quotes. Anything but blanks after the closing quote is refused,
        // a trailing comment included.
        if (close == std::string_view::npos || close == 1 || !TrimStart(rest.substr(close + 1)).empty())
            throw ShaderError(At(file, number) + "an include names one file in double quotes");
        // Normalising first gives one file one spelling for the loop and repeat checks, and brings
        // any leading ".." to the front: "common/../x.glsl" becomes "x.glsl" and passes,
        // "common/../../x.glsl" becomes "../x.glsl" and is refused.
        const std::filesystem::path name =
            std::filesystem::path(rest.substr(1, close - 1)).lexically_normal();
        const std::string generic = name.generic_string();
        if (name.is_absolute() || name.has_root_name() || generic == ".." || generic.starts_with("../") ||
            generic == ".")
            throw ShaderError(At(file, number) + "the include \"" + std::string(rest.substr(1, close - 1)) +
                              "\" leaves the shaders folder");
        return generic;
    }

    std::filesystem::path _folder;
    std::vector<std::string>& _includes;
    /// The files being written out, the shader's own first.
    std::vector<std::string> _open;
    // Names written out in the current text; FromSource sets it back at each pass.
    std::set<std::string> _written;
};

} // namespace

bool ShaderPass::HasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::shared_ptr<const Shader> Shader::FromSource(std::string name, std::string file, std::string_view text,
                                                 const std::filesystem::path& includeFolder) {
    static std::atomic<std::uint64_t> serials{0};
    auto shader = std::make_shared<Shader>();
    shader->_name = std::move(name);
    shader->_file = std::move(file);
    // Serials start at 1, so the field's default 0 belongs to no shader built here; the atomic
    // keeps them distinct across threads.
    shader->_serial = ++serials;

    IncludeWriter includes(includeFolder.empty() ? Paths::ContentFolder() / "shaders" : includeFolder,
                           shader->_name + ".glsl", shader->_includes);
    std::set<std::string> writtenInCommon;
    // Points at the text that lines go to: the shared text first, then the newest pass's source.
    std::string* into = &shader->_common;
    int depth = 0;
    ForEachLine(text, [&](std::string_view line, int lineNumber) {
        if (!line.starts_with("#pass")) {
            includes.Line(*into, line, shader->_file, lineNumber, 0, depth);
            return;
        }
        std::vector<std::string> words = Words(line.substr(5));
        if (words.empty()) throw ShaderError(At(shader->_file, lineNumber) + "a pass needs a name");
        ShaderPass pass;
        pass.name = words.front();
        pass.tags.assign(words.begin() + 1, words.end());
        pass.firstLine = lineNumber + 1;
        if (shader->FindPass(pass.name) >= 0)
            throw ShaderError(At(shader->_file, lineNumber) + "the pass '" + pass.name + "' is given twice");
        // Every pass follows the shared text, so it starts with the files written out there.
        if (shader->_passes.empty()) writtenInCommon = includes.Written();
        // Without this reset, a file included by the first pass would be skipped in the second,
        // which is compiled without the first's text.
        includes.Written() = writtenInCommon;
        shader->_passes.push_back(std::move(pass));
        // Taken anew after each push_back, since a growing vector moves its passes and would leave
        // the old pointer dangling.
        into = &shader->_passes.back().source;
    });
    if (shader->_passes.empty()) {
        shader->_passes.push_back({"Default", {}, std::move(shader->_common), 1});
        // A moved-from string has no specified content, so it is emptied explicitly.
        shader->_common.clear();
    }
    return shader;
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    auto& shaders = Cache().shaders;
    if (auto found = shaders.find(name); found != shaders.end()) return found->second;
    // The slash matters: "common/sprite" is refused, but a shader whose name merely begins with
    // "common" is not.
    if (name.starts_with(std::string(PIECES_FOLDER) + "/"))
        throw ShaderError("\"" + std::string(name) + "\" is a piece for shaders to include, not a shader.");
    const std::filesystem::path folder = Paths::ContentFolder() / "shaders";
    const std::filesystem::path file = folder / (std::string(name) + ".glsl");
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw ShaderError("There is no shader " + file.string() + ".");
    auto shader = FromSource(std::string(name), file.string(), *text, folder);
    // Reached only when FromSource succeeded, so a malformed file is read afresh at the next Find.
    shaders.emplace(std::string(name), shader);
    return shader;
}

int Shader::FindPass(std::string_view name) const noexcept {
    for (std::size_t i = 0; i < _passes.size(); ++i) {
        if (_passes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Passes are searched in file order, so their order decides when several carry the tag.
int Shader::FindPassWithTag(std::string_view tag) const noexcept {
    for (std::size_t i = 0; i < _passes.size(); ++i) {
        if (_passes[i].HasTag(tag)) return static_cast<int>(i);
    }
    return -1;
}

} // namespace engine
