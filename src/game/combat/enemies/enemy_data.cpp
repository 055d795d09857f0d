/*
 * Binds the authored field names of enemy kinds and of their movement tuning to members. Both
 * schemas live here, although EnemyMovementData has its own header.
 */
#include <engine/content/schema.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_movement_data.h>

namespace game::combat {

void EnemyData::Describe(engine::Schema<EnemyData>& schema) {
    // The part shared with other content definitions comes from the base class.
    DescribeDefinition(schema);
    schema.Field("DisplayName", &EnemyData::_displayName);
    schema.Field("EnemyPrefab", &EnemyData::_enemyPrefab);
    schema.Field("UseSoftPooling", &EnemyData::_useSoftPooling);
    schema.Field("MovementData", &EnemyData::_movementData);
    // The bounds match its use as a factor on the knockback amount: 0.8 turns an amount of 10 into
    // an impulse of 8.
    schema.Field("knockbackCoefficient", &EnemyData::knockbackCoefficient).AtLeast(0.f).AtMost(1.f);
    schema.Field("_drops", &EnemyData::_drops);
    schema.Field("killScoreValue", &EnemyData::killScoreValue);
}

void EnemyMovementData::Describe(engine::Schema<EnemyMovementData>& schema) {
    schema.Field("baseSpeed", &EnemyMovementData::baseSpeed);
    schema.Field("acceleration", &EnemyMovementData::acceleration);
    schema.Field("slowdownDuration", &EnemyMovementData::slowdownDuration).AtLeast(0.f);
    schema.Field("slowdownMovementMultiplier", &EnemyMovementData::slowdownMovementMultiplier);
}

} // namespace game::combat
