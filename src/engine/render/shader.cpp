#include <atomic>
#include <fstream>
#include <map>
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

} // namespace

bool ShaderPass::HasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::shared_ptr<const Shader> Shader::FromSource(std::string name, std::string file, std::string_view text) {
    static std::atomic<std::uint64_t> serials{0};
    auto shader = std::make_shared<Shader>();
    shader->_name = std::move(name);
    shader->_file = std::move(file);
    shader->_serial = ++serials;

    std::string* into = &shader->_common;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        ++lineNumber;
        if (line.starts_with("#pass")) {
            std::vector<std::string> words = Words(line.substr(5));
            if (words.empty())
                throw ShaderError(shader->_file + ":" + std::to_string(lineNumber) + ": a pass needs a name");
            ShaderPass pass;
            pass.name = words.front();
            pass.tags.assign(words.begin() + 1, words.end());
            pass.firstLine = lineNumber + 1;
            if (shader->FindPass(pass.name) >= 0)
                throw ShaderError(shader->_file + ":" + std::to_string(lineNumber) + ": the pass '" +
                                  pass.name + "' is given twice");
            shader->_passes.push_back(std::move(pass));
            into = &shader->_passes.back().source;
        } else {
            into->append(line);
            into->push_back('\n');
        }
        at = end + 1;
    }
    if (shader->_passes.empty()) {
        shader->_passes.push_back({"Default", {}, std::move(shader->_common), 1});
        shader->_common.clear();
    }
    return shader;
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    auto& shaders = Cache().shaders;
    if (auto found = shaders.find(name); found != shaders.end()) return found->second;
    const std::filesystem::path file = Paths::ContentFolder() / "shaders" / (std::string(name) + ".glsl");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ShaderError("There is no shader " + file.string() + ".");
    std::ostringstream text;
    text << stream.rdbuf();
    auto shader = FromSource(std::string(name), file.string(), text.str());
    shaders.emplace(std::string(name), shader);
    return shader;
}

int Shader::FindPass(std::string_view name) const noexcept {
    for (std::size_t i = 0; i < _passes.size(); ++i) {
        if (_passes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int Shader::FindPassWithTag(std::string_view tag) const noexcept {
    for (std::size_t i = 0; i < _passes.size(); ++i) {
        if (_passes[i].HasTag(tag)) return static_cast<int>(i);
    }
    return -1;
}

} // namespace engine
