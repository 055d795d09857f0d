// What a playtest prints: one line per print, failed expectation and error as
// they happen, and at the end one JSON object on a line of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace playtest {

struct Report {
    bool scriptOk = true; ///< Every expectation held and every wait ended in time.
    int errors = 0;       ///< Errors the game logged.
    int expectationsMet = 0;
    int expectationsFailed = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    std::uint64_t frames = 0;
    std::uint64_t stateHash = 0;
    /// The process's largest resident set over the whole playtest; 0 when not measured.
    std::uint64_t peakResidentBytes = 0;
    int launches = 1;
    /// Autoplay only: whether the bot reached its goal, and how many runs it started.
    std::optional<bool> reached;
    int runs = 0;
    /// Autoplay only: the milestones as a JSON object ({"first_skill":79.8,"boss_1":649.0}), and the
    /// longest stretch of game seconds without a purchase or an unlock.
    std::string milestones = "{}";
    double longestWaitSeconds = 0.0;
    /// Autoplay only: each weapon's share of the damage dealt in the last biome's runs, as a JSON
    /// object ({"knives":0.41,"rolling_pin":0.12,...}); empty when no run went there.
    std::string lastBiomeDamageShare = "{}";

    /// What went wrong that is neither an expectation nor a logged error (the monkey's stuck
    /// states, the trips' growth), as the closing line's "message".
    std::optional<std::string> failure;
    /// Further members of the closing line, as JSON ("screens":{...},...), for the monkey and
    /// the trips; empty for none.
    std::string extra;

    /// A playtest passes when every expectation held, nothing logged an error, nothing else went
    /// wrong and, under autoplay, the goal was reached.
    bool Ok() const { return scriptOk && errors == 0 && !failure && reached.value_or(true); }
    /// The closing line: {"ok":..., "errors":..., "game_seconds":..., ..., "peak_resident_bytes":...};
    /// under autoplay with "reached", "runs", "milestones", "longest_wait_seconds" and
    /// "last_biome_damage_share" too.
    std::string Json() const;
};

} // namespace playtest
