/*
 * Describes the fields of the four setting controls and holds BindInt's rounding.
 */
#include <engine/content/schema.h>
#include <engine/core/numeric.h>
#include <game/ui/settings/setting_controls.h>

namespace game::ui {

void BindBool::Describe(engine::Schema<BindBool>& schema) {
    DescribeControl(schema, "_toggle");
}

void BindFloat::Describe(engine::Schema<BindFloat>& schema) {
    DescribeControl(schema, "_slider");
    // ShownOf multiplies by this and ValueChanged divides by it, so zero must not get in.
    schema.Field("divideBy", &BindFloat::_divideBy).AtLeast(1);
}

void BindInt::Describe(engine::Schema<BindInt>& schema) {
    DescribeControl(schema, "_slider");
}

void BindInt::ValueChanged(float sliderValue) {
    // 2.5 is written as 2 and 3.5 as 4.
    Write(engine::SaturatingCast<std::int32_t>(engine::RoundHalfEven(static_cast<double>(sliderValue))));
}

void BindInt01::Describe(engine::Schema<BindInt01>& schema) {
    DescribeControl(schema, "_toggle");
}

} // namespace game::ui
