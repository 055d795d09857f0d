// SeasonerOutputAutomation: the simple seasoner assistant. Once its skill is
// bought it waits for a seasoned dish, waits one interval of its rate (throws
// per second, read once per cycle, scaled time) and throws the oldest seasoned
// dish into the shop. It runs from its start until it is destroyed, whether or
// not the kitchen is shown. Its animator is required; "throwingSpeed" is never
// written.
//
//   components:
//     SeasonerOutputAutomation: { _seasoner: ../Grinder, _shop: ../Counter, _assistantAnimator: Body }
#pragma once

#include <cstdint>
#include <deque>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <game/model/items/dish.h>

namespace engine {
class Animator;
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::kitchen {

class DishSeller;
class Seasoner;

class SeasonerOutputAutomation final : public engine::Component {
public:
    static constexpr const char* IS_THROWING = "isThrowing";

    static void Describe(engine::Schema<SeasonerOutputAutomation>& schema);

    /// The station's seasoned dishes; none without a station.
    const std::deque<model::Dish>* Input() const;
    /// One throw.
    void MoveInstant();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    engine::Task<> Automate(engine::CancellationToken token);
    engine::Task<> AutomateSingle(engine::CancellationToken token);
    engine::Task<model::Dish> WaitUntillDishAvailable(engine::CancellationToken token);
    void SetThrowing(bool throwing);

    engine::Ref<Seasoner> _seasoner;
    engine::Ref<DishSeller> _shop;
    engine::Ref<engine::Animator> _assistantAnimator;
    engine::Ref<engine::SceneObject> _foodParentTransform;
    float _foodParentNewXPosition = 0.88f;
};

} // namespace game::kitchen
