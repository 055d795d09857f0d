// FeedbackSteps: a player's list of steps, each of its own type, and how
// content writes it: a list of one-key maps, the step's registered name and its
// fields.
//
//   steps:
//     - ScaleStep: { target: Body, to: [1.2, 1.2, 1], duration: 0.1 }
//     - SoundStep: { clip: sounds/pop, delay: 0.05 }
//     - HoldStep:
//
// A step type is registered once with the game's other types:
//
//   engine::RegisterFeedbackStep<SpawnSparks>(registry, "SpawnSparks");
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <engine/content/content_registry.h>
#include <engine/core/errors.h>
#include <engine/feedback/feedback_step.h>

namespace engine {

class FeedbackSteps {
public:
    FeedbackSteps() = default;
    FeedbackSteps(FeedbackSteps&&) noexcept = default;
    FeedbackSteps& operator=(FeedbackSteps&&) noexcept = default;

    std::size_t Count() const noexcept { return _steps.size(); }
    bool IsEmpty() const noexcept { return _steps.empty(); }
    /// Raises IndexOutOfRangeError past the end.
    FeedbackStep& At(std::size_t index) const {
        if (index >= _steps.size()) throw IndexOutOfRangeError();
        return *_steps[index];
    }

    /// Appends a step; returns it as stored.
    template <class S>
        requires std::is_base_of_v<FeedbackStep, S>
    S& Add(S step) {
        auto stored = std::make_unique<S>(std::move(step));
        S& result = *stored;
        _steps.push_back(std::move(stored));
        return result;
    }
    void Add(std::unique_ptr<FeedbackStep> step);
    void Clear() noexcept { _steps.clear(); }

private:
    std::vector<std::unique_ptr<FeedbackStep>> _steps;
};

namespace detail {

/// Makes a step of the record's type and applies the record to it.
using FeedbackStepMaker = std::unique_ptr<FeedbackStep> (*)(const ValueRecord& record,
                                                            const ApplyContext& context);

template <class S>
std::unique_ptr<FeedbackStep> MakeFeedbackStep(const ValueRecord& record, const ApplyContext& context) {
    auto step = std::make_unique<S>();
    static_cast<const Schema<S>*>(record.schema)->Apply(record, *step, context);
    return step;
}

/// Step makers by type. They describe the types the program has, like a vtable, so they are
/// kept for the whole process; registering a type again changes nothing.
void AddFeedbackStepMaker(std::type_index type, FeedbackStepMaker maker);
FeedbackStepMaker FindFeedbackStepMaker(std::type_index type) noexcept;

} // namespace detail

/// Registers a step type under a name; raises ArgumentError when the name or type is taken.
template <class S>
void RegisterFeedbackStep(ContentRegistry& registry, std::string name) {
    static_assert(std::is_base_of_v<FeedbackStep, S> && std::is_default_constructible_v<S>);
    registry.AddRecord<S>(std::move(name));
    detail::AddFeedbackStepMaker(typeid(S), &detail::MakeFeedbackStep<S>);
}

template <>
struct FieldKind<FeedbackSteps> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
    static void Apply(const Value& value, FeedbackSteps& member, const ApplyContext& context);
    static void Copy(const FeedbackSteps& original, FeedbackSteps& member, const CloneContext& context);
};

} // namespace engine
