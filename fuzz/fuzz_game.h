// What the fuzz targets share: a quiet log, and a world with the game's real
// content loaded once, so that a save's identifiers resolve as they do in play.
#pragma once

#include <filesystem>

#include <engine/content/content_registry.h>
#include <engine/scene/world.h>

namespace fuzz {

/// Every type the game's content may name.
engine::ContentRegistry GameRegistry();

/// A world with the game's content, made on first use and kept for the process.
engine::World& GameWorld();

/// Swallows every log line from now on: a fuzzer feeds mostly broken input.
void SilenceLog();

/// A fresh folder of this process's own under this parent, removed when the process ends.
std::filesystem::path OwnFolder(const std::filesystem::path& parent);

} // namespace fuzz
