// RunBuffDefinition: an authored kind of run buff, an addition to one stat that
// the player earns during a run and loses when it ends. It names the stat and
// how amounts are written in popups and on the run's display.
//
//   type: RunBuffDefinition
//   fields:
//     _statType: { _fieldName: weapon.baseDamage }
//     _displayMode: WholeNumber
//     _tint: "#ffb347"
#pragma once

#include <cstdint>
#include <string>

#include <engine/core/math_types.h>
#include <engine/render/sprite.h>
#include <engine/scene/data_asset.h>
#include <game/model/stats/stat_type.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {

class RunBuffDefinition final : public engine::DataAsset {
public:
    enum class AmountDisplayMode : std::int32_t { WholeNumber = 0, OneDecimal = 1, TwoDecimals = 2 };

    static void Describe(engine::Schema<RunBuffDefinition>& schema);

    const engine::Sprite& Icon() const noexcept { return _icon; }
    engine::Color Tint() const noexcept { return _tint; }
    const game::model::StatType& StatType() const noexcept { return _statType; }
    AmountDisplayMode DisplayMode() const noexcept { return _displayMode; }
    bool AlwaysShowSign() const noexcept { return _alwaysShowSign; }

    /// An amount as popups show it: an integer stat's amount rounded first (halves to
    /// even), then the magnitude in the display mode with the current number culture's
    /// decimal separator, "-" before a negative amount and, with the sign flag, "+"
    /// before the others, zero included.
    std::string FormatAmount(float amount) const;

private:
    engine::Sprite _icon;
    engine::Color _tint{1.f, 1.f, 1.f, 1.f};
    game::model::StatType _statType;
    AmountDisplayMode _displayMode = AmountDisplayMode::WholeNumber;
    bool _alwaysShowSign = true;
};

/// Zero but for a tolerance of a millionth of its own magnitude or eight of the
/// smallest positive floats, which only those few smallest floats meet: what
/// counts as no amount.
bool IsZeroAmount(float amount) noexcept;

} // namespace game::model
