#include <engine/render/render_system.h>
#include <engine/render/screen_fade.h>
#include <game/flow/input/input_listener.h>
#include <game/model/save/save_data_handler.h>
#include <tools/playtest/game_numbers.h>

namespace playtest {

namespace {

double Flag(bool value) {
    return value ? 1.0 : 0.0;
}

} // namespace

std::vector<Number> GameNumbers() {
    std::vector<Number> numbers;
    if (const engine::RenderSystem* render = engine::RenderSystem::TryCurrent())
        numbers.push_back({"fade.opacity", static_cast<double>(render->Fade().Opacity())});
    if (const game::flow::InputListener* input = game::flow::InputListener::Instance())
        numbers.push_back({"input.enabled", Flag(input->IsActiveAndEnabled())});
    if (const game::model::SaveDataHandler* save = game::model::SaveDataHandler::Instance()) {
        numbers.push_back({"save.attempts", static_cast<double>(save->data.amountOfAttempts)});
        numbers.push_back({"save.biomesCompleted", static_cast<double>(save->data.biomesCompleted)});
    }
    return numbers;
}

} // namespace playtest
