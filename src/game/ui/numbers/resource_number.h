// Resource popups: "+250" beside a resource's icon, in the resource's colour,
// where a bag or a sale yields it. Counts above 999 add the compact form:
// "+1,234 (1.2K)".
//
//   ResourceNumbersSpawner::Instance()->ShowNumber(position, 250, icon, color);
#pragma once

#include <cstdint>
#include <string>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/render/sprite.h>
#include <game/ui/numbers/floating_number.h>
#include <game/ui/numbers/floating_numbers_spawner.h>

namespace engine {
class Image;
}

namespace game::ui {

class ResourceNumber final : public FloatingNumber {
public:
    static void Describe(engine::Schema<ResourceNumber>& schema);

    /// "+" and the count with digit grouping, and " (1.2K)" when the count is above 999.
    static std::string FormatResourceCount(std::uint64_t count);
    /// At most one decimal, none forced, in the invariant culture.
    static std::string FormatCompact(std::uint64_t count);

    void SetProperties(std::uint64_t count, const engine::Sprite& icon, engine::Color color);
    void ReleaseNumber() override;

private:
    engine::Ref<engine::Image> _image;
};

class ResourceNumbersSpawner final : public FloatingNumbersSpawner<ResourceNumber> {
public:
    static void Describe(engine::Schema<ResourceNumbersSpawner>& schema) { DescribeSpawner(schema); }

    static ResourceNumbersSpawner* Instance() noexcept { return s_instance.Get().TryGet(); }

    ResourceNumber& ShowNumber(engine::Vector2 worldPosition, std::uint64_t resourceCount,
                               const engine::Sprite& resourceIcon, engine::Color resourceColor);

protected:
    void OnCreate() override { RegisterFirst(s_instance, *this); }

private:
    inline static engine::Static<engine::Ref<ResourceNumbersSpawner>> s_instance;
};

} // namespace game::ui
