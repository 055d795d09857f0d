/*
 * Turns an atlas description into sprites that share one texture, and keeps the outcome by atlas
 * name. A full sprite name is split at its first slash; the first part goes through the cache,
 * which loads on a miss, and the rest is searched for in the atlas. Load checks everything before
 * returning, so an atlas from it is complete. Problems surface as MissingSpriteError, the one type
 * that the cache remembers and that reading ahead turns into content errors.
 */
#include <map>
#include <set>

#include <yaml-cpp/yaml.h>

#include <engine/content/yaml_reader.h>
#include <engine/core/paths.h>
#include <engine/core/static_state.h>
#include <engine/render/sprite_atlas.h>

namespace engine {
namespace {

// Checks nodes of one file and raises errors that carry its path, so that Load need not repeat
// either.
class AtlasFile {
public:
    explicit AtlasFile(const std::filesystem::path& file)
        : _file(file) {}

    [[noreturn]] void Fail(const YAML::Node& at, const std::string& message) const {
        // yaml-cpp counts lines from zero, hence the + 1. A node without a position leaves the
        // line out of the message.
        const int line = at.IsDefined() ? at.Mark().line + 1 : 0;
        throw MissingSpriteError(_file.string() + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
                                 message);
    }

    YAML::Node Field(const YAML::Node& map, const char* key) const {
        YAML::Node node = map[key];
        // A key with an empty value is defined and passes here; checking the kind of value is left
        // to the caller.
        if (!node.IsDefined()) Fail(map, std::string("missing '") + key + "'");
        return node;
    }

    template <std::size_t N>
    std::array<float, N> Numbers(const YAML::Node& map, const char* key) const {
        const YAML::Node node = Field(map, key);
        if (!node.IsSequence() || node.size() != N)
            Fail(node, std::string("'") + key + "' must be a list of " + std::to_string(N) + " numbers");
        std::array<float, N> numbers{};
        for (std::size_t i = 0; i < N; ++i)
            numbers[i] = Number(node[i], key);
        return numbers;
    }

    float Number(const YAML::Node& node, const char* key) const {
        float value = 0.f;
        // decode must run before isfinite, as it fills in the value. YAML can spell infinities and
        // NaN as floats, and isfinite refuses them.
        if (!node.IsScalar() || !YAML::convert<float>::decode(node, value) || !std::isfinite(value))
            Fail(node, std::string("'") + key + "' must hold numbers");
        return value;
    }

private:
    std::filesystem::path _file;
};

class AtlasCache final : public StaticResettable {
public:
    // Holds either a loaded atlas or, with a null atlas, the message of the failed load.
    struct Entry {
        std::shared_ptr<const SpriteAtlas> atlas;
        std::string failure;
    };
    // The transparent comparison lets Get look up a string_view without building a string.
    std::map<std::string, Entry, std::less<>> entries;

private:
    // Drops failures as well as atlases, so each name is read afresh afterwards.
    void ResetStatic() override { entries.clear(); }
};

AtlasCache& Cache() {
    static AtlasCache cache;
    return cache;
}

} // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& file) {
    const AtlasFile reader(file);
    YAML::Node root;
    try {
        root = YAML::LoadFile(file.string());
    } catch (const YAML::BadFile&) {
        // BadFile derives from YAML::Exception, so it has to be caught first; after the general
        // handler it would never be reached.
        throw MissingSpriteError("There is no atlas file " + file.string() + ".");
    } catch (const YAML::Exception& error) {
        throw MissingSpriteError(file.string() + ":" + std::to_string(error.mark.line + 1) + ": " +
                                 error.msg);
    }
    // An empty file loads as a null node and is refused here as well.
    if (!root.IsMap()) reader.Fail(root, "an atlas file is a map");

    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->_name = file.stem().string();
    const YAML::Node textureNode = reader.Field(root, "texture");
    if (!textureNode.IsScalar()) reader.Fail(textureNode, "'texture' must name the atlas's picture");
    // The picture is looked up relative to the description's own folder, not the working
    // directory.
    const std::filesystem::path picture = file.parent_path() / textureNode.as<std::string>();
    const auto size = reader.Numbers<2>(root, "size");
    atlas->_pixelsPerUnit = reader.Number(reader.Field(root, "pixelsPerUnit"), "pixelsPerUnit");
    if (!(atlas->_pixelsPerUnit > 0.f))
        reader.Fail(root["pixelsPerUnit"], "'pixelsPerUnit' must be positive");
    try {
        // A failure of the texture is raised again as MissingSpriteError at the 'texture' line;
        // Get stores no other type of error.
        atlas->_texture = Texture::FromFile(picture, FilterMode::Trilinear);
    } catch (const Error& error) {
        reader.Fail(textureNode, error.what());
    }
    const Vector2 actual{atlas->_texture->Size()};
    // Rectangles are in pixels of the baked picture, so a picture of another size would shift
    // every sprite. The exact float comparison works because picture sizes are whole numbers.
    if (actual.x != size[0] || actual.y != size[1])
        reader.Fail(root["size"], "'size' says " + fmt::format("{}x{}", size[0], size[1]) + " but " +
                                      picture.filename().string() +
                                      fmt::format(" is {}x{}", actual.x, actual.y));

