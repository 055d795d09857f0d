// Two markers that publish the canvas of their object to scene content.
//
// WorldSpaceUI: the authored world canvas; the one created last is the Instance.
// WaterSplashHolder: the canvas among its parents, found at creation; the first
// one is the Instance, a later one destroys its object.
#pragma once

#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>
#include <engine/ui/canvas.h>

namespace engine {
class Canvas;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class WorldSpaceUI final : public engine::Component {
public:
    static void Describe(engine::Schema<WorldSpaceUI>& schema);

    static WorldSpaceUI* Instance() noexcept { return s_instance.Get().TryGet(); }
    engine::Canvas* Canvas() const { return _canvas.TryGet(); }

protected:
    void OnCreate() override { s_instance = engine::Ref<WorldSpaceUI>(this); }

private:
    engine::Ref<engine::Canvas> _canvas;

    inline static engine::Static<engine::Ref<WorldSpaceUI>> s_instance;
};

class WaterSplashHolder final : public engine::Component {
public:
    static void Describe(engine::Schema<WaterSplashHolder>& /*schema*/) {}

    static WaterSplashHolder* Instance() noexcept { return s_instance.Get().TryGet(); }
    engine::Canvas* ParentCanvas() const { return _parentCanvas.TryGet(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Canvas> _parentCanvas;

    inline static engine::Static<engine::Ref<WaterSplashHolder>> s_instance;
};

} // namespace game::ui
