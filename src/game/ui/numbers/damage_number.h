// Damage popups: the number dealt by a hit, white for a plain hit and gold and
// larger for a critical one, unless the settings switch damage numbers off.
//
//   DamageNumberSpawner::Instance()->ShowNumber(position, 12, false);
//
// DamageNumberVisualsConfig (optional on the spawner) replaces the colours and
// the scale and duration multipliers of both kinds of hit; without it a plain
// hit is white at 1x and a critical one gold at 1.45x scale and 1.15x duration.
#pragma once

#include <cstdint>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/data_asset.h>
#include <game/ui/numbers/floating_number.h>
#include <game/ui/numbers/floating_numbers_spawner.h>

namespace game::ui {

class DamageNumberVisualsConfig final : public engine::DataAsset {
public:
    struct Visuals {
        engine::Color damageColor = engine::Color::White();
        float damageScaleMultiplier = 1.f;
        float damageDurationMultiplier = 1.f;
        engine::Color critColor{1.f, 0.9f, 0.2f, 1.f};
        float critScaleMultiplier = 1.45f;
        float critDurationMultiplier = 1.15f;

        static void Describe(engine::Schema<Visuals>& schema);
    };

    static void Describe(engine::Schema<DamageNumberVisualsConfig>& schema);

    const Visuals& Visual() const noexcept { return _visuals; }

private:
    Visuals _visuals;
};

class DamageNumber final : public FloatingNumber {
public:
    static void Describe(engine::Schema<DamageNumber>& schema) { DescribeNumber(schema); }

    /// The label shows the damage as a whole compact number (1K) in the colour.
    void SetProperties(std::uint32_t damage, engine::Color color);
    void ReleaseNumber() override;
};

class DamageNumberSpawner final : public FloatingNumbersSpawner<DamageNumber> {
public:
    static constexpr engine::Color DefaultDamageColor{1.f, 1.f, 1.f, 1.f};
    static constexpr engine::Color DefaultCritColor{1.f, 0.9f, 0.2f, 1.f};

    static void Describe(engine::Schema<DamageNumberSpawner>& schema);

    static DamageNumberSpawner* Instance() noexcept { return s_instance.Get().TryGet(); }
    /// True without a settings handler, else the DamageNumbers setting.
    static bool DamageNumbersEnabled();

    /// A popup of the damage at the position; none while damage numbers are off.
    DamageNumber* ShowNumber(engine::Vector2 worldPosition, std::uint32_t damage, bool isCritical);
    /// The same, moved by a uniform random offset within the ranges.
    DamageNumber* ShowNumber(engine::Vector2 worldPosition, float minX, float maxX, float minY, float maxY,
                             std::uint32_t damage, bool isCritical);
    void ApplyVisuals(DamageNumber& number, std::uint32_t damage, bool isCritical) const;

    engine::Color GetColor(bool isCritical) const;
    float GetScaleMultiplier(bool isCritical) const;
    float GetDurationMultiplier(bool isCritical) const;

protected:
    void OnCreate() override;

private:
    engine::Ref<DamageNumberVisualsConfig> _visualsConfig;

    inline static engine::Static<engine::Ref<DamageNumberSpawner>> s_instance;
};

} // namespace game::ui
