/*
 * Reads the live scene, the save and the task line into plain view structs that the bot's
 * decisions work from. LookAtKitchen fills the stations, the pot, the dishes and the recipe book,
 * LookAtUpgrades the skill screen, and TaskBiome turns the active task into a biome index. The
 * helpers above them look everything up afresh on each call and keep nothing between calls. A
 * missing object or singleton leaves its fields as the caller passed them or gives an empty
 * result, while lists are appended to, so each look needs a freshly made view.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <engine/physics/collider.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/rect_utility.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/effects/towers/item_tower.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/kitchen/recipes/recipe_selection_button.h>
#include <game/kitchen/recipes/recipe_selector.h>
#include <game/kitchen/shop/dish_seller.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/recipe.h>
#include <game/model/items/recipe_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/skill_tree/skill_tree_screen.h>
#include <game/progression/skill_tree/skill_view.h>
#include <game/progression/tasks/task_definition.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/progression/tasks/task_manager.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <tools/playtest/autoplay/world_view_internal.h>

namespace playtest::autoplay::detail {

namespace {

// Gives a zone only for an object that exists, is active in the hierarchy and carries an
// interaction module. A station that is there but switched off still yields a zone, with enabled
// as its module reports it, so callers can tell "absent" from "not usable now".
std::optional<Zone> ZoneAt(const Session& session, const char* path) {
    const engine::SceneObject* object = session.Find(path);
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    const game::kitchen::InteractionModule* module = object->GetComponent<game::kitchen::InteractionModule>();
    if (!module) return std::nullopt;
    Zone zone;
    // The collider's centre is preferred because the area a cook has to stand in can lie away from
    // the object's own origin; depth is dropped, as the view is flat.
    if (const engine::Collider* area = object->GetComponent<engine::Collider>()) {
        const engine::Vector3 centre = area->GetBounds().center;
        zone.position = {centre.x, centre.y};
    } else {
        zone.position = Flat(object->Transform());
    }
    zone.offered = module->IsPaired();
    zone.enabled = module->InteractionEnabled();
    zone.interacting = module->IsInteracting();
    return zone;
}

// Adds up in 64 bits and caps the total at 2^30 (1073741824) before the cast, so a huge bank
// cannot overflow the int.
int Units(const game::model::Inventory<game::model::ItemUnion>& inventory) {
    std::uint64_t units = 0;
    for (const auto& stack : inventory.Stacks())
        units += stack.stacks;
    return static_cast<int>(std::min<std::uint64_t>(units, 1u << 30));
}

using Stacks = std::span<const game::model::StackedObject<game::model::ItemUnion>>;

/// What the bank and the pot hold together. On a change of recipe the pot keeps what the new one
/// uses and gives the rest back, so for any recipe this is what there is to cook it from.
game::model::Inventory<game::model::ItemUnion> BankAndPot(const game::kitchen::Cooker* pot) {
    // Built as a separate inventory and returned by value, so the merging touches neither the bank
    // nor the pot. A span taken from it is valid only while the result lives.
    game::model::Inventory<game::model::ItemUnion> held;
    // The player's inventory is asked for only while a save handler exists; without one the pot's
    // stacks alone count.
    if (game::model::SaveDataHandler::Instance()) {
        for (const auto& stack : game::model::PlayerInventory::Instance().Stacks())
            game::model::InventoryManagement::TryAdd(held, stack);
    }
    if (pot) {
        for (const auto& stack : pot->Input().Stacks())
            game::model::InventoryManagement::TryAdd(held, stack);
    }
    return held;
}

/// How many whole dishes of the recipe the stacks hold.
std::uint64_t WholeDishes(const game::model::Recipe& recipe, Stacks stacks) {
    // The scarcest ingredient sets the count, so the minimum starts at the largest value. A recipe
    // with no countable ingredient keeps that value, which means "no limit" and not "none".
    std::uint64_t dishes = std::numeric_limits<std::uint64_t>::max();
    for (const game::model::Recipe::Entry& entry : recipe.Entries()) {
        const game::model::Resource* ingredient = entry.obj.TryGet();
        if (!ingredient) continue;
        const std::uint64_t needed =
            game::model::RecipeExtensions::GetRequiredStacks(recipe.Entries(), *ingredient);
        // Skipping a zero requirement also keeps the division below from dividing by zero.
        if (needed == 0) continue;
        const game::model::ItemUnion item(*ingredient);
        const std::uint64_t held = game::model::InventoryManagement::Sum(
            stacks, [&](const auto& stack) { return stack.obj == item ? stack.stacks : 0; });
        // Integer division drops part dishes: with 7 held of an ingredient needing 2 and 5 of one
        // needing 3, the results are 3 and 1, so one whole dish.
        dishes = std::min(dishes, held / needed);
    }
    return dishes;
}

/// The recipe whose dishes the task line asks for, as the line reads; none for another task.
const game::model::Recipe* AskedRecipe() {
    const game::progression::TaskFlowController* tasks = game::progression::TaskFlowController::Instance();
    const game::progression::TaskDefinition* task = tasks ? tasks->ActiveTask().Task() : nullptr;
    if (!task || task->Stat() != game::model::StatKind::DishCookedById) return nullptr;
    // The cast gives null both for a missing identifier and for one that is not a recipe, so
    // callers have a single case to test.
    return dynamic_cast<const game::model::Recipe*>(task->Identifier());
}

/// The recipe book: its zone, whether it is open, and each recipe as its button, the bank and the
/// pot show it.
void LookAtBook(const Session& session, Stacks held, KitchenView& kitchen) {
    // Set before the selector is looked up, so the zone is reported even when there is no book
    // instance to list recipes from.
    kitchen.book = ZoneAt(session, objects::BOOK_ZONE);
    const game::kitchen::RecipeSelector* book = game::kitchen::RecipeSelector::Instance();
    if (!book) return;
    kitchen.bookOpen = book->IsOpen();
    const game::model::Recipe* cooking = book->CurrentRecipe();
    const game::model::Recipe* asked = AskedRecipe();
    const std::vector<engine::Ref<game::kitchen::RecipeSelectionButton>>& buttons = book->Buttons();
    // The index counts every button, including those skipped for having no recipe, because the tab
    // is worked out from the button's place in the book. Places in kitchen.recipes can therefore
    // differ from button places.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const game::kitchen::RecipeSelectionButton* button = buttons[i].TryGet();
        const game::model::Recipe* recipe = button ? button->Recipe() : nullptr;
        if (!recipe) continue;
        // Groups count from 0 and tab names from 1: with groups of 4, say, button 5 falls in group
        // 1 and its path holds "Tab2".
        const std::size_t group =
            i / static_cast<std::size_t>(game::kitchen::RecipeSelector::RecipesPerGroup);
        // The recipe is known to be non-null here, so when nothing is cooking or asked for, the
        // null on the other side matches no entry.
        kitchen.recipes.push_back(
            {.button = std::string(objects::BOOK_GRID) + "/" + button->Object().Name(),
             .tab = fmt::format("{}/Tab{}/Tab", objects::BOOK_TABS, group + 1),
             .open = !button->IsLocked(),
             .makesADish = game::model::RecipeExtensions::CanMakeRecipe(recipe->Entries(), held),
             .value = recipe->Value(),
             .cooking = recipe == cooking,
             .asked = recipe == asked});
    }
}

/// Whether a level of a skill left on the board is priced in gold, as the board's prices read.
bool GoldStillBuys(const Session& session) {
    // The search includes inactive objects, so the skill tree is found while its screen is closed,
    // which is when the cook is in the kitchen.
    const engine::SceneObject* kitchen = session.Find(objects::KITCHEN);
    const game::progression::SkillTree* screen =
        kitchen ? kitchen->GetComponentInChildren<game::progression::SkillTree>(engine::Include::Inactive)
                : nullptr;
    const game::model::SkillTree* tree = screen ? screen->View() : nullptr;
    const game::model::SaveDataHandler* save = game::model::SaveDataHandler::Instance();
    // With no board or save to judge by, gold is taken to be still useful, so the bot keeps
    // cooking.
    if (!tree || !save) return true;
    const std::vector<std::uint8_t>& levels = save->data.skillLevels;
    for (std::int32_t i = 0; i < tree->Count(); ++i) {
        const game::model::Skill* skill = (*tree)[i].Value();
        if (!skill) continue;
        // The save's level list may be shorter than the tree; a skill beyond its end counts as
        // having no level bought.
        const std::size_t bought =
            static_cast<std::size_t>(i) < levels.size() ? levels[static_cast<std::size_t>(i)] : 0;
        // The number of levels bought is also the index of the next price. With 2 of 4 bought,
        // prices 2 and 3 are looked at; a full skill leaves the loop with nothing to do. A gold
        // price further up counts too, not only the next one.
        for (std::size_t level = bought; level < skill->costPerLevel.size(); ++level) {
            const game::model::Resource* price = skill->costPerLevel[level].obj.TryGet();
            if (price && price->Type() == game::model::ResourceType::Gold) return true;
        }
    }
    return false;
}

/// Whether the task line counts dishes or money, which only cooking and selling bring.
bool TaskAsksForCooking() {
    using game::model::StatKind;
    const game::progression::TaskFlowController* tasks = game::progression::TaskFlowController::Instance();
    const game::progression::TaskDefinition* task = tasks ? tasks->ActiveTask().Task() : nullptr;
    if (!task) return false;
    switch (task->Stat()) {
    case StatKind::TotalDishesCooked:
    case StatKind::TotalMoneyEarned:
    case StatKind::DishCookedById:
    case StatKind::DishesCookedInBiome:
        return true;
    default:
        return false;
    }
}

// There is no default label, so a compiler that warns about unhandled enumerators will point out a
// newly added state. Until it is handled, such a state reads as locked.
SkillLook LookOf(game::progression::ConnectionVisualState state) {
    switch (state) {
    case game::progression::ConnectionVisualState::Affordable:
        return SkillLook::Affordable;
    case game::progression::ConnectionVisualState::NotAffordable:
        return SkillLook::NotAffordable;
    case game::progression::ConnectionVisualState::FullyBought:
        return SkillLook::FullyBought;
    case game::progression::ConnectionVisualState::Locked:
        break;
    }
    return SkillLook::Locked;
}

/// Whether the recipe is open: as the book's button for it shows, while the book has one.
bool Unlocked(const game::model::Recipe& recipe, std::int32_t latest) {
    // The first button showing this recipe settles the answer, even when it is locked; the save is
    // consulted only if no button matches.
    if (const game::kitchen::RecipeSelector* book = game::kitchen::RecipeSelector::Instance()) {
        for (const engine::Ref<game::kitchen::RecipeSelectionButton>& ref : book->Buttons()) {
            const game::kitchen::RecipeSelectionButton* button = ref.TryGet();
            if (button && button->Recipe() == &recipe) return !button->IsLocked();
        }
    }
    // No book in the scene, or none of its buttons shows the recipe yet: the save's latest unlocked place.
    const game::kitchen::KitchenManager* kitchen = game::kitchen::KitchenManager::Instance();
    if (!kitchen) return false;
    const auto recipes = kitchen->Recipes();
    // The latest place is included: a value of 2 opens recipes 0, 1 and 2, and a negative value
    // opens none.
    for (std::size_t i = 0; i < recipes.size() && static_cast<std::int32_t>(i) <= latest; ++i) {
        if (recipes[i].TryGet() == &recipe) return true;
    }
    return false;
}

} // namespace

void LookAtKitchen(const Session& session, KitchenView& kitchen) {
    // The task is checked first because it is cheap; the walk over all skills runs only when the
    // task does not already call for cooking.
    kitchen.cookingPays = TaskAsksForCooking() || GoldStillBuys(session);
    kitchen.deposit = ZoneAt(session, objects::POT_DEPOSIT);
    kitchen.takeOut = ZoneAt(session, objects::POT_TAKE_OUT);
    kitchen.shop = ZoneAt(session, objects::SHOP);
    kitchen.skillStation = ZoneAt(session, objects::SKILL_STATION);
    const game::kitchen::Cooker* pot = ComponentAt<game::kitchen::Cooker>(session, objects::POT);
    // One merged snapshot serves both the pot check and the book, so the two agree within a frame.
    // It must stay in scope until LookAtBook returns, which reads it through a span.
    const game::model::Inventory<game::model::ItemUnion> held = BankAndPot(pot);
    if (pot) {
        kitchen.potStore = Units(pot->Input());
        // The zone takes any ingredient of the recipe; a cook throws in only what makes another dish.
        const game::model::Recipe* recipe = pot->CurrentRecipe();
        // If a recipe needs 2 of one ingredient and 1 of another, and the pot holds only 2 of the
        // first, more of the first in the bank leaves both counts at 0 and the flag false. One of
        // the second in the bank makes it 1 against 0, and the flag true.
        if (game::model::SaveDataHandler::Instance() && recipe)
            kitchen.bankFeedsPot =
                pot->CanDepositInventoryToPot(game::model::PlayerInventory::Instance()) &&
                WholeDishes(*recipe, held.Stacks()) > WholeDishes(*recipe, pot->Input().Stacks());
        kitchen.potCooking = pot->IsCooking();
        kitchen.potCanCook = pot->CurrentRecipe() && pot->CanCook(*pot->CurrentRecipe());
        kitchen.dishesWaiting = static_cast<int>(pot->Output().size());
    }
    if (const game::effects::ItemTower* table =
            ComponentAt<game::effects::ItemTower>(session, objects::POT_TOWER))
        kitchen.dishesOnTable = static_cast<int>(table->RawEntries().size());
    if (game::combat::PlayerKitchenController* cook = game::combat::PlayerKitchenController::Instance()) {
        kitchen.dishesInArms = static_cast<int>(cook->CarriedInventory().size());
        kitchen.armsLoaded = cook->IsCarrying();
        kitchen.armsHaveRoom = cook->CanHold();
    }
    if (const game::kitchen::DishSeller* shop =
            ComponentAt<game::kitchen::DishSeller>(session, objects::SHOP))
        kitchen.shopQueue = static_cast<int>(shop->FoodQueue().size()) + shop->PendingArrivals();
    LookAtBook(session, held.Stacks(), kitchen);
}

bool IsUpgradeScreenOpen() {
    const game::ui::KitchenUIManager* kitchen = game::ui::KitchenUIManager::Instance();
    return kitchen && kitchen->IsUpgradeScreenActive();
}

/// The skills the open screen shows as pressable, how each looks, and where the selection is.
void LookAtUpgrades(const Session& session, UpgradesView& upgrades) {
    const engine::SceneObject* kitchen = session.Find(objects::KITCHEN);
    // Unlike GoldStillBuys, this search does not ask for inactive objects, as only a screen that
    // is showing can be pressed.
    const game::progression::SkillTree* tree =
        kitchen ? kitchen->GetComponentInChildren<game::progression::SkillTree>() : nullptr;
    if (!tree) return;
    upgrades.purchaseLocked = tree->PurchaseInputLocked();
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::SceneObject* selected = events ? events->SelectedObject() : nullptr;
    // The selection may sit on a child of a skill's view, so its parents are searched. When it is
    // on something else, such as the buy button, this is null and no skill is marked selected.
    const game::progression::SkillView* selectedSkill =
        selected ? selected->GetComponentInParent<game::progression::SkillView>() : nullptr;
    if (selected) upgrades.selectedPoint = session.ScreenPointOf(*selected);
    if (const engine::SceneObject* buy = session.Find(objects::UPGRADES_BUY);
        buy && buy->ActiveInHierarchy()) {
        upgrades.buyButton = session.ScreenPointOf(*buy);
        upgrades.buyButtonArea = engine::RectUtility::ScreenRectOf(*buy);
    }
    if (const engine::SceneObject* board = session.Find(objects::UPGRADES_BOARD);
        board && board->ActiveInHierarchy())
        upgrades.board = engine::RectUtility::ScreenRectOf(*board);
    for (const engine::Ref<game::progression::SkillView>& ref : tree->SkillViews()) {
        const game::progression::SkillView* skill = ref.TryGet();
        if (!skill || !skill->IsVisible()) continue;
        const std::optional<engine::Vector2> point = session.ScreenPointOf(skill->Object());
        // A skill without a screen point is left out, since a pointer would have nowhere to press.
        if (!point) continue;
        upgrades.skills.push_back({.point = *point,
                                   .look = LookOf(skill->GetConnectionState(true)),
                                   .selected = skill == selectedSkill});
    }
}

/// Where the task line's kills or ingredients come from, as its sentence says: the biome it names,
/// or the one of the monster or ingredient it names; for a dish the book has open but the bank and
/// the pot cannot make, the biome of its recipe.
std::optional<int> TaskBiome(const Session& session, std::int32_t latestRecipe) {
    using game::model::StatKind;
    const game::progression::TaskFlowController* tasks = game::progression::TaskFlowController::Instance();
    const game::progression::TaskManager* manager = tasks ? tasks->TaskManager() : nullptr;
    // A finished task sends the bot nowhere, even though its definition is still at hand.
    if (!manager || manager->IsActiveTaskComplete()) return std::nullopt;
    const game::progression::TaskDefinition* task = manager->ActiveTask().Task();
    if (!task) return std::nullopt;
    game::model::BiomeId biome = game::model::BiomeId::None;
    switch (task->Stat()) {
    case StatKind::EnemyKilledById:
    case StatKind::ResourceGatheredById:
        if (const game::model::ContentDefinition* named = task->Identifier()) biome = named->Biome();
        break;
    case StatKind::EnemiesKilledInBiome:
    case StatKind::ResourcesGatheredInBiome:
        biome = task->Biome();
        break;
    case StatKind::DishCookedById:
        // A locked recipe gives no biome, and neither does one whose ingredients are already at
        // hand, as that dish needs cooking and not gathering.
        if (const auto* recipe = dynamic_cast<const game::model::Recipe*>(task->Identifier());
            recipe && Unlocked(*recipe, latestRecipe) &&
            !game::model::RecipeExtensions::CanMakeRecipe(
                recipe->Entries(),
                BankAndPot(ComponentAt<game::kitchen::Cooker>(session, objects::POT)).Stacks()))
            biome = recipe->Biome();
        break;
    default:
        break;
    }
    if (!game::model::BiomeIdExtensions::IsGameplayBiome(biome)) return std::nullopt;
    // The view counts biomes from 0 while the enum's gameplay values are shifted by one, so a
    // value of 1 becomes index 0.
    return static_cast<int>(biome) - 1;
}

} // namespace playtest::autoplay::detail
