// DataAsset: authored data that lives beside the scenes. Assets are enabled
// before the first scene loads and disabled last when the world ends; their
// coroutines outlive scenes.
#pragma once

#include <engine/core/engine_object.h>
#include <engine/tasks/task_owner.h>

namespace engine {

namespace detail {
class SceneRuntime;
}

class DataAsset : public EngineObject, public TaskOwner {
public:
    ~DataAsset() override;
    bool IsEnabled() const noexcept { return _enabled; }

protected:
    DataAsset() = default;
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    friend class World;
    bool _enabled = false;
};

} // namespace engine
