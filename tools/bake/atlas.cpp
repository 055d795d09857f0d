/*
 * Packs a folder's SVG sprites into one texture and writes it as a PNG beside a YAML description
 * of where each sprite lies. AtlasSources finds the files, BakeAtlas loads, sorts and packs them
 * in memory, and WriteAtlas puts the result on disk. Sorting by name makes the result independent
 * of the order in which the files are given. Problems found here are thrown as BakeError.
 */
#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include <tools/bake/atlas.h>
#include <tools/bake/atlas_packer.h>
#include <tools/bake/bake_error.h>
#include <tools/bake/svg_sprite.h>

namespace tools::bake {
namespace {

// Moves a finished temporary file over the real one. If that fails, the temporary is removed and
// the old file stays.
void Replace(const std::filesystem::path& temporary, const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Passing the error code keeps a failed removal from throwing in place of the BakeError
        // below.
        std::filesystem::remove(temporary, error);
        throw BakeError(fmt::format("{}: cannot be replaced", file.string()));
    }
}

} // namespace

Atlas BakeAtlas(const std::string& name, std::span<const std::filesystem::path> files) {
    if (!IsArtName(name)) {
        throw BakeError(fmt::format(
            "atlas {}: an atlas's folder name is lowercase letters, digits and underscores", name));
    }
    std::vector<Sprite> sprites;
    // Sources that fail to load are gathered, one message a line, so a single bake reports all of
    // them.
    std::string failures;
    for (const std::filesystem::path& file : files) {
        try {
            sprites.push_back(LoadSprite(file));
        } catch (const BakeError& error) {
            failures += failures.empty() ? "" : "\n";
            failures += error.what();
        }
    }
    if (!failures.empty()) throw BakeError(failures);
    std::ranges::sort(sprites, {}, &Sprite::name);
    // After the sort, equal names are neighbours, so comparing adjacent sprites finds any
    // duplicate.
    const auto twin = std::ranges::adjacent_find(sprites, {}, &Sprite::name);
    if (twin != sprites.end()) {
        throw BakeError(fmt::format("atlas {}: two sources are named {}", name, twin->name));
    }

    // Extents, placements and sprites share one index, so the sprites must not be reordered from
    // here on.
    std::vector<Extent> extents;
    for (const Sprite& sprite : sprites)
        extents.push_back({sprite.image.width, sprite.image.height});
    const Packing packing = PackPictures(name.c_str(), extents, PADDING);

    Atlas atlas{name, Image(packing.width, packing.height), {}};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& sprite = sprites[i];
        const Placement at = packing.placements[i];
        PlaceExtruded(atlas.texture, sprite.image, at.x, at.y, PADDING);
        // The rectangle covers the picture without its padding: a 30 by 20 sprite placed at (4, 8)
        // gets [4, 8, 30, 20], whatever PADDING is.
        atlas.sprites.push_back({sprite.name,
                                 {at.x, at.y, sprite.image.width, sprite.image.height},
                                 sprite.pivotX,
                                 sprite.pivotY,
                                 sprite.border});
    }
    return atlas;
}

std::vector<std::filesystem::path> AtlasSources(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Subfolders are not searched, and the extension must match exactly, so "a.SVG" is passed
        // over.
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // A directory is listed in no particular order; sorting also fixes the order of load failures.
    std::ranges::sort(files);
    return files;
}

std::string AtlasYaml(const Atlas& atlas) {
    std::string yaml = fmt::format("texture: {}.png\nsize: [{}, {}]\npixelsPerUnit: {}\n", atlas.name,
                                   atlas.texture.width, atlas.texture.height, PIXELS_PER_UNIT);
    // A bare "sprites:" would read as null in YAML, so an empty atlas gets an explicit empty list.
    if (atlas.sprites.empty()) return yaml + "sprites: []\n";
    yaml += "sprites:\n";
    for (const AtlasSprite& sprite : atlas.sprites) {
        const auto& [x, y, width, height] = sprite.rect;
        // The names bind by position, so they must follow the border's field order.
        const auto& [left, bottom, right, top] = sprite.border;
        yaml += fmt::format("  - name: {}\n    rect: [{}, {}, {}, {}]\n    pivot: [{}, {}]\n"
                            "    border: [{}, {}, {}, {}]\n",
                            sprite.name, x, y, width, height, sprite.pivotX, sprite.pivotY, left, bottom,
                            right, top);
    }
    return yaml;
}

void WriteAtlas(const Atlas& atlas, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw BakeError(fmt::format("{}: cannot be made", folder.string()));

    const std::filesystem::path texture = folder / (atlas.name + ".png");
    const std::filesystem::path description = folder / (atlas.name + ".yaml");
    // Both files are written in full under .part names before either real file is replaced.
    WritePng(atlas.texture, texture.string() + ".part");
    {
        // Binary mode keeps the line ends the same on every platform. The enclosing block closes
        // the stream before the file is renamed, which Windows may refuse while it is open.
        std::ofstream stream(description.string() + ".part", std::ios::binary | std::ios::trunc);
        stream << AtlasYaml(atlas);
        // Flushing brings out write errors still held in the buffer; a stream that never opened
        // fails here as well.
        if (!stream.flush()) throw BakeError(fmt::format("{}: cannot be written", description.string()));
    }
    Replace(texture.string() + ".part", texture);
    Replace(description.string() + ".part", description);
}

} // namespace tools::bake
