/*
 * Checks the rules that game content must keep, first on facts made by hand and then on facts read
 * from fixture folders. The table test starts from content that passes, breaks it in one place and
 * compares the whole list of messages, so an extra message fails it as surely as a lost one. The
 * other tests run the gathering functions that fill the same ContentFacts and compare what they
 * collected, in one case passing the result on to the rule check. A new rule therefore has to hold
 * for SoundContent too, or every row of the table gains a message.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <game/model/biomes/biomes_collection.h>
#include <game/model/stats/stats_extensions.h>
#include <tools/playtest/content_rules.h>

namespace {

using namespace playtest;
using game::model::ResourceType;
using game::model::StatDelta;
using game::model::StatType;

// Builds the change one level of a skill makes to the stat at this path. The stat's own type
// decides which side of the delta gets the amount. For an integer stat the cast drops the
// fraction, so 0.25 would become 0 and the skill would move nothing; give such stats whole
// amounts.
StatDelta Change(const char* path, float amount) {
    StatDelta delta{.statType = StatType(path)};
    delta.statType.Validate();
    if (delta.statType.IsFloat()) {
        delta.SetStatFloat(amount);
    } else {
        delta.statInt = static_cast<std::int32_t>(amount);
    }
    return delta;
}

/// Content that keeps every rule: every stat the code reads set to 1 in the base values (the
/// hammer's proc chance to 0.25), a gold and an ingredient that something gives and takes.
ContentFacts SoundContent() {
    ContentFacts facts;
    for (const game::model::SupportedStatField& field : StatType::GetSupportedStatFields()) {
        // Stats on the unread list are left unset, so the sound content row also shows that they
        // need no value.
        if (std::ranges::find(UNREAD_STATS, std::string_view(field.path)) != std::end(UNREAD_STATS)) continue;
        if (field.IsFloat()) {
            // The type asked for has to match the field's, which is why float and integer stats
            // are written in separate branches.
            game::model::StatsExtensions::GetRef<float>(facts.base, field.statType) = 1.f;
        } else {
            game::model::StatsExtensions::GetRef<std::int32_t>(facts.base, field.statType) = 1;
        }
    }
    // Must come after the loop, whose 1 would already break the rule that this chance stays below
    // 1. The value also sets up a row of the table: 0.25 plus three levels of 0.25 is exactly 1,
    // with no rounding in binary floating point.
    facts.base.weapon.hammerProcChance = 0.25f;
    facts.resources = {{"resources/gold", ResourceType::Gold},
                       {"resources/tomato", ResourceType::Ingredient}};
    // Both resources stand in both sets. Taking either name out of one of them would bring a
    // "nothing gives it" or "nothing takes it" message into the rows that start from here.
    facts.sources = {"resources/gold", "resources/tomato"};
    facts.uses = {"resources/gold", "resources/tomato"};
    // Named skill 0, while the helper below names its skill 1, so a message shows which of the two
    // it is about.
    facts.skills = {{.name = "skill 0 (Skills/Timer.Name)",
                     .stat = Change("level.levelTimer", 5),
                     .levels = 3,
                     .prices = {"resources/gold"}}};
    return facts;
}

// Makes the skill a row adds after the sound one. The number in its name is plain text, not
// counted from the list, so two of these in one row would read alike in the messages. The default
// price is a resource that is sound, so a row is about the price only when it passes its own.
SkillFacts Skill(const char* path, float amount, int levels,
                 std::vector<std::string> prices = {"resources/gold"}) {
    return {.name = "skill 1 (Skills/Test.Name)",
            .stat = Change(path, amount),
            .levels = levels,
            .prices = prices};
}

TEST(ContentRules, EachBrokenRuleIsOneMessageNamingItsFileAndThing) {
    struct Case {
        const char* name;
        std::function<void(ContentFacts&)> change;
        std::vector<std::string> expected; ///< Each message, in order; none for sound content.
    };
    // One change can break two rules, and then both messages are expected in the order the check
    // gives them: an interval of 0 with no skill is reported for its final value and again for its
    // unset base. An unlock at 0 without a skill gets only the unlock message.
    const std::vector<Case> cases = {
        {"sound content", [](ContentFacts&) {}, {}},
        {"a skill sells a stat nothing reads",
         [](ContentFacts& c) { c.skills.push_back(Skill("cooking.autoCookingEnabled", 1, 1)); },
         {"data/skill_tree.yaml: skill 1 (Skills/Test.Name): sells cooking.autoCookingEnabled, which nothing "
          "reads."}},
        {"a stat nothing reads needs no value",
         [](ContentFacts& c) { c.base.level._improvedEnemySpawnChance2 = 0; },
         {}},
        {"a cooldown bought down to 0",
         [](ContentFacts& c) {
             c.base.weapon.staffCooldown = 4.f;
             // Four levels of -1 on a base of 4 end at exactly 0, which shows that the limit
             // itself is refused.
             c.skills.push_back(Skill("weapon.staffCooldown", -1, 4));
         },
         {"data/skill_tree.yaml: weapon.staffCooldown: is 0 with every skill bought; it must stay above 0."}},
        {"a cooldown bought down to just above 0 is fine",
         [](ContentFacts& c) {
             c.base.weapon.staffCooldown = 4.f;
             // One level fewer ends at 4 - 3 = 1, so the same skill passes.
             c.skills.push_back(Skill("weapon.staffCooldown", -1, 3));
         },
         {}},
        {"an interval at 0 from the start",
         [](ContentFacts& c) { c.base.level.waveSpawnInterval = 0; },
         {"data/skill_tree.yaml: level.waveSpawnInterval: is 0 with every skill bought; it must stay above "
          "0.",
          "data/base_stats.yaml: level.waveSpawnInterval: the code reads it, but the base values do not set "
          "it "
          "and no skill moves it."}},
        {"the hammer's proc chance bought up to 1",
         [](ContentFacts& c) { c.skills.push_back(Skill("weapon.hammerProcChance", 0.25f, 3)); },
         {"data/skill_tree.yaml: weapon.hammerProcChance: is 1 with every skill bought; it must stay below "
          "1."}},
        {"an unlock without a skill",
         [](ContentFacts& c) { c.base.weapon.staffUnlocked = 0; },
         {"data/skill_tree.yaml: weapon.staffUnlocked: no skill unlocks it."}},
        {"an unlock with a skill",
         [](ContentFacts& c) {
             c.base.weapon.staffUnlocked = 0;
             // The single level lifts the stat from 0 to 1, which answers the unlock rule.
             c.skills.push_back(Skill("weapon.staffUnlocked", 1, 1));
         },
         {}},
        {"a stat the code reads, moved by no skill and 0 in the base",
         [](ContentFacts& c) { c.base.chests.guaranteedExtraRoom3 = 0; },
         {"data/base_stats.yaml: chests.guaranteedExtraRoom3: the code reads it, but the base values do not "
          "set "
          "it and no skill moves it."}},
        {"a stat 0 in the base but moved by a skill",
         [](ContentFacts& c) {
             c.base.chests.guaranteedExtraRoom3 = 0;
             c.skills.push_back(Skill("chests.guaranteedExtraRoom3", 1, 2));
         },
         {}},
        {"a skill of no levels moves nothing",
         [](ContentFacts& c) {
             c.base.chests.guaranteedExtraRoom3 = 0;
             // With 0 levels the amount of 1 is never applied, so the message is the same as with
             // no skill at all.
             c.skills.push_back(Skill("chests.guaranteedExtraRoom3", 1, 0));
         },
         {"data/base_stats.yaml: chests.guaranteedExtraRoom3: the code reads it, but the base values do not "
          "set "
          "it and no skill moves it."}},
        {"a skill priced in the boss's unlock marker, which needs neither source nor use",
         [](ContentFacts& c) {
             // The marker is put in neither the sources nor the uses, yet only its price is
             // reported: its type exempts it from the flow rules.
             c.resources.push_back({"resources/crown", ResourceType::BossCurrency});
             c.skills.push_back(Skill("level.levelTimer", 1, 1, {"resources/gold", "resources/crown"}));
         },
         {"data/skill_tree.yaml: skill 1 (Skills/Test.Name): is priced in resources/crown, the boss's unlock "
          "marker, which is never banked."}},
        {"a spice nothing gives and nothing takes",
         [](ContentFacts& c) { c.resources.push_back({"resources/pepper", ResourceType::Ingredient}); },
         {"data/resources/pepper.yaml: resources/pepper: nothing gives it (no drop, bag, chest, reward or "
          "sale).",
          "data/resources/pepper.yaml: resources/pepper: nothing takes it (no recipe or price)."}},
        {"a currency given but never spent",
         [](ContentFacts& c) {
             c.resources.push_back({"resources/medal", ResourceType::TaskCurrency});
             // Added as a source only, so just the missing use is reported.
             c.sources.insert("resources/medal");
         },
         {"data/resources/medal.yaml: resources/medal: nothing takes it (no recipe or price)."}},
        {"recipes listed out of the order of their levels",
         [](ContentFacts& c) {
             // Places count from 1. The soup at place 1 has level 1 and passes; the stew at place
             // 2 has level 3 and the salad at place 3 has level 2, so one swap gives two messages.
             c.recipes = {{"recipes/soup", 1}, {"recipes/stew", 3}, {"recipes/salad", 2}};
         },
         {"scenes/game.yaml: recipes/stew: is the kitchen's recipe 2 but has recipeLevel 3; the rooms unlock "
          "recipes by place and the book locks them by level.",
          "scenes/game.yaml: recipes/salad: is the kitchen's recipe 3 but has recipeLevel 2; the rooms "
          "unlock "
          "recipes by place and the book locks them by level."}},
        {"a spawn mode no room uses",
         [](ContentFacts& c) {
             // A feature with one room is enough to keep silent; the one with an empty room list
             // is reported.
             c.hazardFeatures = {{"spawn mode SpawnPoints", {{"rooms/cellar", 1}}},
                                 {"spawn mode RandomArea", {}}};
         },
         {"data/biomes.yaml: spawn mode RandomArea: no room's hazards use it."}},
    };
    for (const Case& c : cases) {
        // Built anew for each row, so that no change leaks into the next.
        ContentFacts facts = SoundContent();
        c.change(facts);
        EXPECT_EQ(CheckContentRules(facts), c.expected) << c.name;
    }
}

// The files name what gives and takes each resource; the boss's marker is known by its type.
TEST(ContentRules, TheFilesTellTheResourcesTheirSourcesUsesAndTheComponentsUsed) {
    const std::filesystem::path folder =
        testing_support::SourceFolder("tests/tools/playtest/fixtures/content_rules");
    ContentFacts facts;
    GatherResourceFlow(folder, facts);
    std::vector<std::string> resources;
    for (const ResourceFacts& resource : facts.resources)
        resources.push_back(resource.name + (resource.type == ResourceType::BossCurrency ? " (marker)" : ""));
    // The resources are a list, so their order counts here; the sources and uses are sets and
    // compare by content alone.
    EXPECT_EQ(resources, (std::vector<std::string>{"resources/crown (marker)", "resources/gold",
                                                   "resources/pepper", "resources/tomato"}));
    // Gold from the sale, pepper from the biome's bags, tomato from the slime, crown from the chest.
    EXPECT_EQ(facts.sources, (std::set<std::string, std::less<>>{"resources/crown", "resources/gold",
                                                                 "resources/pepper", "resources/tomato"}));
    EXPECT_EQ(facts.uses, (std::set<std::string, std::less<>>{"resources/pepper", "resources/tomato"}));
    // Works from the folder alone and leaves the facts as they are.
    EXPECT_EQ(UsedComponentTypes(folder),
              (std::set<std::string, std::less<>>{"DamageableMono", "DishSeller", "DropLootKillable",
                                                  "KitchenManager", "SpriteRenderer"}));
    // The kitchen's list, each with its level (the soup sets none: 1).
    GatherRecipes(folder, facts);
    // The recipes go into the same facts as the resources. They must stay in the kitchen's order,
    // level 3 before level 2 here, because sorting them by level would hide what the order rule
    // looks for.
    std::vector<std::pair<std::string, int>> recipes;
    for (const RecipeFacts& recipe : facts.recipes)
        recipes.emplace_back(recipe.name, recipe.level);
    EXPECT_EQ(recipes, (std::vector<std::pair<std::string, int>>{
                           {"recipes/soup", 1}, {"recipes/stew", 3}, {"recipes/salad", 2}}));
    // Gold is taken by nothing here: the only message.
    std::vector<std::string> flow;
    // Other rules speak up as well, such as the one on the order of recipes, which this stew and
    // salad break. The path prefix keeps only the messages on resources. The crown has no use
    // either but is the marker, so it adds none.
    for (const std::string& problem : CheckContentRules(facts))
        if (problem.starts_with("data/resources/")) flow.push_back(problem);
    EXPECT_EQ(flow, (std::vector<std::string>{
                        "data/resources/gold.yaml: resources/gold: nothing takes it (no recipe or price)."}));
}

// A room uses what its patterns place: the hybrid spawner reads the second pattern, the one-shot
// spawner neither the second pattern nor a burst mode, unless a hybrid one stands beside it; a targeting mode
// counts only where the hazards are aimed at the cook, a launcher as a kind only when it fires as it is
// placed.
class HazardFeatures : public testing_support::WorldTest {};

TEST_F(HazardFeatures, EachNamesTheRoomsWhosePatternsUseIt) {
    const engine::ContentLibrary& content =
        game_testing::LoadGameContent(world, "tests/tools/playtest/fixtures/hazard_rules");
    const auto* biomes = content.FindAsset<game::model::BiomesCollection>("biomes");
    ASSERT_NE(biomes, nullptr);
    ContentFacts facts;
    GatherHazardFeatures(*biomes, content.Registry(), facts);
    // Flattened to one line per feature, so a mismatch prints readably and the order of the
    // features is checked too.
    std::vector<std::string> listing;
    for (const HazardFeature& feature : facts.hazardFeatures)
        listing.push_back(feature.name + ": " + DescribeRooms(feature.rooms));
    // Features without a room stay in the list as "none", since those are the ones the rule
    // reports. The pit has only the one-shot spawner and so appears under no burst mode, while the
    // cave, with both spawners, counts for Alternate. Burst and targeting modes share that name,
    // so the prefix is needed to tell them apart.
    EXPECT_EQ(listing, (std::vector<std::string>{
                           "hazard kind goo stream: none",
                           "hazard kind snatcher plant: none",
                           "hazard kind pressure plate: dungeons/vault 1 3",
                           "hazard kind wall launcher: dungeons/vault 1, dungeons/cave 1",
                           "spawner variant HazardSpawnerContinuous: none",
                           "spawner variant HazardSpawnerHybrid: dungeons/vault 1 3, dungeons/cave 1",
                           "spawner variant HazardSpawnerOneshot: dungeons/pit 1, dungeons/cave 1",
                           "spawn mode SpawnPoints: dungeons/vault 1 3, dungeons/cave 1",
                           "spawn mode RandomArea: none",
                           "spawn mode PlayerTargeted: dungeons/vault 1, dungeons/pit 1, dungeons/cave 1",
                           "burst mode SimultaneousOnly: dungeons/vault 1",
                           "burst mode SequentialOnly: dungeons/vault 1",
                           "burst mode Alternate: dungeons/vault 3, dungeons/cave 1",
                           "targeting mode RandomAroundPlayer: dungeons/pit 1",
                           "targeting mode PredictVelocity: dungeons/vault 1",
                           "targeting mode Alternate: dungeons/cave 1",
                       }));
    // Neighbouring numbers fold into a range and a gap starts a new entry: 1, 2, 3 become 1-3 and
    // 5 stands alone, with the room's name written once.
    EXPECT_EQ(
        DescribeRooms({{"rooms/cellar", 1}, {"rooms/cellar", 2}, {"rooms/cellar", 3}, {"rooms/cellar", 5}}),
        "rooms/cellar 1-3 5");
}

} // namespace
