#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include <engine/content/schema.h>
#include <engine/render/render_system.h>
#include <engine/render/screen_fade.h>
#include <engine/scene/scene.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>
#include <engine/tasks/when_all.h>
#include <engine/tween/tween_builder.h>
#include <foundation/tasks/async_operation_extensions.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/screen_transition.h>

namespace game::flow {

namespace {

/// Equal but for rounding: within a millionth of the larger magnitude, or a few of the
/// smallest positive floats near zero.
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.f);
}

/// Keeps the player's input off for as long as it lives, unless handed back earlier: a
/// sequence that is cancelled behind the fade must not leave the player without input.
class InputOff {
public:
    InputOff() { ScreenTransition::SetInput(false); }
    ~InputOff() { Restore(); }
    InputOff(const InputOff&) = delete;
    InputOff& operator=(const InputOff&) = delete;

    void Restore() {
        if (_restored) return;
        _restored = true;
        ScreenTransition::SetInput(true);
    }

private:
    bool _restored = false;
};

/// Lets a held scene load in when the move that holds it unwinds before doing so. The
/// engine loads scenes one after another, so a load held for ever would hold back every
/// later one, and the player would be left on a screen that never changes again.
class ActivateOnUnwind {
public:
    explicit ActivateOnUnwind(std::shared_ptr<engine::AsyncOperation> load)
        : _load(std::move(load)) {}
    ~ActivateOnUnwind() { _load->SetAllowSceneActivation(true); }
    ActivateOnUnwind(const ActivateOnUnwind&) = delete;
    ActivateOnUnwind& operator=(const ActivateOnUnwind&) = delete;

private:
    std::shared_ptr<engine::AsyncOperation> _load;
};

} // namespace

void ScreenTransition::Describe(engine::Schema<ScreenTransition>& schema) {
    // Nothing authored: the overlay is the render system's fade, its colour its own.
    (void)schema;
}

ScreenTransition* ScreenTransition::Instance() noexcept {
    return s_instance.Get().TryGet();
}

void ScreenTransition::OnEnable() {
    s_instance = engine::Ref<ScreenTransition>(this);
}

void ScreenTransition::OnDisable() {
    if (Instance() == this) s_instance = engine::Ref<ScreenTransition>();
}

engine::RenderFeature* ScreenTransition::FadeFeature() {
    engine::RenderSystem* render = engine::RenderSystem::TryCurrent();
    return render ? &render->Fade() : nullptr;
}

bool ScreenTransition::IsTransitioning() const {
    return _sceneLoad && !_sceneLoad->IsDone();
}

void ScreenTransition::SetInput(bool enabled) {
    if (InputListener* input = InputListener::Instance()) input->SetEnabled(enabled);
}

void ScreenTransition::WriteOpacity(std::uint64_t fade, float opacity) const {
    if (fade != _latestFade) return;
    if (engine::RenderSystem* render = engine::RenderSystem::TryCurrent()) render->Fade().SetOpacity(opacity);
}

engine::Task<> ScreenTransition::Fade(float from, float to, float duration, engine::CancellationToken token) {
    const std::uint64_t fade = ++_latestFade;
    if (engine::RenderFeature* feature = FadeFeature()) feature->SetActive(true);

    const auto write = [fade](ScreenTransition& self, const float& opacity) {
        self.WriteOpacity(fade, opacity);
    };
    co_await engine::Tween(from, to, duration)
        .Time(engine::TweenTime::Real)
        .Bind(engine::Ref<ScreenTransition>(this), write)
        .Await(token);

    // A fade that ends uncovered switches the pass off, unless a later fade owns it by now.
    if (fade == _latestFade && Approximately(to, 0.f)) {
        if (engine::RenderFeature* feature = FadeFeature()) feature->SetActive(false);
    }
}

engine::Task<> ScreenTransition::MoveScene(int sceneIndex, float duration, engine::CancellationToken token) {
    if (IsTransitioning()) throw engine::OperationCanceledError();
    token.ThrowIfCancellationRequested(); // cancelled before it began: nothing is loaded

    std::shared_ptr<engine::AsyncOperation> load =
        engine::World::Current().Scenes().LoadSceneAsync(sceneIndex);
    load->SetAllowSceneActivation(false);
    _sceneLoad = load;

    {
        // Cancelled on the way, the move still ends in the scene it asked for, so that the
        // loads after it can run; the fade stays where the cancel left it.
        const ActivateOnUnwind activate(load);
        InputOff inputOff;
        co_await engine::WhenAll(
            foundation::WaitForProgress(load, SCENE_LOADED_PROGRESS, engine::ResumePoint::Update, token),
            Fade(0.f, 1.f, duration, token));
    }

    co_await Fade(1.f, 0.f, duration, token);
}

engine::Task<>
ScreenTransition::ChangeActiveSceneObjects(std::vector<engine::Ref<engine::SceneObject>> toActivate,
                                           std::vector<engine::Ref<engine::SceneObject>> toDeactivate,
                                           float duration, engine::CancellationToken token) {
    InputOff inputOff;
    co_await Fade(0.f, 1.f, duration, token);

    for (const engine::Ref<engine::SceneObject>& object : toDeactivate) {
        if (engine::SceneObject* live = object.TryGet()) live->SetActive(false);
    }
    for (const engine::Ref<engine::SceneObject>& object : toActivate) {
        if (engine::SceneObject* live = object.TryGet()) live->SetActive(true);
    }

    inputOff.Restore();
    co_await Fade(1.f, 0.f, duration, token);
}

} // namespace game::flow
