/*
 * Turns a hit into a popup whose colour, peak scale and duration depend on whether it was
 * critical. ShowNumber checks the player's setting, takes a popup from the pool and passes it to
 * ApplyVisuals, which writes the label and starts the animation. The three getters choose between
 * the optional config and built-in values, and the popup goes back through the spawner singleton
 * when its animation ends.
 */
#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/ui/graphics/text.h>
#include <game/model/format/combat_number_formatter.h>
#include <game/model/settings/settings_data_handler.h>
#include <game/ui/numbers/damage_number.h>

namespace game::ui {

void DamageNumberVisualsConfig::Visuals::Describe(engine::Schema<Visuals>& schema) {
    schema.Field("damageColor", &Visuals::damageColor);
    schema.Field("damageScaleMultiplier", &Visuals::damageScaleMultiplier);
    schema.Field("damageDurationMultiplier", &Visuals::damageDurationMultiplier);
    schema.Field("critColor", &Visuals::critColor);
    schema.Field("critScaleMultiplier", &Visuals::critScaleMultiplier);
    schema.Field("critDurationMultiplier", &Visuals::critDurationMultiplier);
}

void DamageNumberVisualsConfig::Describe(engine::Schema<DamageNumberVisualsConfig>& schema) {
    schema.Field("_visuals", &DamageNumberVisualsConfig::_visuals);
}

void DamageNumber::SetProperties(std::uint32_t damage, engine::Color color) {
    if (engine::Text* label = _text.TryGet()) {
        // The 64-bit signed type holds every 32-bit unsigned value, so very large damage cannot
        // turn negative here.
        label->SetText(model::CombatNumberFormatter::FormatWhole(static_cast<std::int64_t>(damage)));
        label->SetColor(color);
    }
}

void DamageNumber::ReleaseNumber() {
    if (DamageNumberSpawner* spawner = DamageNumberSpawner::Instance()) spawner->ReleaseNumber(*this);
}

void DamageNumberSpawner::Describe(engine::Schema<DamageNumberSpawner>& schema) {
    DescribeSpawner(schema);
    schema.Field("_visualsConfig", &DamageNumberSpawner::_visualsConfig);
}

void DamageNumberSpawner::OnCreate() {
    RegisterFirst(s_instance, *this);
}

bool DamageNumberSpawner::DamageNumbersEnabled() {
    const model::SettingsDataHandler* handler = model::SettingsDataHandler::Instance();
    // Numbers stay on until settings data exists, so hits that land before it is loaded still
    // show.
    if (!handler || !handler->data) return true;
    return (*handler->data)[model::SettingBool::DamageNumbers];
}

DamageNumber* DamageNumberSpawner::ShowNumber(engine::Vector2 worldPosition, std::uint32_t damage,
                                              bool isCritical) {
    // Checked before the pool is touched, so a disabled popup costs no clone; callers must expect
    // null.
    if (!DamageNumbersEnabled()) return nullptr;
    DamageNumber& number = GetNumber(worldPosition);
    ApplyVisuals(number, damage, isCritical);
    return &number;
}

DamageNumber* DamageNumberSpawner::ShowNumber(engine::Vector2 worldPosition, float minX, float maxX,
                                              float minY, float maxY, std::uint32_t damage, bool isCritical) {
    // Both offsets are drawn before the setting is checked, so the random generator is used even
    // when no popup appears.
    const float x = engine::Random::Range(minX, maxX);
    const float y = engine::Random::Range(minY, maxY);
    return ShowNumber(worldPosition + engine::Vector2{x, y}, damage, isCritical);
}

void DamageNumberSpawner::ApplyVisuals(DamageNumber& number, std::uint32_t damage, bool isCritical) const {
    number.SetProperties(damage, GetColor(isCritical));
    // These factors multiply the popup's own animation values: a critical hit at 1.45 with a
    // maximumScale of 1.3 peaks at 1.885.
    number.AnimateWithMultipliers(GetScaleMultiplier(isCritical), GetDurationMultiplier(isCritical));
}

engine::Color DamageNumberSpawner::GetColor(bool isCritical) const {
    if (const DamageNumberVisualsConfig* config = _visualsConfig.TryGet())
        return isCritical ? config->Visual().critColor : config->Visual().damageColor;
    // The fallbacks here and in the two getters below equal the defaults of Visuals, so an
    // untouched config looks the same as none. Change both places together to keep that true.
    return isCritical ? DefaultCritColor : DefaultDamageColor;
}

float DamageNumberSpawner::GetScaleMultiplier(bool isCritical) const {
    if (const DamageNumberVisualsConfig* config = _visualsConfig.TryGet())
        return isCritical ? config->Visual().critScaleMultiplier : config->Visual().damageScaleMultiplier;
    return isCritical ? 1.45f : 1.f;
}

float DamageNumberSpawner::GetDurationMultiplier(bool isCritical) const {
    // A config takes over completely: its values are used as they are, even zero, and never mixed
    // with the fallbacks.
    if (const DamageNumberVisualsConfig* config = _visualsConfig.TryGet())
        return isCritical ? config->Visual().critDurationMultiplier
                          : config->Visual().damageDurationMultiplier;
    return isCritical ? 1.15f : 1.f;
}

} // namespace game::ui
