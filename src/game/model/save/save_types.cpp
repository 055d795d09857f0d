/*
 * Ties the SaveDataHandler class to the name that the content registry knows it by.
 */
#include <engine/content/content_registry.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/save/save_types.h>

namespace game::model {

void RegisterSaveTypes(engine::ContentRegistry& registry) {
    registry.AddDataAsset<SaveDataHandler>("SaveDataHandler");
}

} // namespace game::model
