// A world whose sound goes to a loopback device, with the kitchen economy's
// fixture content (the shop's): stats with both assistants unlocked at 1 throw
// a second, dishes, pepper, the kitchen's stations and a goblin's voice. A line
// of voice is a one-shot, so lines are counted as one-shots started.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <support/game_content.h>
#include <support/stat_setter.h>

#include <engine/audio/loopback_fixture.h>
#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/scene/scene_object.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/items/item_union.h>
#include <game/model/items/recipe.h>
#include <game/model/stats/stat_type.h>
#include <game/model/stats/stats_extensions.h>

namespace assistants_test {

class AssistantsTest : public audio_test::LoopbackTest {
protected:
    AssistantsTest()
        : library(game_testing::LoadGameContent(world, "tests/game/kitchen/shop/fixtures/shop")) {
        stats = Spawn("stats").GetComponent<game::flow::PlayerStatsManager>();
    }

    engine::SceneObject& Spawn(std::string_view name) {
        const engine::Template* found = library.FindTemplate(name);
        if (!found) throw std::runtime_error("The fixture has no template " + std::string(name) + ".");
        return engine::Instantiate(*found);
    }

    game::model::Dish Dish(const char* recipe) const {
        return game::model::Dish(library.FindAsset<game::model::Recipe>(recipe), 0);
    }

    void SetStat(const char* path, float value) {
        testing_support::SetStat(*stats, path, static_cast<double>(value));
    }

    /// The lines (one-shots) that the action started.
    int Lines(const std::function<void()>& action) {
        const int before = audio.PlayingOneShots();
        action();
        return audio.PlayingOneShots() - before;
    }
    /// Runs frames for this many seconds and counts the lines they started.
    int LinesOver(double seconds) {
        return Lines([&] { Frames(static_cast<int>(seconds * 60.0 + 0.5)); });
    }

    engine::ContentLibrary& library;
    game::flow::PlayerStatsManager* stats = nullptr;
};

} // namespace assistants_test
