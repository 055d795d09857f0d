// What the bot sees of the game in one frame: which screen is up, where the
// cook stands, the alive enemies, the pickups lying about, whether the exit door
// is open and where, the run's numbers, in the kitchen the stations' zones
// and what the pot, the cook's arms and the shop hold, and on the upgrade
// screen the skills shown, how each looks and which is selected. The bot reads the world
// only through this; it acts only through its device (hands.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <engine/core/math_types.h>

namespace playtest {
class Session;
}

namespace playtest::autoplay {

enum class Screen {
    Other,       ///< Loading, fading, a scene moving: nothing to do but wait.
    MainMenu,    ///< The main menu's buttons.
    Confirm,     ///< The main menu's "start over?" box.
    Intro,       ///< The intro's slides, or the ending's.
    Kitchen,     ///< The cook walks in the kitchen.
    LevelSelect, ///< The biome choice is open.
    Run,         ///< A run is in progress.
    RunOver,     ///< The end-of-run screen.
    Paused,      ///< The pause menu is open.
    Upgrades,    ///< The kitchen's upgrade screen (the skill tree) is open.
};

std::string_view NameOf(Screen screen);

struct Foe {
    engine::Vector2 position{0.f};
    float health = 0.f;
};

// Paths of the objects the bot looks at and presses, as the scenes name them.
namespace objects {
inline constexpr const char* NEW_GAME = "Menu/Canvas/Column/Buttons/NewGame";
inline constexpr const char* CONTINUE = "Menu/Canvas/Column/Buttons/Continue";
inline constexpr const char* CONFIRM_BOX = "Menu/Canvas/Box";
inline constexpr const char* CONFIRM_CANCEL = "Menu/Canvas/Box/Panel/Cancel";
inline constexpr const char* INTRO = "intro";
inline constexpr const char* INTRO_HINT = "intro/Captions/Hint";
inline constexpr const char* KITCHEN = "Kitchen";
inline constexpr const char* KITCHEN_COOK = "Kitchen/Cook";
inline constexpr const char* STAIRS = "Kitchen/Stairs";
inline constexpr const char* STAIRS_PROMPT = "Kitchen/Stairs/Prompt/Bubble";
inline constexpr const char* LEVEL_SELECT = "Kitchen/Ui/LevelSelect";
inline constexpr const char* LEVEL_START = "Kitchen/Ui/LevelSelect/Panel/Start";
inline constexpr const char* LEVEL_CLOSE = "Kitchen/Ui/LevelSelect/Panel/Close";
inline constexpr const char* FIRST_BIOME = "Kitchen/Ui/LevelSelect/Panel/Cards/RootCellar";
inline constexpr const char* BIOME_CARDS =
    "Kitchen/Ui/LevelSelect/Panel/Cards"; ///< One card a biome, in order.
inline constexpr const char* DEATH_SCREEN = "DungeonUi/DeathScreen";
inline constexpr const char* RETURN_TO_KITCHEN = "DungeonUi/DeathScreen/Column/Return";
inline constexpr const char* COOK_AIM = "Aim";               ///< Below the run's cook: turned where it aims.
inline constexpr const char* CHESTS = "Dungeon/Loot/Chests"; ///< The room's gem chests lie below it.
inline constexpr const char* POT = "Kitchen/Pot";
inline constexpr const char* POT_TOWER = "Kitchen/Pot/Tower";     ///< The dishes on the table.
inline constexpr const char* POT_DEPOSIT = "Kitchen/Pot/Deposit"; ///< Held: throws the bank's ingredients in.
inline constexpr const char* POT_TAKE_OUT = "Kitchen/Pot/TakeOut"; ///< Held: takes dishes into the arms.
inline constexpr const char* SHOP = "Kitchen/Shop";                ///< Held: hands the arms' dishes over.
inline constexpr const char* SKILL_STATION = "Kitchen/SkillTree";  ///< Pressed: opens the upgrade screen.
inline constexpr const char* BOOK_ZONE =
    "Kitchen/Pot/BookZone"; ///< Pressed: opens or closes the recipe book.
inline constexpr const char* BOOK_GRID =
    "Kitchen/Pot/Book/Panel/Scroll/Viewport/Grid";                      ///< The recipe buttons.
inline constexpr const char* BOOK_TABS = "Kitchen/Pot/Book/Panel/Tabs"; ///< Tab N's toggle is TabN/Tab.
inline constexpr const char* TUTORIALS = "Tutorials/Queue";             ///< Tutorial windows show under it.
// The on-screen controls of touch play and the buttons a finger presses in their place.
inline constexpr const char* MOVE_STICK = "TouchControls/Controls/MoveArea";
inline constexpr const char* MOVE_STICK_REST = "TouchControls/Controls/MoveArea/Visual";
inline constexpr const char* AIM_STICK = "DungeonUi/TouchControls/Controls/AimStick";
inline constexpr const char* FIRE_BUTTON = "DungeonUi/TouchControls/Controls/Fire"; ///< The rolling pin.
inline constexpr const char* ALT_FIRE_BUTTON = "DungeonUi/TouchControls/Controls/AltFire"; ///< The staff.
inline constexpr const char* TOUCH_PAUSE = "TouchControls/Controls/Pause";
inline constexpr const char* TOUCH_INTERACT = "Kitchen/Ui/TouchInteract/Interact";
inline constexpr const char* PAUSE_RESUME = "Pause/Panel/Window/Buttons/Resume";
inline constexpr const char* UPGRADES_CLOSE = "Kitchen/Ui/SkillTree/Close";
inline constexpr const char* UPGRADES_BOARD =
    "Kitchen/Ui/SkillTree/Scroll/Viewport"; ///< Where the skills show; a finger drags it.
inline constexpr const char* UPGRADES_BUY =
    "Kitchen/Ui/SkillTree/Tooltip/Panel/Buy"; ///< The tooltip's buy button.
} // namespace objects

/// A station's interaction zone as a player meets it.
struct Zone {
    engine::Vector2 position{0.f}; ///< The middle of its area.
    bool offered = false;          ///< The cook stands in it: its prompt shows.
    bool enabled = false;          ///< It takes a press now; its prompt shows the blocked icon otherwise.
    bool interacting = false;      ///< A press is being held on it.
};

/// One recipe of the recipe book, as its button shows it.
struct RecipeOption {
    std::string button;      ///< The path of its button in the book.
    std::string tab;         ///< The path of the tab that scrolls the book to its group.
    bool open = false;       ///< Known: its button is not locked.
    bool makesADish = false; ///< The bank and the pot hold every ingredient of one dish of it.
    std::uint64_t value = 0; ///< What a plain dish of it sells for.
    bool cooking = false;    ///< The pot's recipe.
    bool asked = false;      ///< The task line asks for dishes of it.
};

/// What the kitchen's stations hold, as their slots, towers, the bank row and the prompts show it.
/// A zone's `enabled` is what its prompt shows, so it counts only while the cook stands in it.
struct KitchenView {
    std::optional<Zone> deposit; ///< The pot's: takes a press while the bank holds what its recipe wants.
    std::optional<Zone> takeOut; ///< The pot's table: enabled while a dish waits and the arms have room.
    std::optional<Zone> shop;    ///< The counter: enabled while the arms hold a landed dish.
    bool bankFeedsPot = false;   ///< The bank holds what makes another whole dish of the pot's recipe.
    int potStore = 0;            ///< Ingredient units in the pot.
    bool potCooking = false;
    bool potCanCook = false;          ///< The pot holds a whole dish of its recipe.
    int dishesOnTable = 0;            ///< Dishes on the table, landed or still flying there.
    int dishesWaiting = 0;            ///< Of those, the landed ones that can be taken.
    int dishesInArms = 0;             ///< Landed in the cook's arms.
    bool armsLoaded = false;          ///< Dishes are in the arms or flying into them.
    bool armsHaveRoom = false;        ///< The arms take another dish.
    int shopQueue = 0;                ///< Dishes at the counter, landed or flying there, not yet sold.
    std::optional<Zone> skillStation; ///< The little tree: a press opens the upgrade screen.
    std::optional<Zone> book; ///< The recipe book beside the pot: a press opens it, the next closes it.
    bool bookOpen = false;
    std::vector<RecipeOption> recipes; ///< The book's recipes in its order.
    /// Cooking still pays: a skill left on the board asks for gold, or the task line for dishes
    /// or money. With neither, a player leaves the haul in the bank and goes down.
    bool cookingPays = true;
};

/// How a skill on the upgrade screen looks: its background and the colour of the line into it.
enum class SkillLook {
    Locked,        ///< Not pressable yet: its unlock still plays.
    Affordable,    ///< The bank holds its next level's price.
    NotAffordable, ///< Pressable, but the bank falls short.
    FullyBought,   ///< Every level bought.
};

/// A skill that the screen shows as pressable (locked previews are left out).
struct SkillNodeView {
    engine::Vector2 point{0.f}; ///< Its middle on screen (pixels, origin bottom left).
    SkillLook look = SkillLook::Locked;
    bool selected = false; ///< The screen's selection is on it.
};

/// The upgrade screen as it shows.
struct UpgradesView {
    std::vector<SkillNodeView> skills;
    bool purchaseLocked = false; ///< Just opened: a press would not buy yet.
    /// Where the selection is on screen, when something is selected.
    std::optional<engine::Vector2> selectedPoint;
    /// Where the tooltip's buy button is, while it shows.
    std::optional<engine::Vector2> buyButton;
    /// The rectangle the buy button covers on screen, while it shows: a tap there buys.
    std::optional<engine::Rect> buyButtonArea;
    /// Where the board shows the skills on screen (its viewport), which a finger drags.
    std::optional<engine::Rect> board;
};

struct View {
    Screen screen = Screen::Other;
    double time = 0.0;    ///< Game seconds since the launch.
    bool covered = false; ///< The screen fade hides the screen.

