/*
 * Get finds and loads the font on its first call and remembers either the font or the failure, so
 * later calls neither search nor log again until Release clears both.
 */
#include <engine/core/log.h>
#include <engine/text/font_asset.h>
#include <engine/text/font_files.h>

namespace engine {

void FontAsset::Describe(Schema<FontAsset>& schema) {
    schema.Field("file", &FontAsset::_file).Required();
    schema.Field("face", &FontAsset::_face).AtLeast(0);
}

std::shared_ptr<const Font> FontAsset::Get() {
    if (_font || _failed) return _font;
    const std::filesystem::path path = FontFiles::Find(_file);
    if (path.empty()) {
        std::string folders;
        for (const std::filesystem::path& folder : FontFiles::Folders())
            folders += (folders.empty() ? "" : ", ") + folder.string();
        Log::Error("The font file " + _file + " is in none of the font folders (" + folders +
                       "); is its font package installed?",
                   *this);
        _failed = true;
        return nullptr;
    }
    // Only FontError counts as a failed load; any other exception passes to the caller with
    // _failed still false, so the next Get tries again.
    try {
        _font = Font::Load(path, _face);
    } catch (const FontError& error) {
        Log::Error(error.what(), *this);
        _failed = true;
    }
    return _font;
}

void FontAsset::Release() noexcept {
    _font.reset();
    _failed = false;
}

} // namespace engine
