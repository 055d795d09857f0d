// SpanExtensions: lookups into spans of references, as the screens keep them
// (one pooled view per index, some of which may have been destroyed).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include <engine/core/ref.h>

namespace foundation::SpanExtensions {

/// The target of the reference at `index` when the index lies within the span and that target
/// still exists; false (and `element` nullptr) otherwise, for negative indexes too.
template <class T>
bool TryGetElement(std::span<const engine::Ref<T>> span, std::int64_t index, T*& element) noexcept {
    element = nullptr;
    if (index < 0 || static_cast<std::uint64_t>(index) >= span.size()) return false;
    element = span[static_cast<std::size_t>(index)].TryGet();
    return element != nullptr;
}

} // namespace foundation::SpanExtensions
