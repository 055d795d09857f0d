// A holder that makes a copyable callable (a lambda with captures) assignable,
// as a view that stores one must be.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <utility>

namespace foundation::detail {

template <std::copy_constructible F>
    requires std::is_object_v<F>
class MovableBox {
public:
    explicit MovableBox(F function)
        : _function(std::move(function)) {}

    MovableBox(const MovableBox&) = default;
    MovableBox(MovableBox&&) = default;
    MovableBox& operator=(const MovableBox& other) {
        if (this != &other) Assign(other._function);
        return *this;
    }
    MovableBox& operator=(MovableBox&& other) noexcept(std::is_nothrow_move_constructible_v<F>) {
        if (this != &other) Assign(std::move(other._function));
        return *this;
    }

    template <class... Args>
    decltype(auto) operator()(Args&&... args) const {
        return std::invoke(*_function, std::forward<Args>(args)...);
    }

private:
    template <class Source>
    void Assign(Source&& source) {
        _function.emplace(*std::forward<Source>(source));
    }

    std::optional<F> _function; // always holds a callable
};

} // namespace foundation::detail
