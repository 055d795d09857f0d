#include <algorithm>

#include <engine/core/numeric.h>
#include <foundation/containers/collections_extensions.h>

namespace foundation::CollectionsExtensions {

std::int32_t GetNewCapacity(std::int32_t desired, std::int32_t current, std::int32_t growthFactor,
                            std::int32_t defaultCapacity) {
    // The product wraps as 32-bit arithmetic does; read unsigned and capped, a wrapped
    // negative becomes the cap.
    const std::int32_t product =
        desired > 0 ? engine::WrappingMultiply(growthFactor, current) : defaultCapacity;
    const std::uint32_t unsignedProduct = static_cast<std::uint32_t>(product);
    const std::int32_t capped =
        static_cast<std::int32_t>(std::min<std::uint32_t>(unsignedProduct, 2147483647u));
    return std::max(desired, capped);
}

} // namespace foundation::CollectionsExtensions
