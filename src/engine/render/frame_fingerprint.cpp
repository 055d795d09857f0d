/*
 * Folds values word by word into a running 64-bit hash, and compares lists of painted writes to
 * find the box in which two pictures differ. The Add overloads all end in Mix, which depends on
 * the order of its words, so the same values have to be added in the same order to give the same
 * digest. Value leaves the state alone, so adding can go on after it.
 */
#include <algorithm>
#include <bit>
#include <cstring>

#include <engine/render/frame_fingerprint.h>
#include <engine/render/material.h>
#include <engine/render/shader.h>
#include <engine/render/texture.h>

namespace engine::detail {
namespace {

constexpr std::uint64_t MULTIPLIER = 0xFF51AFD7ED558CCDull;
constexpr std::uint64_t SECOND_MULTIPLIER = 0xC4CEB9FE1A85EC53ull;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) noexcept {
    hash ^= word * MULTIPLIER;
    // Multiplying carries bits upwards only; the rotation brings high bits down so that they too
    // affect the rest.
    return std::rotl(hash, 29) * SECOND_MULTIPLIER;
}

} // namespace

void FrameFingerprint::Add(std::uint64_t value) noexcept {
    _hash = Mix(_hash, value);
    ++_length;
}

void FrameFingerprint::Add(float value) noexcept {
    Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

void FrameFingerprint::Add(Vector2Int value) noexcept {
    // The cast to 32 unsigned bits keeps a negative y out of x's half: (0, -1) gives
    // 0x00000000FFFFFFFF.
    Add((static_cast<std::uint64_t>(static_cast<std::uint32_t>(value.x)) << 32) |
        static_cast<std::uint32_t>(value.y));
}

void FrameFingerprint::Add(Color value) noexcept {
    AddBytes(std::as_bytes(std::span(&value.r, 4)));
}

void FrameFingerprint::Add(const glm::mat4& value) noexcept {
    AddBytes(std::as_bytes(std::span(&value[0][0], 16)));
}

void FrameFingerprint::AddBytes(std::span<const std::byte> bytes) noexcept {
    std::size_t at = 0;
    std::uint64_t hash = _hash;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        hash = Mix(hash, word);
    }
    std::uint64_t tail = 0;
    if (at < bytes.size()) std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    // Twenty bytes make two whole words and a tail of four, padded with zeros. Mixing in the size
    // tells that padding from real zero bytes.
    _hash = Mix(hash, tail ^ (static_cast<std::uint64_t>(bytes.size()) << 56));
    _length += bytes.size();
}

void FrameFingerprint::Add(const Texture* texture) noexcept {
    if (!texture) {
        Add(std::uint64_t{0});
        return;
    }
    Add(texture->Serial());
    Add(texture->Version());
}

void FrameFingerprint::Add(const Material& material) noexcept {
    Add(material.GetShader()->Serial());
    Add(static_cast<std::uint64_t>(material.Blend()));
    Add(static_cast<std::uint64_t>(material.Keywords()));
    for (const Material::Property& property : material.Properties()) {
        // The kind sits in the low byte below the id, so equal bytes of a different kind give
        // another digest.
        Add((static_cast<std::uint64_t>(static_cast<std::uint32_t>(property.id)) << 8) |
            static_cast<std::uint64_t>(property.kind));
        if (property.kind == Material::Kind::Texture) {
            Add(property.texture.get());
        } else {
            AddBytes(std::as_bytes(std::span(&property.value[0], 4)));
        }
    }
}

std::uint64_t FrameFingerprint::Value() const noexcept {
    return Mix(_hash, _length);
}

PixelBox PixelBox::Union(const PixelBox& other) const noexcept {
    // Without these two checks the default box would pull the union to the origin: with {5, 5, 9,
    // 9} it would give {0, 0, 9, 9}.
    if (Empty()) return other;
    if (other.Empty()) return *this;
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

PixelBox PixelBox::Intersect(const PixelBox& other) const noexcept {
    // Boxes that do not meet give a start at or past the end, which Empty() recognises, so nothing
    // is clamped here.
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

PixelBox ChangedArea(std::span<const PaintedArea> before, std::span<const PaintedArea> now) noexcept {
    PixelBox changed;
    const std::size_t common = std::min(before.size(), now.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (before[i].digest == now[i].digest && before[i].box == now[i].box) continue;
        // A write moved from x 0..4 to x 10..14 changes 0..14: the old place has to be uncovered
        // as well as the new one painted.
        changed = changed.Union(before[i].box).Union(now[i].box);
    }
    for (std::size_t i = common; i < before.size(); ++i)
        changed = changed.Union(before[i].box);
    for (std::size_t i = common; i < now.size(); ++i)
        changed = changed.Union(now[i].box);
    return changed;
}

std::uint64_t Digest(std::span<const PaintedArea> areas) noexcept {
    FrameFingerprint print;
    for (const PaintedArea& area : areas) {
        print.Add(area.digest);
        print.Add(Vector2Int{area.box.x0, area.box.y0});
        print.Add(Vector2Int{area.box.x1, area.box.y1});
    }
    return print.Value();
}

} // namespace engine::detail
