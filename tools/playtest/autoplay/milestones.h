// Milestones: when the bot's game reached its landmarks, for the closing line:
// the game second of the first skill bought and of each biome's first boss
// kill, and the longest stretch of game time in which nothing was bought (a
// skill level) or opened (a recipe or a biome).
//
//   Milestones marks;
//   marks.Observe(view);            // every frame
//   marks.Finish(view.time);        // once, at the end
//   marks.Json();                   // {"first_skill":79.8,"boss_1":649.0}
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tools/playtest/autoplay/world_view.h>

namespace playtest::autoplay {

class Milestones {
public:
    /// Takes in one frame's view. Nothing counts before a save is loaded; the first save seen is
    /// where the counting starts, so a prepared save's skills are no purchase.
    void Observe(const View& view);
    /// Closes the stretch still open at the end of the game.
    void Finish(double time);

    std::optional<double> FirstSkill() const noexcept { return _firstSkill; }
    /// Each biome (from 1) whose boss fell, with the game second of its first kill, in kill order.
    const std::vector<std::pair<int, double>>& Bosses() const noexcept { return _bosses; }
    /// The longest stretch without a purchase or an unlock, in game seconds, up to the last frame.
    double LongestWait() const noexcept { return _longestWait; }
    /// The milestones as one JSON object: "first_skill", then "boss_N" for each boss.
    std::string Json() const;

private:
    void Progressed(double time);

    bool _started = false;
    int _skillLevels = 0;
    int _latestRecipe = 0;
    int _biomesCompleted = 0;
    bool _bossKilled = false;
    double _lastProgress = 0.0;
    double _longestWait = 0.0;
    std::optional<double> _firstSkill;
    std::vector<std::pair<int, double>> _bosses;
};

} // namespace playtest::autoplay
