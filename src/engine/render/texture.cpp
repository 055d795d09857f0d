#include <atomic>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <engine/core/errors.h>
#include <engine/render/texture.h>

namespace engine {
namespace {

std::uint64_t NextSerial() noexcept {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

std::size_t ByteCount(Vector2Int size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
}

std::string Reason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown reason";
}

} // namespace

Texture::Texture(Private, Vector2Int size, TextureFormat format, FilterMode filter, WrapMode wrap)
    : _size(size)
    , _format(format)
    , _filter(filter)
    , _wrap(wrap)
    , _serial(NextSerial()) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromPixels(Vector2Int size, std::span<const std::uint8_t> rgba,
                                             FilterMode filter, WrapMode wrap) {
    if (size.x <= 0 || size.y <= 0) throw ArgumentError("A texture needs a positive size.");
    if (rgba.size() != ByteCount(size))
        throw ArgumentError("The pixels do not fill a texture of " + std::to_string(size.x) + "x" +
                            std::to_string(size.y) + ".");
    auto texture = std::make_shared<Texture>(Private{}, size, TextureFormat::RGBA8, filter, wrap);
    texture->_pixels.assign(rgba.begin(), rgba.end());
    texture->_loaded = true;
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, FilterMode filter,
                                           WrapMode wrap) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(file.c_str(), &width, &height, &channels))
        throw Error("The picture " + file.string() + " cannot be read: " + Reason() + ".");
    auto texture =
        std::make_shared<Texture>(Private{}, Vector2Int{width, height}, TextureFormat::RGBA8, filter, wrap);
    texture->_file = file;
    texture->_pixelsFromFile = true;
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(Vector2Int size, TextureFormat format, FilterMode filter) {
    if (size.x <= 0 || size.y <= 0) throw ArgumentError("A render target needs a positive size.");
    auto texture = std::make_shared<Texture>(Private{}, size, format, filter, WrapMode::Clamp);
    texture->_renderTarget = true;
    texture->_loaded = true;
    return texture;
}

std::span<const std::uint8_t> Texture::Pixels() const {
    if (!_loaded) {
        int width = 0, height = 0, channels = 0;
        stbi_uc* data = stbi_load(_file.c_str(), &width, &height, &channels, 4);
        if (!data) throw Error("The picture " + _file.string() + " cannot be read: " + Reason() + ".");
        const Vector2Int read{width, height};
        if (read != _size) {
            stbi_image_free(data);
            throw Error("The picture " + _file.string() + " changed its size while the game ran.");
        }
        // Copied straight into fresh storage: clearing an atlas's worth of bytes first costs as
        // much again.
        _pixels.assign(data, data + ByteCount(_size));
        stbi_image_free(data);
        _loaded = true;
    }
    return _pixels;
}

void Texture::ReleaseFilePixels() const noexcept {
    if (!_pixelsFromFile || !_loaded) return;
    // Given back to the allocator, not merely emptied: an atlas is tens of megabytes.
    std::vector<std::uint8_t>().swap(_pixels);
    _loaded = false;
}

void Texture::SetPixels(std::span<const std::uint8_t> rgba) {
    if (_renderTarget) throw InvalidOperationError("A render target has no pixels to set.");
    if (rgba.size() != ByteCount(_size)) throw ArgumentError("The pixels do not fill the texture.");
    _pixels.assign(rgba.begin(), rgba.end());
    _loaded = true;
    _pixelsFromFile = false;
    ++_version;
}

} // namespace engine
