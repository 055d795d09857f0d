// What the bot sees of the game in one frame: which screen is up, where the
// cook stands, the alive enemies, the pickups lying about, whether the exit door
// is open and where, and the run's numbers. The bot reads the world only
// through this; it acts only through its device (hands.h).
#pragma once

#include <optional>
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
    Intro,       ///< The intro's slides.
    Kitchen,     ///< The cook walks in the kitchen.
    LevelSelect, ///< The biome choice is open.
    Run,         ///< A run is in progress.
    RunOver,     ///< The end-of-run screen.
    Paused,      ///< The pause menu is open.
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
inline constexpr const char* FIRST_BIOME = "Kitchen/Ui/LevelSelect/Panel/Cards/RootCellar";
inline constexpr const char* DEATH_SCREEN = "DungeonUi/DeathScreen";
inline constexpr const char* RETURN_TO_KITCHEN = "DungeonUi/DeathScreen/Column/Return";
inline constexpr const char* COOK_AIM = "Aim"; ///< Below the run's cook: turned where it aims.
} // namespace objects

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
    std::optional<engine::Vector2> openDoor; ///< Where to walk to leave the room, once it is open.
};

/// Reads the frame's view of the session's game into `view`, reusing its lists.
void Look(const Session& session, View& view);

} // namespace playtest::autoplay
