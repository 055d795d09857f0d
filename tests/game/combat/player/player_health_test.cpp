/*
 * Checks how hits, healing and changes of the maximum move the cook's heart count, and in which
 * order the four health events fire. The fixture spawns one cook and keeps its health component;
 * tests damage the cook or restore the component, then compare the count, the flags and a journal
 * of event names. The journal stays empty until Listen subscribes, so each test calls it at the
 * point from which events matter to it. The invulnerability after a hit runs out by stepping
 * frames.
 */
#include <string>
#include <vector>

#include "player_fixture.h"

#include <engine/physics/collider.h>
#include <engine/ui/graphics/image.h>
#include <game/combat/player/player_health_bar.h>

namespace player_test {
namespace {

using game::combat::PlayerHealthBar;
using game::combat::PlayerHealthManager;
using Strings = std::vector<std::string>;

class PlayerHealthTest : public PlayerTest {
protected:
    PlayerHealthTest()
        : cook(SpawnCook())
        , hearts(*cook.PlayerHealthManager()) {}

    void Listen() {
        Strings* log = &journal;
        PlayerHealthManager::OnPlayerDeath.Add(cook, [log] { log->push_back("death"); });
        PlayerHealthManager::OnDamageTaken.Add(cook, [log] { log->push_back("damage"); });
        PlayerHealthManager::OnHealthRestored.Add(cook, [log] { log->push_back("restored"); });
        PlayerHealthManager::OnHealthChanged.Add(cook, [log] { log->push_back("changed"); });
    }

    game::combat::PlayerManager& cook;
    PlayerHealthManager& hearts;
    Strings journal;
};

struct Hit {
    float amount;
    int heartsAfter;
};

class PlayerHits : public PlayerHealthTest, public ::testing::WithParamInterface<Hit> {};

TEST_P(PlayerHits, PlayerHealth_AHitTakesItsWholeHeartsAndStartsTheInvulnerability) {
    Listen();
    cook.TakeDamage(GetParam().amount, nullptr, false);
    EXPECT_EQ(hearts.CurrentHealth(), GetParam().heartsAfter);
    EXPECT_TRUE(hearts.IsInvincible());
    EXPECT_EQ(journal, (Strings{"damage", "changed"}));
}

// The fraction is dropped: 0.5 takes no heart, 1.9 takes one and 2 takes two of the three. A
// negative amount leaves all three, yet it is still announced and still starts the
// invulnerability.
INSTANTIATE_TEST_SUITE_P(Amounts, PlayerHits,
                         ::testing::Values(Hit{0.5f, 3}, Hit{1.9f, 2}, Hit{2.f, 1}, Hit{-4.f, 3}));

TEST_F(PlayerHealthTest, PlayerHealth_TheLastHeartDiesBeforeTheHitIsAnnounced) {
    Listen();
    cook.TakeDamage(5.f, nullptr, false);
    EXPECT_EQ(hearts.CurrentHealth(), 0);
    EXPECT_TRUE(hearts.IsDead());
    EXPECT_FALSE(cook.Collider()->Enabled());
    EXPECT_EQ(journal, (Strings{"death", "damage", "changed"}));
}

TEST_F(PlayerHealthTest, PlayerHealth_AHitWhileInvulnerableChangesNothing) {
    // This hit comes before Listen, so its own events stay out of the journal.
    cook.TakeDamage(1.f, nullptr, false);
    Listen();
    Frames(30); // half of the invulnerability
    cook.TakeDamage(1.f, nullptr, false);
    EXPECT_EQ(hearts.CurrentHealth(), 2);
    EXPECT_EQ(journal, Strings{});

    Frames(31);
    EXPECT_FALSE(hearts.IsInvincible());
    cook.TakeDamage(1.f, nullptr, false);
    EXPECT_EQ(hearts.CurrentHealth(), 1);
}

TEST_F(PlayerHealthTest, PlayerHealth_RestoringStaysWithinTheMaximumAndNeverRevives) {
    cook.TakeDamage(2.f, nullptr, false);
    // One heart is left; 1 + 5 is cut to the maximum of 3.
    hearts.RestoreHealth(5);
    EXPECT_EQ(hearts.CurrentHealth(), 3);

    // The first hit's invulnerability must be over, or the next hit would be ignored.
    Frames(61);
    cook.TakeDamage(9.f, nullptr, false);
    Listen();
    // The count climbs from 0 to 2 while the death flag stays set. The negative restore after it
    // stops at 0 and is announced like any other.
    hearts.RestoreHealth(2);
    EXPECT_EQ(hearts.CurrentHealth(), 2);
    EXPECT_TRUE(hearts.IsDead());
    hearts.RestoreHealth(-10);
    EXPECT_EQ(hearts.CurrentHealth(), 0);
    EXPECT_EQ(journal, (Strings{"restored", "changed", "restored", "changed"}));
}

TEST_F(PlayerHealthTest, PlayerHealth_TheRowFollowsTheMostHeartsWhichNeverFillThemselves) {
    engine::SceneObject& row = Spawn("hearts_row");
    PlayerHealthBar& bar = *row.GetComponent<PlayerHealthBar>();
    bar.StartRun();
    Frame();
    ASSERT_EQ(row.FindChild("Hearts")->ChildCount(), 3u); // the authored placeholder is gone
    const auto shown = [&row] {
        std::string icons;
        const engine::SceneObject& container = *row.FindChild("Hearts");
        for (std::size_t i = 0; i < container.ChildCount(); ++i) {
            const engine::Image* heart = container.Child(i).GetComponent<engine::Image>();
            // One letter per icon, F for a filled heart and E for an empty one, judged by the end
            // of the sprite's name.
            icons += heart->GetSprite().Name().ends_with("red_block") ? 'F' : 'E';
        }
        return icons;
    };

    AddToStat("player.health", 2); // room for five
    Frame();
    EXPECT_EQ(hearts.CurrentHealth(), 3);
    EXPECT_EQ(shown(), "FFFEE");

    // The maximum falls from five to two, and the three hearts held are cut with it.
    AddToStat("player.health", -3); // room for two
    Frame();
    EXPECT_EQ(hearts.CurrentHealth(), 2);
    EXPECT_EQ(shown(), "FF");
    EXPECT_EQ(bar.HeartCount(), 2u);
}

} // namespace
} // namespace player_test
