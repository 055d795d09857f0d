/*
 * Loads a folder of content once into maps keyed by name and answers lookups from them. Install
 * adds the library to a world, and Load fills it and hands the assets to the current world. For an
 * unknown name the Find methods return null, while SceneBuilderFor logs an error and returns a
 * builder that does nothing.
 */
#include <engine/content/content_library.h>
#include <engine/content/content_loader.h>
#include <engine/core/log.h>

namespace engine {

ContentLibrary::ContentLibrary(ContentRegistry registry)
    : _registry(std::move(registry)) {}

ContentLibrary::~ContentLibrary() = default;

ContentLibrary& ContentLibrary::Install(World& world, ContentRegistry registry) {
    if (world.FindSystem<ContentLibrary>()) {
        throw InvalidOperationError("This world has a content library already.");
    }
    return world.AddSystem<ContentLibrary>(std::move(registry));
}

ContentLibrary& ContentLibrary::Current() {
    ContentLibrary* library = World::Current().FindSystem<ContentLibrary>();
    if (!library) throw InvalidOperationError("No content library is installed in this world.");
    return *library;
}

void ContentLibrary::ReadFilesAhead(const std::filesystem::path& folder) {
    detail::ReadFilesAhead(folder);
}

ContentErrors ContentLibrary::Load(const std::filesystem::path& folder) {
    if (_loaded) throw InvalidOperationError("The content library loads once, at start-up.");
    // Set before the work starts, so a load that throws also uses up the one attempt.
    _loaded = true;
    ContentErrors errors;
    detail::LoadedContent content = detail::LoadContent(folder, _registry, errors);
    for (auto& [name, loaded] : content.templates)
        _templates.emplace(name, std::move(loaded));
    for (auto& [name, scene] : content.scenes)
        _scenes.emplace(name, std::move(scene));
    // Every asset is findable before any is enabled, so that an enable can look up any other.
    for (const auto& [name, asset] : content.assets)
        _assets.emplace(name, Ref<DataAsset>(*asset));
    World& world = World::Current();
    // Runs after the loop that takes the references, since moving an asset out empties its entry
    // in `content`. The library keeps only references to the assets.
    for (auto& [name, asset] : content.assets)
        world.AdoptDataAsset(std::move(asset));
    errors.Sort();
    errors.Log();
    return errors;
}

const Template* ContentLibrary::FindTemplate(std::string_view name) const {
    const auto found = _templates.find(name);
    return found == _templates.end() ? nullptr : found->second.get();
}

DataAsset* ContentLibrary::FindAsset(std::string_view name) const {
    const auto found = _assets.find(name);
    // A known name also gives null when its reference no longer leads to an asset.
    return found == _assets.end() ? nullptr : found->second.TryGet();
}

SceneBuilder ContentLibrary::SceneBuilderFor(std::string_view name) const {
    const auto found = _scenes.find(name);
    if (found == _scenes.end()) {
        Log::Error("No scene file is named \"" + std::string(name) + "\"; the scene stays empty.", "content");
        return [](Scene&) {};
    }
    // The builder carries the scene's content rather than its name, so running it needs no second
    // lookup.
    return [content = found->second](Scene& scene) { detail::BuildScene(*content, scene); };
}

} // namespace engine
