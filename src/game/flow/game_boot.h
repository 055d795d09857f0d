// Everything the game needs before its first frame, shared by the game and the
// playtest tool so that both run the same game: the authorable types, the
// frame's render features, the content, the string tables and the two scenes.
#pragma once

#include <engine/content/content_errors.h>

namespace engine {
class World;
}

namespace game::flow {

/// The scenes by index: the main menu first, then the game.
inline constexpr const char* MAIN_MENU_SCENE = "main_menu";
inline constexpr const char* GAME_SCENE = "game";

/// Registers every type, loads the content and the string tables into the world and
/// registers the scenes that the content has. Every error is logged and returned;
/// what is wrong keeps its default.
engine::ContentErrors Boot(engine::World& world);

/// Loads the first scene, when the content has one.
void StartFirstScene(engine::World& world);

} // namespace game::flow
