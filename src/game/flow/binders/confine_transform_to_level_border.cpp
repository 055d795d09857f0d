/*
 * Adds the referenced component to the level border confiner on enable and takes it out again on
 * disable.
 */
#include <engine/content/schema.h>
#include <game/dungeon/room/level_border_confiner.h>
#include <game/flow/binders/confine_transform_to_level_border.h>

namespace game::flow {

void ConfineTransformToLevelBorder::Describe(engine::Schema<ConfineTransformToLevelBorder>& schema) {
    schema.Field("_identifier", &ConfineTransformToLevelBorder::_identifier);
}

void ConfineTransformToLevelBorder::OnEnable() {
    // With no confiner at this moment the registration is skipped, and it is not tried again
    // before the next enable.
    if (dungeon::LevelBorderConfiner* confiner = dungeon::LevelBorderConfiner::Instance())
        confiner->Add(_identifier.TryGet());
}

void ConfineTransformToLevelBorder::OnDisable() {
    if (dungeon::LevelBorderConfiner* confiner = dungeon::LevelBorderConfiner::Instance())
        confiner->Remove(_identifier.TryGet());
}

} // namespace game::flow
