// The art baker: SVG sprites to atlas textures and their descriptions.
//
//   bake --atlas NAME --out FOLDER [FILE.svg...]   bake one atlas (the build does this)
//   bake --sheet FILE.png                          every atlas of content/art on one labelled picture
//   bake --icon FILE.svg --size N --png FILE.png   the desktop's icon at one size (the build does this)
#include <cstdio>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <tools/bake/atlas.h>
#include <tools/bake/bake_error.h>
#include <tools/bake/review_sheet.h>
#include <tools/bake/svg_sprite.h>

namespace {

using tools::bake::Atlas;

// Bakes one atlas per folder directly inside `art`, named after that folder. The first BakeError
// ends the whole run, so the caller gets either all the atlases or none.
std::vector<Atlas> BakeEveryAtlas(const std::filesystem::path& art) {
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(art)) {
        // Files lying beside the folders belong to no atlas and are passed over.
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    // The iterator's order is unspecified; sorting gives the sheet the same order on every
    // machine.
    std::ranges::sort(folders);
    std::vector<Atlas> atlases;
    for (const std::filesystem::path& folder : folders) {
        const auto sources = tools::bake::AtlasSources(folder);
        atlases.push_back(tools::bake::BakeAtlas(folder.filename().string(), sources));
    }
    return atlases;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes the SVG sprites of content/art into atlases.", "bake");
    std::string atlas;
    std::filesystem::path out;
    std::vector<std::filesystem::path> files;
    std::filesystem::path sheet;
    auto* atlasOption = app.add_option("--atlas", atlas, "The atlas to bake: the name of its folder");
    app.add_option("--out", out, "Where <atlas>.png and <atlas>.yaml go")->needs(atlasOption);
    app.add_option("files", files, "The atlas's SVG files")->needs(atlasOption);
    app.add_option("--sheet", sheet, "Draw every atlas of content/art on this PNG file for review")
        ->excludes(atlasOption);
    // With the needs() on --out above, neither option works alone. The lookup is by name, so --out
    // must be registered before this line.
    atlasOption->needs("--out");
    std::filesystem::path icon;
    std::filesystem::path iconPng;
    int iconSize = 0;
    // CLI11 applies an exclusion in both directions, so the three modes shut each other out
    // whichever option declares it.
    auto* iconOption = app.add_option("--icon", icon, "Draw this SVG file as a square icon")
                           ->excludes(atlasOption)
                           ->excludes("--sheet");
    // The range is checked only when the option is given. Since --icon needs --size, RenderIcon
    // gets 1 to 4096 and never the initial 0.
    app.add_option("--size", iconSize, "The icon's width and height in pixels")
        ->needs(iconOption)
        ->check(CLI::Range(1, 4096));
    app.add_option("--png", iconPng, "Where the icon goes")->needs(iconOption);
    // Added last because both names must already exist.
    iconOption->needs("--size")->needs("--png");
    // On a parse error or --help this macro returns from main with CLI11's own exit code.
    CLI11_PARSE(app, argc, argv);

    try {
        // The parser has ruled out mixed modes, so the order of these tests decides nothing; an
        // empty value means that the option was not given. In each mode the baking or drawing
        // finishes before the writing starts, so a source that fails leaves the output untouched.
        if (!sheet.empty()) {
            const std::vector<Atlas> atlases = BakeEveryAtlas(SIMMER_ART_DIR);
            tools::bake::WritePng(tools::bake::DrawReviewSheet(atlases), sheet);
        } else if (!icon.empty()) {
            tools::bake::WritePng(tools::bake::RenderIcon(icon, iconSize), iconPng);
        } else if (!atlas.empty()) {
            tools::bake::WriteAtlas(tools::bake::BakeAtlas(atlas, files), out);
        } else {
            std::fputs(app.help().c_str(), stderr);
            // 2 tells a call without a mode from a failed bake, which returns 1.
            return 2;
        }
    } catch (const tools::bake::BakeError& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    } catch (const std::filesystem::filesystem_error& error) {
        // Raised, for example, when the art folder cannot be listed.
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
    return 0;
}
