// The head-up display's run counters, each a label beside its icon.
//
// GooCounter: the ingredients gathered in this run. On each gained resource it
// shows the count of the run tally's ingredient stacks, the last one winning;
// a run start shows 0.
//
// GoldenCounter: the resource bags picked up in this run. Each pick-up raises
// the count and writes it; a run start sets the count to 0 without rewriting
// the label, which keeps the last run's number until the first pick-up.
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <game/model/inventory/resource_bank.h>

namespace engine {
class Text;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class GooCounter final : public engine::Component {
public:
    static void Describe(engine::Schema<GooCounter>& schema);

    void UpdateCounter(const model::ResourceBank& inventory);
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Text> counterText;
};

class GoldenCounter final : public engine::Component {
public:
    static void Describe(engine::Schema<GoldenCounter>& schema);

    void UpdateCounter();
    void Reset() { goldenSlimesCollected = 0; }
    std::int32_t Count() const noexcept { return goldenSlimesCollected; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Text> counterText;
    std::int32_t goldenSlimesCollected = 0;
};

} // namespace game::ui