    const YAML::Node sprites = reader.Field(root, "sprites");
    if (!sprites.IsSequence()) reader.Fail(sprites, "'sprites' must be a list");
    std::set<std::string, std::less<>> seen;
    for (const YAML::Node& entry : sprites) {
        if (!entry.IsMap()) reader.Fail(entry, "each sprite is a map");
        const YAML::Node nameNode = reader.Field(entry, "name");
        const std::string name = nameNode.IsScalar() ? nameNode.as<std::string>() : std::string();
        if (name.empty()) reader.Fail(nameNode, "a sprite needs a name");
        // Find returns the first match, so a second sprite of the same name could never be
        // reached.
        if (!seen.insert(name).second) reader.Fail(nameNode, "the sprite '" + name + "' is listed twice");
        const auto rect = reader.Numbers<4>(entry, "rect");
        const auto pivot = reader.Numbers<2>(entry, "pivot");
        // A missing border means zeros, but a border that is present must hold four numbers.
        const auto border =
            entry["border"].IsDefined() ? reader.Numbers<4>(entry, "border") : std::array<float, 4>{};
        try {
            // The texture and pixelsPerUnit have been checked by now, so an ArgumentError from
            // Create can only be about the rectangle. That is why the handler blames 'rect'.
            atlas->_sprites.push_back(Sprite::Create(atlas->_texture, {rect[0], rect[1], rect[2], rect[3]},
                                                     {pivot[0], pivot[1]}, atlas->_pixelsPerUnit,
                                                     {border[0], border[1], border[2], border[3]},
                                                     atlas->_name + "/" + name));
        } catch (const ArgumentError&) {
            reader.Fail(entry["rect"], "the sprite '" + name + "' does not lie inside the picture");
        }
    }
    return atlas;
}

Sprite SpriteAtlas::Find(std::string_view name) const {
    // Sprites store their full name, so the atlas name and the slash are skipped: for "kitchen"
    // the prefix is 8, and "kitchen/cook_idle" compares as "cook_idle". Load gives every sprite
    // that prefix, so substr stays in range.
    const std::size_t prefix = _name.size() + 1;
    for (const Sprite& sprite : _sprites) {
        if (std::string_view(sprite.Name()).substr(prefix) == name) return sprite;
    }
    return {};
}

namespace SpriteAtlases {

// Loads at most once per name until the cache is cleared. A failed load is stored too, so asking
// again for a broken atlas raises the same message without touching the disk.
std::shared_ptr<const SpriteAtlas> Get(std::string_view atlas) {
    auto& entries = Cache().entries;
    auto found = entries.find(atlas);
    if (found == entries.end()) {
        AtlasCache::Entry entry;
        try {
            // The name becomes a file stem, so separators and dots are refused before a path is
            // built. The refusal is thrown inside the try and so is remembered like a failed load.
            if (atlas.empty() || atlas.find_first_of("/\\.") != std::string_view::npos)
                throw MissingSpriteError("'" + std::string(atlas) + "' is not an atlas name.");
            entry.atlas = SpriteAtlas::Load(Paths::BakedFolder() / "art" / (std::string(atlas) + ".yaml"));
        } catch (const MissingSpriteError& error) {
            entry.failure = error.what();
        }
        // Stored only after the load has ended: an exception of another type passes through and
        // leaves no entry, so the next call tries again.
        found = entries.emplace(std::string(atlas), std::move(entry)).first;
    }
    if (!found->second.atlas) throw MissingSpriteError(found->second.failure);
    // The caller shares ownership, so its atlas survives a later Clear.
    return found->second.atlas;
}

Sprite Find(std::string_view fullName) {
    const std::size_t slash = fullName.find('/');
    // Both parts must be non-empty: "pot", "/pot" and "kitchen/" all fail. Only the first slash
    // splits, so any further one belongs to the sprite's name.
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == fullName.size())
        throw MissingSpriteError("'" + std::string(fullName) +
                                 "' is not a sprite name of the form \"<atlas>/<name>\".");
    const auto atlas = Get(fullName.substr(0, slash));
    Sprite sprite = atlas->Find(fullName.substr(slash + 1));
    if (!sprite)
        throw MissingSpriteError("The atlas '" + atlas->Name() + "' has no sprite '" +
                                 std::string(fullName.substr(slash + 1)) + "'.");
    return sprite;
}

void ReadAheadListed(const std::filesystem::path& file, ContentErrors& errors) {
    const std::optional<NameList> atlases =
        ReadNameList(file, "The atlases to read ahead are a list of atlas names.",
                     "An atlas to read ahead is a name", errors);
    if (!atlases) return;
    for (const NameList::Entry& atlas : atlases->entries) {
        // The try sits inside the loop so that one bad name does not stop the names after it.
        try {
            Get(atlas.name)->GetTexture()->ReadAhead();
        } catch (const MissingSpriteError& error) {
            errors.Add(file.filename().string(), atlas.line, "", error.what());
        }
    }
}

// Sprites already handed out stay usable, since each shares ownership of its texture. A later Get
// reads the file again and yields new sprites that compare unequal to the old ones.
void Clear() {
    Cache().entries.clear();
}

} // namespace SpriteAtlases
} // namespace engine
