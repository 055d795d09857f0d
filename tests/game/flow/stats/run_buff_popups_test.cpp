// The popups of granted run buffs: one per reward above the cook, staggered in
// game time, and the damage buff flown from the head-up display's slot.
#include <string>
#include <vector>

#include "../flow_fixture.h"
#include "../run_fixture.h"

#include <engine/scene/transform.h>
#include <engine/ui/graphics/text.h>
#include <game/combat/player/player_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/run_buff_manager.h>
#include <game/model/stats/run_buff_definition.h>
#include <game/ui/numbers/buff_number.h>

namespace flow_test {
namespace {

using game::flow::RunBuffManager;
using game::model::RunBuffDefinition;
using game::model::RunBuffReward;
using game::ui::BuffNumber;

/// One popup on show: its text, where it is and what it hangs under.
struct Shown {
    std::string text;
    engine::Vector3 position;
    const engine::SceneObject* parent;
};

class RunBuffPopupsTest : public FlowTest {
protected:
    RunBuffPopupsTest()
        : buffs(*Spawn("stats").GetComponent<RunBuffManager>())
        , popups(Spawn("buff_popups")) {
        Spawn("cook").GetComponent<game::combat::PlayerManager>()->Transform().SetPosition({3.f, 1.f, 0.f});
        game::flow::RunManagerProbe::SetRoundInProgress(*game::flow::RunManager::Instance(), true);
    }

    /// Speed, then the base damage, then health: one popup each.
    std::vector<RunBuffReward> ThreeRewards() {
        return {{&Asset<RunBuffDefinition>("buffs/speed"), 0, 0.5f},
                {&Asset<RunBuffDefinition>("buffs/damage"), 3, 0.f},
                {&Asset<RunBuffDefinition>("buffs/plain"), 1, 0.f}};
    }

    /// Every active popup under the spawner or the given canvas, in the order they were taken.
    std::vector<Shown> ShownPopups(const engine::SceneObject* canvas = nullptr) const {
        std::vector<Shown> shown;
        const engine::SceneObject* const parents[] = {&popups, canvas};
        for (const engine::SceneObject* parent : parents) {
            if (!parent) continue;
            for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
                const engine::SceneObject& child = parent->Child(i);
                if (const auto* number = child.GetComponent<BuffNumber>(); number && child.ActiveSelf())
                    shown.push_back({number->Label()->ShownText(), child.Transform().Position(), parent});
            }
        }
        return shown;
    }

    RunBuffManager& buffs;
    engine::SceneObject& popups;
};

TEST_F(RunBuffPopupsTest, GrantAll_ShowsEachRewardAboveTheCookAStaggerApart) {
    buffs.GrantAll(ThreeRewards());
    std::vector<Shown> shown = ShownPopups();
    ASSERT_EQ(shown.size(), 1u) << "the first at once";
    EXPECT_EQ(shown[0].text, "+0.5");
    EXPECT_FLOAT_EQ(shown[0].position.x, 3.f);
    EXPECT_FLOAT_EQ(shown[0].position.y, 3.5f);

    Frames(7); // 117 ms
    EXPECT_EQ(ShownPopups().size(), 1u);
    Frame(); // 133 ms: without a head-up display the damage buff shows at the cook too
    shown = ShownPopups();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "+3");
    EXPECT_FLOAT_EQ(shown[1].position.y, 3.5f);

    Frames(7);
    EXPECT_EQ(ShownPopups().size(), 2u);
    Frame(); // 267 ms
    shown = ShownPopups();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, "1") << "the health buff writes no sign";
}

TEST_F(RunBuffPopupsTest, TheDamageBuff_FliesFromTheHudSlotAndTakesNoPause) {
    engine::SceneObject& hud = Spawn("buff_hud");
    buffs.GrantAll(ThreeRewards());
    EXPECT_EQ(ShownPopups(&hud).size(), 1u);

    Frames(8); // the damage buff and the next one together
    const std::vector<Shown> shown = ShownPopups(&hud);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].text, "1");
    EXPECT_EQ(shown[1].parent, &popups);
    EXPECT_EQ(shown[2].text, "+3");
    EXPECT_EQ(shown[2].parent, &hud) << "flown on the display's root canvas";
}

TEST_F(RunBuffPopupsTest, Grant_ShowsAtOnceAndAGoneManagerShowsNoMore) {
    buffs.Grant({&Asset<RunBuffDefinition>("buffs/plain"), 2, 0.f});
    EXPECT_EQ(ShownPopups().size(), 1u);

    buffs.GrantAll(ThreeRewards());
    EXPECT_EQ(ShownPopups().size(), 2u);
    engine::Destroy(buffs.Object());
    Frames(20);
    EXPECT_EQ(ShownPopups().size(), 2u) << "the rest of the sequence is dropped";
}

} // namespace
} // namespace flow_test
