/*
 * Shows a mark through a subscription that serves one sale. The mark is hidden on creation, the
 * start subscribes only if a save exists with total earnings of 0, and the handler unsubscribes
 * itself.
 */
#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <game/kitchen/interaction/skill_tree_station.h>
#include <game/kitchen/shop/dish_seller.h>
#include <game/model/save/save_data_handler.h>

namespace game::kitchen {

void SkillTreeStation::Describe(engine::Schema<SkillTreeStation>& schema) {
    schema.Field("_exclamationMark", &SkillTreeStation::_exclamationMark);
}

void SkillTreeStation::OnCreate() {
    if (engine::SceneObject* mark = _exclamationMark.TryGet()) mark->SetActive(false);
}

void SkillTreeStation::OnStart() {
    const model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    if (save && save->data.gameplayStatistics.TotalMoneyEarned() == 0)
        DishSeller::FoodSoldStatic.Add(this, &SkillTreeStation::OnFirstSale);
}

void SkillTreeStation::OnDestroy() {
    // This runs whether or not the start subscribed, and also after the first sale has
    // unsubscribed, so it relies on Remove accepting an absent handler.
    DishSeller::FoodSoldStatic.Remove(this, &SkillTreeStation::OnFirstSale);
}

void SkillTreeStation::OnFirstSale() {
    if (engine::SceneObject* mark = _exclamationMark.TryGet()) mark->SetActive(true);
    DishSeller::FoodSoldStatic.Remove(this, &SkillTreeStation::OnFirstSale);
}

} // namespace game::kitchen
