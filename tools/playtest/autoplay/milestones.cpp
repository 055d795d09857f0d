/*
 * Finds landmarks by comparing each frame's view with the values kept from the frame before. A
 * rise in skill levels, recipes or completed biomes ends the current wait, which is first measured
 * from second 0. Finish has to come after the last Observe, and before LongestWait is read.
 */
#include <algorithm>

#include <fmt/format.h>

#include <tools/playtest/autoplay/milestones.h>

namespace playtest::autoplay {

void Milestones::Observe(const View& view) {
    if (!view.skillLevels) return;
    const int levels = *view.skillLevels;
    if (!_started) {
        _started = true;
        _skillLevels = levels;
        _latestRecipe = view.latestRecipe;
        _biomesCompleted = view.biomesCompleted;
    }
    if (levels > _skillLevels) {
        if (!_firstSkill) _firstSkill = view.time;
        Progressed(view.time);
    }
    if (view.latestRecipe > _latestRecipe || view.biomesCompleted > _biomesCompleted) Progressed(view.time);
    _skillLevels = levels;
    _latestRecipe = view.latestRecipe;
    _biomesCompleted = view.biomesCompleted;

    // A boss counts once per biome: the first time it falls.
    const bool killed = view.runInProgress && view.bossKilled;
    const int biome = view.biomeIndex + 1;
    // Only the frame in which the flag turns true counts; while it stays true, nothing is added.
    if (killed && !_bossKilled &&
        std::ranges::none_of(_bosses, [biome](const auto& boss) { return boss.first == biome; }))
        _bosses.emplace_back(biome, view.time);
    _bossKilled = killed;
    _longestWait = std::max(_longestWait, view.time - _lastProgress);
}

void Milestones::Finish(double time) {
    _longestWait = std::max(_longestWait, time - _lastProgress);
}

void Milestones::Progressed(double time) {
    // The wait is measured before its start moves: progress at 100 and then at 160 gives 60.
    _longestWait = std::max(_longestWait, time - _lastProgress);
    _lastProgress = time;
}

std::string Milestones::Json() const {
    std::string json = "{";
    if (_firstSkill) json += fmt::format(R"("first_skill":{:.1f})", *_firstSkill);
    // A length above 1 means something already follows the brace, so a comma is due.
    for (const auto& [biome, time] : _bosses)
        json += fmt::format(R"({}"boss_{}":{:.1f})", json.size() > 1 ? "," : "", biome, time);
    return json + "}";
}

} // namespace playtest::autoplay
