/*
 * Assembles the closing line by hand: the optional parts each bring their own leading comma, so a
 * missing one leaves the object well formed.
 */
#include <fmt/format.h>

#include <tools/playtest/report.h>

namespace playtest {

namespace {

/// The text as a JSON string's content.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            escaped += '\\';
            escaped += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

std::string Report::Json() const {
    const std::string autoplay =
        reached ? fmt::format(R"(,"reached":{},"runs":{},"milestones":{},"longest_wait_seconds":{:.1f},)"
                              R"("last_biome_damage_share":{})",
                              *reached, runs, milestones, longestWaitSeconds, lastBiomeDamageShare)
                : std::string();
    // Only the failure is escaped. The milestones, the damage shares and the extra members go in
    // as they are, so their writers must supply valid JSON.
    std::string more = autoplay;
    if (failure) more += fmt::format(R"(,"message":"{}")", Escaped(*failure));
    if (!extra.empty()) more += "," + extra;
    return fmt::format(R"({{"ok":{},"errors":{},"expectations_met":{},"expectations_failed":{},)"
                       R"("game_seconds":{:.3f},"wall_seconds":{:.3f},"frames":{},"launches":{},)"
                       R"("state_hash":"{:016x}","peak_resident_bytes":{}{}}})",
                       Ok(), errors, expectationsMet, expectationsFailed, gameSeconds, wallSeconds, frames,
                       launches, stateHash, peakResidentBytes, more);
}

} // namespace playtest
