/*
 * Makes textures from memory, from a PNG or as bare render targets, and hands out their pixels on
 * demand. A PNG gives only its size at creation; ReadPicture decodes it later, called by Pixels()
 * or run on the worker that ReadAhead starts, and TakePicture stores the result either way. The
 * worker touches no texture member and the mutex guards only the list of pending reads, so calls
 * on one texture must not overlap across threads.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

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
    // Checked before ByteCount, whose casts would let a size of -2x-3 pass as 24 bytes.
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
    // Reads the header only, so damage further into the file shows up at the first Pixels().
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
    // Counts as loaded so that Pixels() returns the empty _pixels and does not try to read the
    // empty _file.
    texture->_loaded = true;
    return texture;
}

namespace {

/// Textures whose reads ahead have begun and not yet been told of as ended.
std::mutex s_readingLock;
// Weak, so a pending read does not keep its texture alive.
std::vector<std::weak_ptr<const Texture>> s_reading;

Vector2Int Halved(Vector2Int size) {
    return {std::max(size.x / 2, 1), std::max(size.y / 2, 1)};
}

/// The next smaller level: each pixel the mean of the 2x2 (or fewer, at an odd or unit edge)
/// above it, as a GPU's own mipmaps are made.
void Halve(const std::uint8_t* from, Vector2Int size, std::uint8_t* into) {
    const Vector2Int half = Halved(size);
    for (int y = 0; y < half.y; ++y) {
        // The clamps act only on a side of 1, where both samples are the same row or column. A
        // longer odd side leaves out its last one: of 5 columns, 0 to 3 make the 2 new ones.
        const int y0 = std::min(2 * y, size.y - 1), y1 = std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < half.x; ++x) {
            const int x0 = std::min(2 * x, size.x - 1), x1 = std::min(2 * x + 1, size.x - 1);
            const std::uint8_t* a = from + (static_cast<std::size_t>(y0) * size.x + x0) * 4;
            const std::uint8_t* b = from + (static_cast<std::size_t>(y0) * size.x + x1) * 4;
            const std::uint8_t* c = from + (static_cast<std::size_t>(y1) * size.x + x0) * 4;
            const std::uint8_t* d = from + (static_cast<std::size_t>(y1) * size.x + x1) * 4;
            // Adding 2 rounds to nearest: 1, 1, 1 and 0 give 5 / 4 = 1, not 0. Four 255s give 1022
            // / 4 = 255, so the cast loses nothing.
            for (int channel = 0; channel < 4; ++channel)
                *into++ =
                    static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
        }
    }
}

} // namespace

Texture::Picture Texture::ReadPicture(const std::filesystem::path& file, Vector2Int size, bool mipmapped) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!data) throw Error("The picture " + file.string() + " cannot be read: " + Reason() + ".");
    Picture picture;
    // Owned before the size check, so that the throw below frees the decoder's memory.
    picture.pixels = std::shared_ptr<std::uint8_t>(data, stbi_image_free);
    // Pixels() measures its span by _size, so a smaller picture would be read past its end.
    if (Vector2Int{width, height} != size)
        throw Error("The picture " + file.string() + " changed its size while the game ran.");
    if (!mipmapped) return picture;
    std::size_t bytes = 0;
    // The whole chain is sized first because the second pass keeps raw pointers into the buffer.
    // 4x2 gives 2x1 and 1x1: 8 + 4 = 12 bytes and 3 levels; a 1x1 picture adds none.
    for (Vector2Int level = size; level != Vector2Int{1, 1};) {
        level = Halved(level);
        bytes += ByteCount(level);
        ++picture.levels;
    }
    // Each byte is written by the halving: no need to clear them first.
    picture.smallerLevels.reserve(bytes);
    picture.smallerLevels.resize(bytes);
    const std::uint8_t* from = picture.pixels.get();
    std::uint8_t* into = picture.smallerLevels.data();
    for (Vector2Int level = size; level != Vector2Int{1, 1}; level = Halved(level)) {
        Halve(from, level, into);
        from = into;
        into += ByteCount(Halved(level));
    }
    return picture;
}

void Texture::TakePicture(Picture picture) const {
    _filePixels = std::move(picture.pixels);
    _smallerLevels = std::move(picture.smallerLevels);
    _levels = picture.levels;
    _loaded = true;
}

std::span<const std::uint8_t> Texture::Pixels() const {
    if (!_loaded && _reading.valid()) {
        // Moved out first, which leaves _reading empty even if get() raises the worker's failure;
        // the next call then reads the file itself.
        std::future<Picture> reading = std::move(_reading);
        TakePicture(reading.get());
    }
    if (!_loaded) TakePicture(ReadPicture(_file, _size, _filter == FilterMode::Trilinear));
    if (_filePixels) return {_filePixels.get(), ByteCount(_size)};
    return _pixels;
}

void Texture::ReadAhead() const {
    if (_loaded || _reading.valid() || !_pixelsFromFile || _released) return;
    // The worker gets copies of the arguments. A future from std::async waits when destroyed, so
    // dropping the texture in mid-read blocks until the read ends.
    _reading =
        std::async(std::launch::async, &Texture::ReadPicture, _file, _size, _filter == FilterMode::Trilinear);
    const std::lock_guard lock(s_readingLock);
    s_reading.push_back(weak_from_this());
}

bool Texture::IsBeingRead() const {
    return _reading.valid() && _reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void Texture::TakeFinishedReads(std::vector<std::shared_ptr<const Texture>>& into) {
    const std::lock_guard lock(s_readingLock);
    std::erase_if(s_reading, [&into](const std::weak_ptr<const Texture>& weak) {
        const std::shared_ptr<const Texture> texture = weak.lock();
        if (!texture) return true;
        // Failed reads and those Pixels() has already taken count as ended too; a failure is
        // raised by Pixels(), not here.
        if (texture->IsBeingRead()) return false;
        into.push_back(texture);
        return true;
    });
}

int Texture::Levels() const {
    // Brings the picture in first, since _levels is set only then; this can block or raise.
    Pixels();
    return _filePixels ? _levels : 1;
}

std::span<const std::uint8_t> Texture::LevelPixels(int level) const {
    if (level == 0) return Pixels();
    if (level < 0 || level >= Levels()) throw ArgumentOutOfRangeError("The texture has no such level.");
    std::size_t offset = 0;
    Vector2Int size = Halved(_size);
    // Skips the levels stored before this one: in an 8x4 picture, level 3 starts at 32 + 8 = 40
    // and is 4 bytes long.
    for (int i = 1; i < level; ++i, size = Halved(size))
        offset += ByteCount(size);
    return std::span<const std::uint8_t>(_smallerLevels).subspan(offset, ByteCount(size));
}

Vector2Int Texture::LevelSize(int level) const noexcept {
    Vector2Int size = _size;
    for (int i = 0; i < level; ++i)
        size = Halved(size);
    return size;
}

void Texture::ReleaseFilePixels() const noexcept {
    // A read still under way is left alone, since _loaded stays false until Pixels() takes it.
    if (!_pixelsFromFile || !_loaded) return;
    // Given back to the allocator, not merely emptied: an atlas is tens of megabytes.
    _filePixels.reset();
    std::vector<std::uint8_t>().swap(_smallerLevels);
    _levels = 1;
    _loaded = false;
    _released = true;
}

void Texture::SetPixels(std::span<const std::uint8_t> rgba) {
    if (_renderTarget) throw InvalidOperationError("A render target has no pixels to set.");
    if (rgba.size() != ByteCount(_size)) throw ArgumentError("The pixels do not fill the texture.");
    // Copied before the file's storage is dropped below, so `rgba` may be the span that Pixels()
    // gave for this texture's file.
    _pixels.assign(rgba.begin(), rgba.end());
    // Whatever the file gave, or is still giving, is not these pixels.
    if (_reading.valid()) _reading.wait();
    _reading = {};
    _filePixels.reset();
    std::vector<std::uint8_t>().swap(_smallerLevels);
    _levels = 1;
    _loaded = true;
    // The file can no longer restore these pixels, so ReleaseFilePixels() must now keep them.
    _pixelsFromFile = false;
    ++_version;
}

} // namespace engine
