// Cancellation sources and tokens. A token outlives its source: disposing or
// replacing a source (even from inside its own cancel call) leaves the tokens
// that were handed out readable. Cancelling runs the registered callbacks inside
// the call, in the order they were registered; registering on a cancelled token
// runs the callback at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include <engine/core/engine_object.h>
#include <engine/core/errors.h>

namespace engine {

/// Raised by a wait whose token was cancelled; ends a task quietly. Cancelling is routine, so
/// the error makes no copy of its text: every one shares the text of a single first one (a
/// standard error's copy never fails, and so shares what it was made with).
class OperationCanceledError : public Error {
public:
    OperationCanceledError() noexcept
        : Error(SharedText()) {}

private:
    static const Error& SharedText() noexcept;
};

class CancellationToken;
class CancellationRegistration;

namespace detail {

struct CancellationState;

using CancelInvoker = void (*)(const std::byte* storage);

CancellationState* AcquireCancellationState();
void AddRef(CancellationState* state) noexcept;
void Release(CancellationState* state) noexcept;
bool IsCancelled(const CancellationState* state) noexcept;
void Cancel(CancellationState* state);
std::uint64_t RegisterCallback(CancellationState* state, ObjectId owner, CancelInvoker invoke,
                               const void* storage, std::size_t size);
void Unregister(CancellationState* state, std::uint64_t id) noexcept;

} // namespace detail

class CancellationToken {
public:
    /// The token that is never cancelled.
    CancellationToken() noexcept = default;
    CancellationToken(const CancellationToken& other) noexcept
        : _state(other._state) {
        if (_state) detail::AddRef(_state);
    }
    CancellationToken(CancellationToken&& other) noexcept
        : _state(std::exchange(other._state, nullptr)) {}
    CancellationToken& operator=(CancellationToken other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~CancellationToken() {
        if (_state) detail::Release(_state);
    }

    static CancellationToken None() noexcept { return {}; }
    /// A token that is cancelled already.
    static CancellationToken Cancelled();

    bool IsCancellationRequested() const noexcept { return _state && detail::IsCancelled(_state); }
    bool CanBeCanceled() const noexcept { return _state != nullptr; }
    /// Raises OperationCanceledError when cancelled.
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledError();
    }

    /// Calls `callable()` when the token is cancelled (at once when it already is),
    /// unless the registration was disposed or the owner destroyed first. The
    /// callable must fit in two pointers and be trivially copyable.
    template <class Callable>
    [[nodiscard]] CancellationRegistration Register(const EngineObject& owner, Callable callable) const;

    /// The engine's form: a plain function and a context pointer that the caller keeps alive
    /// for as long as the registration.
    [[nodiscard]] CancellationRegistration Register(void (*callback)(void* context), void* context) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept {
        return a._state == b._state;
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(detail::CancellationState* state) noexcept
        : _state(state) {
        if (_state) detail::AddRef(_state);
    }
    detail::CancellationState* _state = nullptr;
};

/// Disposing a registration (or destroying it) unregisters its callback.
class CancellationRegistration {
public:
    CancellationRegistration() noexcept = default;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    CancellationRegistration(CancellationRegistration&& other) noexcept
        : _state(std::exchange(other._state, nullptr))
        , _target(std::exchange(other._target, nullptr))
        , _id(other._id) {}
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept {
        if (this != &other) {
            Dispose();
            _state = std::exchange(other._state, nullptr);
            _target = std::exchange(other._target, nullptr);
            _id = other._id;
        }
        return *this;
    }
    ~CancellationRegistration() { Dispose(); }

    /// Unregisters the callback; disposing twice does nothing.
    void Dispose() noexcept {
        if (_state) {
            detail::Unregister(_state, _id);
            detail::Release(std::exchange(_state, nullptr));
        }
        if (_target) detail::Release(std::exchange(_target, nullptr));
    }
    bool IsRegistered() const noexcept { return _state != nullptr; }

private:
    friend class CancellationToken;
    friend class CancellationTokenSource;
    CancellationRegistration(detail::CancellationState* state, std::uint64_t id) noexcept
        : _state(state)
        , _id(id) {}
    detail::CancellationState* _state = nullptr;
    detail::CancellationState* _target = nullptr; ///< A linked source's state, kept readable.
    std::uint64_t _id = 0;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    /// A source that is cancelled when any of the tokens is.
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> parents);

    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    virtual ~CancellationTokenSource();

    CancellationToken Token() const noexcept { return CancellationToken(_state); }
    bool IsCancellationRequested() const noexcept { return _state && detail::IsCancelled(_state); }
    /// Cancels (once); the callbacks run inside this call.
    void Cancel();
    /// Ties this source to a parent: cancelling the parent cancels this source.
    /// The link goes when this source is disposed.
    void LinkTo(const CancellationToken& parent);
    /// A link that the caller keeps: while the registration lives, cancelling the parent
    /// cancels this source, unless the source was disposed first. Neither side may dangle:
    /// the registration keeps the source's state readable. Empty when the parent cannot be
    /// cancelled or already was (the source is then cancelled at once).
    [[nodiscard]] CancellationRegistration RegisterLink(const CancellationToken& parent) const;
    /// Drops the links and lets the state go; tokens handed out stay valid.
    virtual void Dispose() noexcept;
    bool IsDisposed() const noexcept { return _state == nullptr; }

private:
    detail::CancellationState* _state = nullptr;
    std::vector<CancellationRegistration> _links;
};

template <class Callable>
CancellationRegistration CancellationToken::Register(const EngineObject& owner, Callable callable) const {
    static_assert(sizeof(Callable) <= 2 * sizeof(void*) && alignof(Callable) <= alignof(void*) &&
                      std::is_trivially_copyable_v<Callable> && std::is_trivially_destructible_v<Callable>,
                  "Capture at most two pointers' worth of trivially copyable values");
    if (!_state) return {};
    auto invoke = [](const std::byte* storage) { (*reinterpret_cast<const Callable*>(storage))(); };
    const std::uint64_t id =
        detail::RegisterCallback(_state, owner.Id(), invoke, &callable, sizeof(callable));
    if (id == 0) return {}; // fired at once
    detail::AddRef(_state);
    return CancellationRegistration(_state, id);
}

} // namespace engine
