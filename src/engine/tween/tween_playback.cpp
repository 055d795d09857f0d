// How one record plays: values at a time, sequences and their parts, links,
// completion. The runner's passes and pool are in tween_runner.cpp.
#include <cmath>
#include <exception>

#include <engine/core/log.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/tween_runner.h>

namespace engine {

using detail::RecordKind;
using detail::RecordState;
using detail::TweenRecord;

namespace {

/// Where the last loop ends: an even number of ping-pong loops comes back to the start.
float FinalProgress(const TweenSettings& settings) noexcept {
    return settings.loopType == LoopType::PingPong && settings.loops > 0 && settings.loops % 2 == 0 ? 0.f
                                                                                                    : 1.f;
}

} // namespace

void TweenRunner::Invoke(const detail::TweenCallback& callback) {
    if (!callback) return;
    EngineObject* owner = nullptr;
    if (callback.owner) {
        owner = ObjectRegistry::Find(callback.owner);
        if (!owner) return;
    }
    // A copy: the callback may start tweens and so reuse records.
    const detail::TweenCallback call = callback;
    try {
        call.invoke(call.storage, owner);
    } catch (...) {
        Log::Exception(std::current_exception(), owner);
    }
}

bool TweenRunner::Write(TweenRecord& record, float progress) {
    try {
        return record.write(record, detail::EasedProgress(record.settings, progress));
    } catch (...) {
        // A setter that fails would fail every frame: the tween ends after one report.
        Log::Exception(std::current_exception(), ObjectRegistry::Find(record.target));
        return false;
    }
}

void TweenRunner::Begin(TweenRecord& record) {
    if (record.kind == RecordKind::Value) {
        if (!ObjectRegistry::Find(record.target)) {
            End(record);
        } else if (record.settings.writeStartAtOnce && !Write(record, 0.f)) {
            End(record);
        }
        return;
    }
    if (record.kind != RecordKind::Sequence || !record.settings.writeStartAtOnce) return;
    // The parts at the very start write their start values; later ones when the sequence reaches them.
    for (std::uint32_t index = record.firstPart; index != detail::NO_RECORD;) {
        TweenRecord& part = Record(index);
        index = part.nextPart;
        if (part.insertTime > 0.f) break;
        if (part.kind != RecordKind::Value) continue;
        part.begun = true;
        Begin(part);
        if (record.state != RecordState::Running) return;
    }
}

bool TweenRunner::CheckLifetime(TweenRecord& record) {
    if (record.linkType != TweenLink::None) {
        EngineObject* linked = ObjectRegistry::Find(record.link);
        if (record.linkType == TweenLink::CompleteOnDestroy) {
            if (!linked) {
                Complete(record);
                return false;
            }
        } else {
            // Identities are never reused, so the kind recorded at linking still holds.
            const bool active =
                linked && (record.linkIsComponent ? static_cast<Component*>(linked)->IsActiveAndEnabled()
                                                  : static_cast<SceneObject*>(linked)->ActiveInHierarchy());
            if (!active) {
                End(record);
                return false;
            }
        }
    }
    if (record.kind == RecordKind::Value && !ObjectRegistry::Find(record.target)) {
        End(record);
        return false;
    }
    return true;
}

void TweenRunner::Step(TweenRecord& record, double delta) {
    if (!CheckLifetime(record)) return;
    record.elapsed += delta;
    if (record.kind == RecordKind::Sequence) {
        AdvanceSequence(record, record.elapsed);
        return;
    }
    Settle(record, AdvanceValue(record, record.elapsed));
}

void TweenRunner::Settle(TweenRecord& record, Playback playback) {
    // The setter may have cancelled the tween (or its sequence) in the write just made.
    if (record.state == RecordState::Ended) return;
    if (playback == Playback::Finished) {
        Finish(record);
    } else if (playback == Playback::Gone) {
        End(record);
    }
}

TweenRunner::Playback TweenRunner::AdvanceValue(TweenRecord& record, double local) {
    const TweenSettings& settings = record.settings;
    const auto delay = static_cast<double>(settings.delay);
    if (local < delay) return Playback::Playing;
    const double played = local - delay;
    const auto duration = static_cast<double>(settings.duration);
    const bool forever = settings.loops < 0;
    if (duration <= 0.0 || (!forever && played >= duration * settings.loops)) {
        return Write(record, FinalProgress(settings)) ? Playback::Finished : Playback::Gone;
    }
    const double loop = std::floor(played / duration);
    auto progress = static_cast<float>((played - loop * duration) / duration);
    const double half = loop * 0.5;
    if (settings.loopType == LoopType::PingPong && half != std::floor(half)) progress = 1.f - progress;
    return Write(record, progress) ? Playback::Playing : Playback::Gone;
}

void TweenRunner::AdvanceSequence(TweenRecord& sequence, double local) {
    const auto delay = static_cast<double>(sequence.settings.delay);
    if (local < delay) return;
    const double time = local - delay;
    for (std::uint32_t index = sequence.firstPart; index != detail::NO_RECORD;) {
        TweenRecord& part = Record(index);
        index = part.nextPart;
        const auto insertTime = static_cast<double>(part.insertTime);
        if (time < insertTime) break; // the parts are sorted by time
        if (part.state == RecordState::Ended) continue;
        AdvancePart(part, time - insertTime);
        // A callback or setter may have cancelled the sequence.
        if (sequence.state != RecordState::Running) return;
    }
    if (time >= sequence.length) Finish(sequence);
}

void TweenRunner::AdvancePart(TweenRecord& part, double local) {
    if (part.kind == RecordKind::Callback) {
        part.state = RecordState::Ended;
        Invoke(part.onComplete);
        return;
    }
    if (!CheckLifetime(part)) return;
    if (!part.begun) {
        part.begun = true;
        // Reached inside a step, which writes it anyway unless it is still in its own delay.
        if (part.settings.writeStartAtOnce && local < static_cast<double>(part.settings.delay)) {
            if (!Write(part, 0.f)) End(part);
            return;
        }
    }
    Settle(part, AdvanceValue(part, local));
}

void TweenRunner::Finish(TweenRecord& record) {
    // Only what still plays completes: a setter may have cancelled it while writing the end value.
    if (record.state == RecordState::Ended) return;
    // Ended first, so that the callback sees its handle inactive; the awaiters resume after it.
    record.state = RecordState::Ended;
    Invoke(record.onComplete);
    End(record);
}

void TweenRunner::Complete(TweenRecord& record) {
    if (record.kind == RecordKind::Value) {
        if (ObjectRegistry::Find(record.target)) Write(record, FinalProgress(record.settings));
    } else if (record.kind == RecordKind::Sequence) {
        for (std::uint32_t index = record.firstPart; index != detail::NO_RECORD;) {
            TweenRecord& part = Record(index);
            index = part.nextPart;
            if (part.state == RecordState::Ended) continue;
            part.begun = true;
            if (part.kind == RecordKind::Callback) {
                part.state = RecordState::Ended;
                Invoke(part.onComplete);
            } else {
                Complete(part);
            }
            if (record.state != RecordState::Running) return;
        }
    }
    if (record.kind != RecordKind::Callback) Finish(record);
}

} // namespace engine
