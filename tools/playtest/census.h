// A census of what the running game holds: its memory and the live objects the engine can
// count. Taken at the same point of many trips or runs, two censuses show whether the game
// keeps something it should have let go.
#pragma once

#include <cstdint>
#include <string>

namespace playtest {

class Session;

struct Census {
    std::uint64_t residentBytes = 0; ///< The process's resident set.
    /// The allocator's bytes in use (AddressSanitizer's own count in a sanitized build).
    std::uint64_t heapBytes = 0;
    std::uint64_t engineObjects = 0; ///< Every live scene object, component and asset the engine knows.
    std::uint64_t sceneObjects = 0;  ///< The loaded scene's objects, inactive ones too.
    std::uint64_t components = 0;    ///< Their components.
    /// Those of them active in the hierarchy, and their components: what is in use. The rest are
    /// mostly the pools' resting copies, and panels authored hidden.
    std::uint64_t activeObjects = 0;
    std::uint64_t activeComponents = 0;
    std::uint64_t coroutines = 0;  ///< Coroutine frames not yet given back (tasks and routines).
    std::uint64_t tweens = 0;      ///< Tweens and sequences running.
    std::uint64_t sounds = 0;      ///< One-shot sounds playing.
    std::uint64_t selectables = 0; ///< Enabled interface controls.

    /// {"resident_bytes":...,"heap_bytes":...,...}
    std::string Json() const;
};

Census TakeCensus(const Session& session);

/// The largest resident set the process has had so far (getrusage's ru_maxrss).
std::uint64_t PeakResidentBytes() noexcept;

/// Whether the resident set tells the game's memory: not under AddressSanitizer, whose quarantine
/// holds freed memory back, so that the resident set grows until the quarantine is full.
bool ResidentSetCounts() noexcept;

} // namespace playtest
