// Static state that the end of a world resets, so that a second world (and the
// next test) starts clean. Static events, scene singletons' instances and
// game-wide clocks are kept in these wrappers.
#pragma once

#include <utility>

namespace engine {

class StaticResettable {
public:
    StaticResettable() noexcept;
    virtual ~StaticResettable();
    StaticResettable(const StaticResettable&) = delete;
    StaticResettable& operator=(const StaticResettable&) = delete;

    /// Resets every registered static to its initial state.
    static void ResetAll();

protected:
    virtual void ResetStatic() = 0;

private:
    StaticResettable* _previous = nullptr;
    StaticResettable* _next = nullptr;
};

/// A static value that returns to its initial value when a world ends.
template <class T>
class Static final : public StaticResettable {
public:
    explicit Static(T initial = T{})
        : _initial(initial)
        , _value(std::move(initial)) {}

    T& Get() noexcept { return _value; }
    const T& Get() const noexcept { return _value; }
    void Set(T value) { _value = std::move(value); }
    Static& operator=(T value) {
        _value = std::move(value);
        return *this;
    }
    operator const T&() const noexcept { return _value; }
    T* operator->() noexcept { return &_value; }

private:
    void ResetStatic() override { _value = _initial; }

    T _initial;
    T _value;
};

} // namespace engine
