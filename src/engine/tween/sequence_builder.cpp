/*
 * Builds a sequence in place, inside the current world's runner: a root record holds the settings,
 * and its parts hang from it as a linked list sorted by time. The builder keeps the root's index
 * and serial and looks the record up again on each call. Parts go in through AddPart, which also
 * stretches the root's length, until Start hands the root to the runner.
 */
#include <algorithm>

#include <engine/tween/sequence_builder.h>

namespace engine {

SequenceBuilder::SequenceBuilder() {
    TweenRunner& runner = TweenRunner::Current();
    _index = runner.Acquire(detail::RecordKind::Sequence);
    _serial = runner.Record(_index).serial;
}

SequenceBuilder::~SequenceBuilder() {
    // Once started, the record is the runner's. Otherwise the world may have ended before the
    // builder goes, so the serial must still match.
    if (_started) return;
    TweenRunner* runner = TweenRunner::TryCurrent();
    if (runner && runner->Find(_index, _serial)) runner->Release(_index);
}

TweenRunner& SequenceBuilder::Building() const {
    if (_started) throw InvalidOperationError("The sequence has started already.");
    TweenRunner& runner = TweenRunner::Current();
    if (!runner.Find(_index, _serial)) throw InvalidOperationError("The sequence's world has ended.");
    return runner;
}

detail::TweenRecord& SequenceBuilder::Root() const {
    return Building().Record(_index);
}

void SequenceBuilder::AddPart(std::uint32_t part, float time) {
    TweenRunner& runner = TweenRunner::Current();
    detail::TweenRecord& record = runner.Record(part);
    record.settings = detail::Sanitized(record.settings);
    record.insertTime = time > 0.f ? time : 0.f; // not-a-number fails the test too
    const double end = static_cast<double>(record.insertTime) + detail::TotalDuration(record.settings);
    detail::TweenRecord& root = runner.Record(_index);
    // The latest end, not a sum: 0.3 seconds placed at 0.5 gives 0.8, and 0.2 seconds added at 0
    // leaves it there.
    root.length = std::max(root.length, end);
    // After every part at the same time or earlier: equal times keep the order of insertion.
    std::uint32_t* link = &root.firstPart;
    // With parts at 0, 0.3 and 0.5, a new one at 0.3 lands just before 0.5. AdvanceSequence stops
    // at the first part not yet due, so it relies on this order.
    while (*link != detail::NO_RECORD && runner.Record(*link).insertTime <= record.insertTime)
        link = &runner.Record(*link).nextPart;
    record.nextPart = *link;
    *link = part;
}

SequenceBuilder& SequenceBuilder::InsertCallback(float time, const detail::TweenCallback& callback) {
    TweenRunner& runner = Building();
    const std::uint32_t part = runner.Acquire(detail::RecordKind::Callback);
    runner.Record(part).onComplete = callback;
    AddPart(part, time);
    return *this;
}

SequenceBuilder& SequenceBuilder::Delay(float seconds) {
    Root().settings.delay = seconds;
    return *this;
}

SequenceBuilder& SequenceBuilder::Time(TweenTime time) {
    Root().settings.time = time;
    return *this;
}

SequenceBuilder& SequenceBuilder::WriteStartAtOnce(bool write) {
    Root().settings.writeStartAtOnce = write;
    return *this;
}

SequenceBuilder& SequenceBuilder::Link(const SceneObject& object, TweenLink link) {
    detail::TweenRecord& root = Root();
    root.link = object.Id();
    // CheckLifetime picks its cast by this flag, so it must change together with the id.
    root.linkIsComponent = false;
    root.linkType = link;
    return *this;
}

SequenceBuilder& SequenceBuilder::Link(const Component& component, TweenLink link) {
    detail::TweenRecord& root = Root();
    root.link = component.Id();
    root.linkIsComponent = true;
    root.linkType = link;
    return *this;
}

TweenHandle SequenceBuilder::Start() {
    TweenRunner& runner = Building();
    // From here on the destructor leaves the record alone and further building raises.
    _started = true;
    return runner.Start(_index);
}

} // namespace engine