    // Menus and the kitchen.
    bool canContinue = false;   ///< The main menu offers Continue: a save exists.
    bool canAdvance = false;    ///< The intro waits for a press.
    bool stairsOffered = false; ///< The kitchen's stairs show their prompt.
    int chosenBiome = 0;        ///< The biome the next run takes, from 0.
    std::optional<engine::Vector2> stairs;
    KitchenView kitchen;
    /// The save's money earned over its life (the sales and the gold the runs bring home); none
    /// before a save is loaded.
    std::optional<std::uint64_t> moneyEarned;
    std::uint64_t dishesSold = 0; ///< The shop's sales since the launch.
    /// The levels of every skill the save has bought, summed; none before a save is loaded.
    std::optional<int> skillLevels;
    int biomesCompleted = 0; ///< The save's biomes whose boss fell, which opens the next ones.
    int latestRecipe = 0;    ///< The index of the latest recipe the save knows.
    bool endingSeen = false; ///< The save marks the ending (after the last biome's boss) as shown.
    int newestBiome = 0;     ///< On the biome choice: the last biome open, from 0.
    int taskIndex = -1;      ///< The save's position in the task list (-1: none given yet).
    int taskCount = 0;       ///< The tasks in the list.
    /// The biome the task line sends the cook to, from 0: the one its kills or ingredients must
    /// come from, while it is not yet done; none for the totals and the dishes.
    std::optional<int> taskBiome;
    std::string newestBiomeCard; ///< On the biome choice: the path of that biome's card.
    /// On the biome choice: the card of the task's biome when it is an earlier one than the newest.
    std::string taskBiomeCard;
    UpgradesView upgrades; ///< Filled while the upgrade screen is open.
    /// The button of a tutorial window that waits for its answer (shown, not yet closing, no task
    /// popup over it); empty when none does.
    std::string tutorialClose;

