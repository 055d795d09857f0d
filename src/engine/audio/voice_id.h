// VoiceId: names a voice of the sound system's voice bank; a stale one names nothing.
#pragma once

#include <cstdint>

namespace engine::detail {

struct VoiceId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; ///< 0: no voice.

    explicit operator bool() const noexcept { return generation != 0; }
};

} // namespace engine::detail
