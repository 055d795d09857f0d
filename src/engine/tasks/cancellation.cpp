#include <exception>
#include <memory>

#include <engine/core/log.h>
#include <engine/tasks/cancellation.h>

namespace engine {

const Error& OperationCanceledError::SharedText() noexcept {
    // Never destroyed: tasks may still be cancelled while ordinary statics die.
    static const Error* text =
        new Error("The operation was canceled."); // NOLINT(cppcoreguidelines-owning-memory)
    return *text;
}

namespace detail {

struct CancelCallback {
    std::uint64_t id = 0;
    ObjectId owner;
    CancelInvoker invoke = nullptr;
    bool removed = false;
    alignas(void*) std::array<std::byte, 2 * sizeof(void*)> storage{};
};

struct CancellationState {
    std::uint32_t references = 0;
    bool cancelled = false;
    bool sourceDisposed = false; ///< Links no longer cancel it.
    std::uint32_t running = 0;   ///< Nested cancel walks in progress; removal is deferred while > 0.
    std::uint64_t nextId = 1;
    std::vector<CancelCallback> callbacks;
};

namespace {

/// States are recycled, callbacks' storage and all, so that a warm game makes no allocation for them.
struct StatePool {
    std::vector<std::unique_ptr<CancellationState>> all;
    std::vector<CancellationState*> free;
};

StatePool& Pool() {
    // Never destroyed: tokens held by statics are released after ordinary statics die.
    static StatePool* pool = new StatePool; // NOLINT(cppcoreguidelines-owning-memory)
    return *pool;
}

void Compact(CancellationState& state) {
    if (state.running == 0) std::erase_if(state.callbacks, [](const CancelCallback& c) { return c.removed; });
}

void RunCallback(const CancelCallback& callback) {
    if (callback.owner && !ObjectRegistry::Find(callback.owner)) return;
    try {
        callback.invoke(callback.storage.data());
    } catch (const OperationCanceledError&) {
        // A wait that ends as cancelled from inside the call has done its job.
    } catch (...) {
        Log::Exception(std::current_exception(), ObjectRegistry::Find(callback.owner));
    }
}

} // namespace

CancellationState* AcquireCancellationState() {
    StatePool& pool = Pool();
    CancellationState* state;
    if (pool.free.empty()) {
        state = pool.all.emplace_back(std::make_unique<CancellationState>()).get();
        // Room for the few waits and links a token usually holds, so that a recycled state
        // seldom has to grow when it serves a busier token than before.
        state->callbacks.reserve(4);
    } else {
        state = pool.free.back();
        pool.free.pop_back();
    }
    state->references = 1;
    state->cancelled = false;
    state->sourceDisposed = false;
    state->running = 0;
    state->callbacks.clear();
    return state;
}

void AddRef(CancellationState* state) noexcept {
    ++state->references;
}

void Release(CancellationState* state) noexcept {
    if (--state->references == 0) {
        state->callbacks.clear();
        Pool().free.push_back(state);
    }
}

bool IsCancelled(const CancellationState* state) noexcept {
    return state->cancelled;
}

void Cancel(CancellationState* state) {
    if (state->cancelled) return;
    state->cancelled = true;
    AddRef(state); // a callback may dispose the source
    ++state->running;
    // Callbacks registered during the walk fire at once, so the count is fixed here.
    const std::size_t count = state->callbacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        CancelCallback callback = state->callbacks[i];
        if (callback.removed) continue;
        state->callbacks[i].removed = true;
        RunCallback(callback);
    }
    --state->running;
    Compact(*state);
    Release(state);
}

std::uint64_t RegisterCallback(CancellationState* state, ObjectId owner, CancelInvoker invoke,
                               const void* storage, std::size_t size) {
    CancelCallback callback;
    callback.owner = owner;
    callback.invoke = invoke;
    std::memcpy(callback.storage.data(), storage, size);
    if (state->cancelled) {
        RunCallback(callback);
        return 0;
    }
    Compact(*state);
    callback.id = state->nextId++;
    state->callbacks.push_back(callback);
    return callback.id;
}

void Unregister(CancellationState* state, std::uint64_t id) noexcept {
    for (CancelCallback& callback : state->callbacks) {
        if (callback.id == id) {
            callback.removed = true;
            break;
        }
    }
    Compact(*state);
}

} // namespace detail

CancellationToken CancellationToken::Cancelled() {
    CancellationTokenSource source;
    source.Cancel();
    return source.Token();
}

CancellationRegistration CancellationToken::Register(void (*callback)(void* context), void* context) const {
    if (!_state) return {};
    struct Plain {
        void (*callback)(void*);
        void* context;
    };
    const Plain plain{callback, context};
    auto invoke = [](const std::byte* storage) {
        const auto* p = reinterpret_cast<const Plain*>(storage);
        p->callback(p->context);
    };
    const std::uint64_t id = detail::RegisterCallback(_state, {}, invoke, &plain, sizeof(plain));
    if (id == 0) return {};
    detail::AddRef(_state);
    return CancellationRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource()
    : _state(detail::AcquireCancellationState()) {}

CancellationTokenSource
CancellationTokenSource::CreateLinked(std::initializer_list<CancellationToken> parents) {
    CancellationTokenSource source;
    for (const CancellationToken& parent : parents)
        source.LinkTo(parent);
    return source;
}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : _state(std::exchange(other._state, nullptr))
    , _links(std::move(other._links)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        Dispose();
        _state = std::exchange(other._state, nullptr);
        _links = std::move(other._links);
    }
    return *this;
}

CancellationTokenSource::~CancellationTokenSource() {
    CancellationTokenSource::Dispose();
}

void CancellationTokenSource::Cancel() {
    if (_state) detail::Cancel(_state);
}

void CancellationTokenSource::LinkTo(const CancellationToken& parent) {
    CancellationRegistration link = RegisterLink(parent);
    if (link.IsRegistered()) _links.push_back(std::move(link));
}

namespace {

/// The one callback that every link shares; the linked source's state travels as its context.
void CancelLinkedSource(void* context) {
    auto* state = static_cast<detail::CancellationState*>(context);
    if (!state->sourceDisposed) detail::Cancel(state);
}

} // namespace

CancellationRegistration CancellationTokenSource::RegisterLink(const CancellationToken& parent) const {
    if (!_state || !parent.CanBeCanceled()) return {};
    CancellationRegistration link = parent.Register(&CancelLinkedSource, _state);
    if (link.IsRegistered()) {
        detail::AddRef(_state);
        link._target = _state;
    }
    return link;
}

void CancellationTokenSource::Dispose() noexcept {
    for (auto it = _links.rbegin(); it != _links.rend(); ++it)
        it->Dispose();
    _links.clear();
    if (_state) {
        _state->sourceDisposed = true;
        detail::Release(std::exchange(_state, nullptr));
    }
}

} // namespace engine
