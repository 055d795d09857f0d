// What the tween tests share: a tiny coroutine type that records how it ended,
// and a lamp component with fields and setters to tween.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include <support/world_fixture.h>

#include <engine/core/math_types.h>
#include <engine/tasks/cancellation.h>
#include <engine/tween/tween_builder.h>

namespace tween_tests {

/// Runs inside the call up to its first wait; its frame lives until the task object goes.
class TestTask {
public:
    struct promise_type {
        bool finished = false;
        bool cancelled = false;
        std::exception_ptr error;

        TestTask get_return_object() {
            return TestTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept { finished = true; }
        void unhandled_exception() noexcept {
            try {
                throw;
            } catch (const engine::OperationCanceledError&) {
                cancelled = true;
            } catch (...) {
                error = std::current_exception();
            }
        }
    };

    explicit TestTask(std::coroutine_handle<promise_type> handle) noexcept
        : _handle(handle) {}
    TestTask(TestTask&& other) noexcept
        : _handle(std::exchange(other._handle, {})) {}
    TestTask& operator=(TestTask&&) = delete;
    ~TestTask() { Destroy(); }

    /// Ran to its end.
    bool Finished() const { return _handle.promise().finished; }
    /// Ended by OperationCanceledError.
    bool Cancelled() const { return _handle.promise().cancelled; }
    bool Waiting() const { return !_handle.done(); }
    /// Frees the frame wherever it is suspended.
    void Destroy() noexcept {
        if (_handle) _handle.destroy();
        _handle = {};
    }

private:
    std::coroutine_handle<promise_type> _handle;
};

inline TestTask AwaitTween(engine::TweenHandle tween, engine::CancellationToken token) {
    co_await tween.Await(std::move(token));
}

class Lamp final : public engine::Component {
public:
    void SetIntensity(float value) {
        intensity = value;
        ++writes;
    }
    void SetTint(const engine::Color& value) { tint = value; }
    void Done() { ++completions; }

    float intensity = -1.f;
    engine::Vector3 offset{0.f};
    engine::Color tint;
    int writes = 0;
    int completions = 0;
};

class TweenTest : public testing_support::WorldTest {
protected:
    engine::SceneObject& object = Object("Lamp");
    Lamp& lamp = object.AddComponent<Lamp>();
    engine::Ref<Lamp> lampRef{lamp};
};

} // namespace tween_tests
