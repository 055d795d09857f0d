// The runner's pooled record of one tween, sequence or sequence callback.
// Engine-internal: game code works with builders and handles.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

#include <engine/core/engine_object.h>
#include <engine/tween/tween_callback.h>
#include <engine/tween/tween_settings.h>

namespace engine {

class TweenAwaiter;

namespace detail {

inline constexpr std::uint32_t NO_RECORD = 0xffffffffu;

/// Room for a start or an end value.
struct ValueStorage {
    static constexpr std::size_t SIZE = 32;
    alignas(16) std::array<std::byte, SIZE> bytes{};

    template <class T>
    void Store(const T& value) noexcept {
        ::new (static_cast<void*>(bytes.data())) T(value);
    }
    template <class T>
    const T& As() const noexcept {
        return *std::launder(reinterpret_cast<const T*>(bytes.data()));
    }
};

enum class RecordKind : std::uint8_t { Value, Sequence, Callback };

enum class RecordState : std::uint8_t {
    Free,
    Parked,  ///< Being built, or a part of a sequence.
    Running, ///< Started on its own (a sequence's parts stay parked).
    Ended,   ///< Completed, cancelled or without a target; released at the runner's next pass.
};

struct TweenRecord;
/// Writes the value at this eased progress; false when the target is gone.
using TweenWriter = bool (*)(const TweenRecord& record, float easedProgress);

struct TweenRecord {
    std::uint64_t serial = 0; ///< Unique over the process: handles match on it.
    RecordKind kind = RecordKind::Value;
    RecordState state = RecordState::Free;
    bool begun = false; ///< A sequence's part: the sequence has reached it.
    TweenSettings settings;
    double elapsed = 0.0; ///< Seconds on its clock since it began, delay included.

    // A value tween.
    ObjectId target;
    TweenWriter write = nullptr;
    ValueStorage from;
    ValueStorage to;
    SmallStorage setter;
    SmallStorage adapter;

    ObjectId link;
    bool linkIsComponent = false;
    TweenLink linkType = TweenLink::None;

    /// On completion; for a sequence's callback part, the callback itself.
    TweenCallback onComplete;

    // A sequence and its parts, sorted by insertion time.
    float insertTime = 0.f;
    double length = 0.0; ///< A sequence's: the end of its last part, delay excluded.
    std::uint32_t firstPart = NO_RECORD;
    std::uint32_t nextPart = NO_RECORD;

    TweenAwaiter* firstAwaiter = nullptr;
};

} // namespace detail
} // namespace engine
