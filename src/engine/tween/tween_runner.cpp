#include <engine/core/time.h>
#include <engine/tween/tween_runner.h>

namespace engine {
namespace {

/// Serials are never reused, not even by a later world, so a stale handle matches nothing.
std::uint64_t s_nextSerial = 1;

std::size_t ListFor(TweenTime time) noexcept {
    switch (time) {
    case TweenTime::PhysicsStep:
        return 0;
    case TweenTime::Scaled:
    case TweenTime::Real:
        return 1;
    case TweenTime::BeforeLateUpdate:
        return 2;
    }
    return 1;
}

/// Records a pass reaches this many places later are asked of memory now: they lie scattered
/// over the heap, and a crowd's pass would otherwise wait on nearly every one.
constexpr std::size_t PREFETCH_AHEAD = 8;

/// The lines of a record that playing a value tween reads: its state and settings, its target,
/// values and setter.
void Prefetch(const detail::TweenRecord& record) noexcept {
    const auto* bytes = reinterpret_cast<const char*>(&record);
    for (std::size_t line = 0; line < 3; ++line)
        __builtin_prefetch(bytes + line * 64);
}

} // namespace

TweenRunner& TweenRunner::Current() {
    return World::Current().System<TweenRunner>();
}

TweenRunner* TweenRunner::TryCurrent() noexcept {
    World* world = World::TryCurrent();
    return world ? world->FindSystem<TweenRunner>() : nullptr;
}

std::size_t TweenRunner::ActiveCount() const noexcept {
    std::size_t count = 0;
    for (const auto& list : _lists) {
        for (std::uint32_t index : list)
            count += Record(index).state == detail::RecordState::Running ? 1 : 0;
    }
    return count;
}

std::uint32_t TweenRunner::Acquire(detail::RecordKind kind) {
    std::uint32_t index;
    if (_free.empty()) {
        index = static_cast<std::uint32_t>(_records.size());
        _records.push_back(std::make_unique<detail::TweenRecord>());
        _free.reserve(_records.capacity()); // so that releasing never allocates
    } else {
        index = _free.back();
        _free.pop_back();
    }
    detail::TweenRecord& record = Record(index);
    record.serial = s_nextSerial++;
    record.kind = kind;
    record.state = detail::RecordState::Parked;
    return index;
}

detail::TweenRecord* TweenRunner::Find(std::uint32_t index, std::uint64_t serial) const noexcept {
    if (index >= _records.size()) return nullptr;
    detail::TweenRecord& record = Record(index);
    return record.serial == serial && record.state != detail::RecordState::Free ? &record : nullptr;
}

void TweenRunner::Release(std::uint32_t index) noexcept {
    detail::TweenRecord& record = Record(index);
    std::uint32_t part = record.firstPart;
    while (part != detail::NO_RECORD) {
        const std::uint32_t next = Record(part).nextPart;
        Release(part);
        part = next;
    }
    record = detail::TweenRecord{};
    _free.push_back(index);
}

TweenHandle TweenRunner::Start(std::uint32_t index) {
    detail::TweenRecord& record = Record(index);
    record.settings = detail::Sanitized(record.settings);
    record.state = detail::RecordState::Running;
    record.elapsed = 0.0;
    _lists[ListFor(record.settings.time)].push_back(index);
    const TweenHandle handle(index, record.serial);
    Begin(record);
    return handle;
}

void TweenRunner::Cancel(detail::TweenRecord& record) {
    if (record.state == detail::RecordState::Running) End(record);
}

void TweenRunner::End(detail::TweenRecord& record) {
    record.state = detail::RecordState::Ended;
    // A sequence's parts end with it: a part that is being written must not complete after.
    for (std::uint32_t part = record.firstPart; part != detail::NO_RECORD; part = Record(part).nextPart)
        Record(part).state = detail::RecordState::Ended;
    while (record.firstAwaiter) {
        // The starts that are due run before each awaiter resumes. They may end the awaiting
        // coroutine (a routine whose object they deactivate), whose awaiter then leaves the list
        // on its own: only an awaiter still in the list after them is taken and resumed.
        World::Current().RunPendingStarts();
        TweenAwaiter* awaiter = record.firstAwaiter;
        if (!awaiter) break;
        awaiter->Leave();
        awaiter->Resume();
    }
}

void TweenRunner::RunPass(std::vector<std::uint32_t>& list, Pass pass) {
    // Indices, not iterators: what runs may start tweens and so grow the list.
    const std::size_t count = list.size();
    std::size_t kept = 0;
    const auto scaled = static_cast<double>(Time::DeltaTime());
    const auto real = static_cast<double>(Time::RealDeltaTime());
    for (std::size_t i = 0; i < count; ++i) {
        if (i + PREFETCH_AHEAD < count) Prefetch(Record(list[i + PREFETCH_AHEAD]));
        const std::uint32_t index = list[i];
        detail::TweenRecord& record = Record(index);
        if (record.state == detail::RecordState::Running) {
            if (pass == Pass::Advance) {
                Step(record, record.settings.time == TweenTime::Real ? real : scaled);
            } else {
                CheckLifetime(record);
            }
        }
        if (record.state == detail::RecordState::Ended) {
            Release(index);
            continue;
        }
        list[kept++] = index;
    }
    // Tweens started during the pass keep their place after the older ones.
    for (std::size_t i = count; i < list.size(); ++i)
        list[kept++] = list[i];
    list.resize(kept);
}

void TweenRunner::RunPhase(FramePhase phase) {
    switch (phase) {
    case FramePhase::PhysicsStep:
        RunPass(_lists[0], Pass::Advance);
        break;
    case FramePhase::Update:
        RunPass(_lists[0], Pass::LifetimeOnly);
        RunPass(_lists[1], Pass::Advance);
        break;
    case FramePhase::BeforeLateUpdate:
        RunPass(_lists[2], Pass::Advance);
        break;
    default:
        break;
    }
}

void TweenRunner::OnWorldEnding() {
    // Coroutines still waiting are left suspended; they must not find their tween gone later.
    for (const auto& record : _records) {
        while (TweenAwaiter* awaiter = record->firstAwaiter)
            awaiter->Leave();
    }
    for (auto& list : _lists)
        list.clear();
    _records.clear();
    _free.clear();
}

} // namespace engine
