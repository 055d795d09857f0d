// ScreenTransition: the game's one screen fader, a data asset that outlives
// scene changes. It animates the opacity of the render system's full-screen
// fade (alpha 0: the screen is uncovered, 1: covered) on real time, so fades run
// while the game is paused, and it switches the player's input off while scenes
// or groups of objects change behind the fade.
//
// Fades overlap when two flows start one each (a new game's intro over the
// menu's fade): the latest started owns the overlay, and every awaiter still
// completes when its own motion would have ended.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/data_asset.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>

namespace engine {
class AsyncOperation;
class RenderFeature;
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::flow {

class ScreenTransition final : public engine::DataAsset {
public:
    /// Load progress at which a load with held activation counts as loaded.
    static constexpr float SCENE_LOADED_PROGRESS = 0.9f;

    static void Describe(engine::Schema<ScreenTransition>& schema);

    /// The enabled fader, or nullptr.
    static ScreenTransition* Instance() noexcept;

    /// The fade's render feature in the active render system; nullptr without one.
    static engine::RenderFeature* FadeFeature();
    /// True while the last MoveScene's load is under way.
    bool IsTransitioning() const;

    /// Animates the overlay's opacity from `from` to `to` over `duration` seconds of real
    /// time, switching the fade feature on; one that ends at 0 switches it off. The token
    /// stops the motion where it stands and ends the wait as cancelled.
    engine::Task<> Fade(float from, float to, float duration, engine::CancellationToken token);
    /// Loads the scene behind a fade out and in of `duration` each; its activation waits for
    /// both the load and the fade. Ends at once as cancelled while another load is under way,
    /// or when the token is cancelled already. Cancelled later, it still lets its scene in
    /// (the overlay stays where the cancel left it), so that no load is held for ever.
    engine::Task<> MoveScene(int sceneIndex, float duration, engine::CancellationToken token);
    /// Behind a fade out and in: deactivates one set of objects, then activates the other.
    engine::Task<> ChangeActiveSceneObjects(std::vector<engine::Ref<engine::SceneObject>> toActivate,
                                            std::vector<engine::Ref<engine::SceneObject>> toDeactivate,
                                            float duration, engine::CancellationToken token);

    /// Enables or disables the input hub, when there is one.
    static void SetInput(bool enabled);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Writes a fade's opacity, while that fade is the latest started.
    void WriteOpacity(std::uint64_t fade, float opacity) const;

    std::shared_ptr<engine::AsyncOperation> _sceneLoad;
    std::uint64_t _latestFade = 0; ///< The fade that owns the overlay; fades count from 1.

    inline static engine::Static<engine::Ref<ScreenTransition>> s_instance;
};

} // namespace game::flow
