// FontAsset: a font as content names it. Its data-asset name is its address:
// content/data/Fonts/Fallback/ja.yaml is the font "Fonts/Fallback/ja".
//
//   type: Font
//   fields: { file: truetype/wqy/wqy-microhei.ttc, face: 0 }
//
// `file` is a path below the system's font folders (font_files.h) or an
// absolute path. The face is loaded on first use and kept until released, so
// fonts that a locale needs only sometimes cost nothing until then.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <engine/content/schema.h>
#include <engine/scene/data_asset.h>
#include <engine/text/font.h>

namespace engine {

class FontAsset final : public DataAsset {
public:
    static void Describe(Schema<FontAsset>& schema);

    /// The loaded font; nullptr when its file is missing or unreadable, which is
    /// logged as an error once (with the folders searched) until Release.
    std::shared_ptr<const Font> Get();
    bool IsLoaded() const noexcept { return _font != nullptr; }
    /// Drops this asset's hold on the font; texts that still use it keep it alive.
    void Release() noexcept;

    const std::string& FilePath() const noexcept { return _file; }

private:
    std::string _file;
    std::int32_t _face = 0;
    std::shared_ptr<const Font> _font;
    bool _failed = false;
};

} // namespace engine
