#include <fmt/format.h>

#include <tools/playtest/report.h>

namespace playtest {

std::string Report::Json() const {
    const std::string autoplay =
        reached ? fmt::format(R"(,"reached":{},"runs":{},"milestones":{},"longest_wait_seconds":{:.1f},)"
                              R"("last_biome_damage_share":{})",
                              *reached, runs, milestones, longestWaitSeconds, lastBiomeDamageShare)
                : std::string();
    return fmt::format(R"({{"ok":{},"errors":{},"expectations_met":{},"expectations_failed":{},)"
                       R"("game_seconds":{:.3f},"wall_seconds":{:.3f},"frames":{},"launches":{},)"
                       R"("state_hash":"{:016x}"{}}})",
                       Ok(), errors, expectationsMet, expectationsFailed, gameSeconds, wallSeconds, frames,
                       launches, stateHash, autoplay);
}

} // namespace playtest
