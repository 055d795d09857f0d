// LevelNumberText: the name of the run's biome ("Root Cellar"), or with
// showFloorOnly the room's number ("3F"). Rewritten at each run start, each
// room change, each change of language and when enabled.
//
//   components:
//     LevelNumberText: { _text: Floor, showFloorOnly: true }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class Text;
struct Locale;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class LevelNumberText final : public engine::Component {
public:
    static void Describe(engine::Schema<LevelNumberText>& schema);

    void UpdateText();

protected:
    void OnEnable() override { UpdateText(); }
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLocaleChanged(const engine::Locale& locale);

    engine::Ref<engine::Text> _text;
    bool showFloorOnly = false;
    bool _subscribed = false;
};

} // namespace game::ui
