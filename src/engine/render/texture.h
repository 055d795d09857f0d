// Texture: a picture the GPU samples. Two kinds share this one type, so that
// materials and the batching take either:
//   - an image: RGBA pixels held here (made from memory or read from a PNG on
//     first use) and uploaded when first drawn and again after each change; a
//     PNG's pixels are let go once uploaded (the GPU keeps the copy it draws).
//     A PNG can be read ahead on a worker thread (ReadAhead), together with
//     its smaller copies when it is mipmapped, so that the frame that first
//     draws it waits for less or not at all;
//   - a render target: GPU storage only, of a size and format, that render
//     features and the render system draw into and sample from.
// Textures are shared (std::shared_ptr): a sprite keeps its atlas's texture
// alive. The GPU copy belongs to the render system and goes with it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <engine/core/math_types.h>

namespace engine {

enum class FilterMode : std::uint8_t {
    Point,
    Bilinear,
    Trilinear, ///< Bilinear with mipmaps, for pictures drawn smaller than baked.
};

enum class WrapMode : std::uint8_t { Clamp, Repeat };

enum class TextureFormat : std::uint8_t {
    RGBA8,
    R8,
    RG8,
    RG16F,   ///< Render targets only; see RenderSystem::SupportsRenderFormat.
    RGBA16F, ///< Render targets only; see RenderSystem::SupportsRenderFormat.
};

class Texture final : public std::enable_shared_from_this<Texture> {
    struct Private {};

public:
    /// An image of width × height RGBA pixels, rows from the top; `rgba` holds 4 bytes a pixel.
    /// Raises ArgumentError when the sizes disagree.
    static std::shared_ptr<Texture> FromPixels(Vector2Int size, std::span<const std::uint8_t> rgba,
                                               FilterMode filter = FilterMode::Bilinear,
                                               WrapMode wrap = WrapMode::Clamp);
    /// An image read from a PNG file when first needed (see Pixels); its size is read now.
    /// Raises Error naming the file when it cannot be read.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file,
                                             FilterMode filter = FilterMode::Trilinear,
                                             WrapMode wrap = WrapMode::Clamp);
    /// GPU storage to draw into.
    static std::shared_ptr<Texture> RenderTarget(Vector2Int size, TextureFormat format,
                                                 FilterMode filter = FilterMode::Bilinear);

    Texture(Private, Vector2Int size, TextureFormat format, FilterMode filter, WrapMode wrap);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Vector2Int Size() const noexcept { return _size; }
    TextureFormat Format() const noexcept { return _format; }
    FilterMode Filter() const noexcept { return _filter; }
    WrapMode Wrap() const noexcept { return _wrap; }
    bool IsRenderTarget() const noexcept { return _renderTarget; }
    /// Where the pixels come from, for messages: the file, or empty.
    const std::filesystem::path& Source() const noexcept { return _file; }

    /// The image's RGBA pixels, rows from the top; empty for a render target. A file is read on
    /// the first call; a file that has become unreadable raises Error naming it.
    std::span<const std::uint8_t> Pixels() const;
    /// Forgets the pixels of an image read from its file and not changed since, once the GPU has
    /// its own copy: the next Pixels() reads the file again. Any other texture keeps its pixels.
    void ReleaseFilePixels() const noexcept;

    /// Starts reading an image's file on a worker thread, unless its pixels are here, already
    /// being read or were let go once the GPU had them; Pixels() then waits for that read, and
    /// raises its failure. Does nothing for any other texture.
    void ReadAhead() const;
    /// Whether a read begun by ReadAhead is still going, so that Pixels() would wait for it.
    bool IsBeingRead() const;
    /// Images whose reads begun by ReadAhead have ended since the last call (each said once), so
    /// that the GPU can take them before they are drawn and their pixels can go.
    static void TakeFinishedReads(std::vector<std::shared_ptr<const Texture>>& into);

    /// The number of pictures held for uploading: 1, or for a mipmapped image read from its file,
    /// the picture and each of its halvings down to 1x1 (made on the reading thread). A mipmapped
    /// image with one level has its smaller copies made by the GPU.
    int Levels() const;
    /// The pixels of a level (0 is Pixels()), rows from the top, and its size.
    std::span<const std::uint8_t> LevelPixels(int level) const;
    Vector2Int LevelSize(int level) const noexcept;
    /// Replaces the pixels of an image (the size stays); the next draw uploads them.
    /// Raises InvalidOperationError on a render target, ArgumentError on a wrong length.
    void SetPixels(std::span<const std::uint8_t> rgba);
    /// Grows on every change of the pixels.
    std::uint64_t Version() const noexcept { return _version; }
    /// A number no other texture of this process has.
    std::uint64_t Serial() const noexcept { return _serial; }

private:
    /// What reading the file gives.
    struct Picture {
        std::shared_ptr<std::uint8_t> pixels; ///< The decoder's own storage, not copied.
        std::vector<std::uint8_t> smallerLevels;
        int levels = 1;
    };
    static Picture ReadPicture(const std::filesystem::path& file, Vector2Int size, bool mipmapped);
    /// Takes a finished read's result into this texture; raises its failure.
    void TakePicture(Picture picture) const;

    Vector2Int _size;
    TextureFormat _format;
    FilterMode _filter;
    WrapMode _wrap;
    bool _renderTarget = false;
    std::filesystem::path _file;
    /// Pixels set in memory, or those read from the file (whose storage `_filePixels` owns).
    mutable std::vector<std::uint8_t> _pixels;
    mutable std::shared_ptr<std::uint8_t> _filePixels;
    mutable std::vector<std::uint8_t> _smallerLevels; ///< Levels 1 and on, one after another.
    mutable int _levels = 1;
    mutable std::future<Picture> _reading;
    mutable bool _loaded = false;
    bool _pixelsFromFile = false;   ///< The pixels are the file's, so they can be read again.
    mutable bool _released = false; ///< Let go once the GPU had them: no reading ahead again.
    std::uint64_t _version = 1;
    std::uint64_t _serial;
};

} // namespace engine
