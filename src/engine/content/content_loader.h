// Reads a content folder: data assets from data/, templates from templates/,
// scenes from scenes/, every file a YAML file whose name (its path under that
// folder without ".yaml", as "props/torch") is how content refers to it.
// A data-asset file names its type and its fields:
//
//   type: BiomeConfig
//   fields: { hungerDrainMultiplier: 1.5, dungeon: dungeons/forest }
//
// Every error of every file is collected; whatever is wrong keeps its default.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <engine/content/content_errors.h>
#include <engine/content/content_registry.h>
#include <engine/content/scene_content.h>
#include <engine/content/template.h>
#include <engine/scene/data_asset.h>

namespace engine::detail {

struct LoadedContent {
    std::vector<std::pair<std::string, std::unique_ptr<Template>>> templates;
    /// In the order of their names, fields set, not yet enabled.
    std::vector<std::pair<std::string, std::unique_ptr<DataAsset>>> assets;
    std::vector<std::pair<std::string, std::shared_ptr<const SceneContent>>> scenes;
};

/// Starts parsing every file of the folder on worker threads; the next LoadContent of that folder
/// takes what they parsed (and what was wrong) instead of parsing again. Once: a second call while
/// the first is untaken does nothing.
void ReadFilesAhead(const std::filesystem::path& folder);

LoadedContent LoadContent(const std::filesystem::path& folder, const ContentRegistry& registry,
                          ContentErrors& errors);

} // namespace engine::detail
