// The base of scene-wide managers: the latest instance to be created wins, and
// asking whether one exists never creates one.
#pragma once

#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>

namespace engine {

template <class T>
class SceneSingleton : public Component {
public:
    /// The current instance, or nullptr.
    static T* Instance() noexcept { return s_instance.Get().TryGet(); }
    /// The current instance; raises when there is none.
    static T& Get() { return s_instance.Get().Get(); }
    static bool Exists() noexcept { return Instance() != nullptr; }

protected:
    void OnBeforeCreate() override { s_instance = Ref<T>(static_cast<T*>(this)); }

private:
    inline static Static<Ref<T>> s_instance;
};

} // namespace engine