    // The cook: in the kitchen, or the run's character.
    std::optional<engine::Vector2> cook;
    std::optional<engine::Vector2> facing; ///< Where the run's cook turns its cone (unit length).

    // The run.
    bool runInProgress = false;
    bool changingRoom = false;
    int roomIndex = 0; ///< From 0.
    int roomsInBiome = 0;
    int biomeIndex = 0;
    bool bossKilled = false;                          ///< The run's final boss died.
    engine::Rect room{-17.1f, -7.45f, 34.2f, 14.75f}; ///< Where the cook can walk.
    float reach = 4.f; ///< How far the cook's cone weapon reaches (world units).
    std::vector<Foe> enemies;
    std::vector<engine::Vector2> pickups;
    /// The heights of the room's hazards that sweep across it: sewer openings that glow with a
    /// warning or a burst, and the hazards placed in the room.
    std::vector<float> hazardRows;
    std::optional<engine::Vector2> openDoor; ///< Where to walk to leave the room, once it is open.
    /// The room's unbroken gem chests, and the one that carries the next recipe's scroll.
    std::vector<engine::Vector2> chests;
    std::optional<engine::Vector2> recipeChest;
};

/// Reads the frame's view of the session's game into `view`, reusing its lists.
void Look(const Session& session, View& view);

} // namespace playtest::autoplay
