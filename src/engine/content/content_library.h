// ContentLibrary: everything authored, loaded once at start-up from a content
// folder (see content_loader.h for its layout). It is a system of the world:
//
//   engine::ContentLibrary& content = engine::ContentLibrary::Install(world, std::move(registry));
//   content.Load("content");   // logs every error of every file, and returns them
//   world.Scenes().Register(0, "menu", content.SceneBuilderFor("menu"));
//
// Data assets go to the world, enabled once every one of them has its fields and
// can be found by its name, in the order of their names, before the first scene;
// they outlive scenes. An enable may find an asset whose own enable is still to
// come. Templates stay in the library.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <engine/content/content_errors.h>
#include <engine/content/content_registry.h>
#include <engine/content/scene_content.h>
#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/scene/scene.h>
#include <engine/scene/world.h>

namespace engine {

class ContentLibrary final : public WorldSystem {
public:
    explicit ContentLibrary(ContentRegistry registry);
    ~ContentLibrary() override;

    /// Adds a library to the world; raises InvalidOperationError when it has one.
    static ContentLibrary& Install(World& world, ContentRegistry registry);
    /// The current world's library; raises InvalidOperationError when there is none.
    static ContentLibrary& Current();

    const ContentRegistry& Registry() const noexcept { return _registry; }

    /// Starts parsing the folder's files on worker threads before any library is installed, so
    /// that a program can open its window meanwhile; the Load of that folder takes them.
    static void ReadFilesAhead(const std::filesystem::path& folder);

    /// Loads every data asset, template and scene under the folder, logs every error found and
    /// returns them; what is wrong keeps its default. Loads once: a second call raises.
    ContentErrors Load(const std::filesystem::path& folder);

    const Template* FindTemplate(std::string_view name) const;
    DataAsset* FindAsset(std::string_view name) const;
    template <class T>
    T* FindAsset(std::string_view name) const {
        return dynamic_cast<T*>(FindAsset(name));
    }
    bool HasScene(std::string_view name) const { return _scenes.find(name) != _scenes.end(); }

    /// Builds the scene file of this name (scenes/<name>.yaml). An unknown name is logged and
    /// gives a builder of an empty scene.
    SceneBuilder SceneBuilderFor(std::string_view name) const;

private:
    ContentRegistry _registry;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> _templates;
    std::map<std::string, Ref<DataAsset>, std::less<>> _assets;
    std::map<std::string, std::shared_ptr<const detail::SceneContent>, std::less<>> _scenes;
    bool _loaded = false;
};

} // namespace engine
