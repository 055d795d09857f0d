/*
 * Turns the step lists of content into FeedbackStep objects in two stages, with a table of makers
 * between them. Read checks each entry and stores a maker with the record of its fields; Apply
 * later calls that maker, which creates the step and fills it from the record. The table is one
 * map for the process, keyed by type, so a step type has to be registered before content naming it
 * is read. Copy skips both stages and clones the steps of an existing list.
 */
#include <unordered_map>

#include <engine/content/content_type.h>
#include <engine/feedback/feedback_steps.h>

namespace engine {
namespace {

std::unordered_map<std::type_index, detail::FeedbackStepMaker>& Makers() {
    static std::unordered_map<std::type_index, detail::FeedbackStepMaker> makers;
    return makers;
}

// An element of the list's value: the maker of the step's type, then the step's record, so
// that the loader still finds the references inside the record.
constexpr std::size_t MAKER = 0;
constexpr std::size_t RECORD = 1;

std::optional<Value> ReadStep(const ContentNode& node, ReadContext& context) {
    if (!node.IsMap() || node.keys.size() != 1) {
        context.Error(node,
                      "expected a step: a map of one step type to its fields, got " +
                          (node.IsMap() ? std::to_string(node.keys.size()) + " keys" : node.Describe()));
        return std::nullopt;
    }
    const std::string& name = node.keys.front();
    const ContentType* type = context.Registry().FindRecord(name);
    // An unregistered name, a record that is no step and a step type without a maker all end as
    // null here and share the error below.
    const detail::FeedbackStepMaker maker =
        type && IsA<FeedbackStep>(*type) ? detail::FindFeedbackStepMaker(type->type) : nullptr;
    if (!maker) {
        context.Error(node.keyLines.front(), context.Field(), "unknown feedback step \"" + name + "\"");
        return std::nullopt;
    }
    std::vector<Value> element;
    // Pushed in the order of MAKER and RECORD, by which Apply indexes. Apply's any_cast has to
    // name exactly this pointer type, or it throws.
    element.push_back(Value::Leaf(maker));
    element.emplace_back(type->schema->Read(node.items.front(), context));
    return Value(std::move(element));
}

} // namespace

void FeedbackSteps::Add(std::unique_ptr<FeedbackStep> step) {
    if (!step) throw ArgumentNullError("step");
    _steps.push_back(std::move(step));
}

namespace detail {

void AddFeedbackStepMaker(std::type_index type, FeedbackStepMaker maker) {
    Makers().insert_or_assign(type, maker);
}

FeedbackStepMaker FindFeedbackStepMaker(std::type_index type) noexcept {
    const auto& makers = Makers();
    const auto found = makers.find(type);
    return found == makers.end() ? nullptr : found->second;
}

} // namespace detail

std::optional<Value> FieldKind<FeedbackSteps>::Read(const ContentNode& node, ReadContext& context) {
    // A key with nothing after it is an empty list and no error, so applying it clears the member.
    if (node.IsNull()) return Value(std::vector<Value>{});
    if (!node.IsList()) {
        context.Error(node, "expected a list of steps, got " + node.Describe());
        return std::nullopt;
    }
    std::vector<Value> steps;
    bool ok = true;
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        ReadContext::FieldScope scope(context, i);
        if (std::optional<Value> step = ReadStep(node.items[i], context)) {
            steps.push_back(std::move(*step));
        } else {
            // The loop goes on after a bad step, so one pass reports them all. With steps 0 and 2
            // of three bad, both errors appear and the whole list is refused, not cut down to step
            // 1.
            ok = false;
        }
    }
    if (!ok) return std::nullopt;
    return Value(std::move(steps));
}

void FieldKind<FeedbackSteps>::Apply(const Value& value, FeedbackSteps& member, const ApplyContext& context) {
    const auto* steps = std::get_if<std::vector<Value>>(&value.data);
    // A value that holds no list leaves the member as it was, whereas an empty list clears it.
    if (!steps) return;
    member.Clear();
    for (const Value& step : *steps) {
        const auto& parts = std::get<std::vector<Value>>(step.data);
        const auto maker = std::any_cast<detail::FeedbackStepMaker>(std::get<std::any>(parts[MAKER].data));
        member.Add(maker(std::get<ValueRecord>(parts[RECORD].data), context));
    }
}

// The two lists must be different objects: the member is cleared before the original is counted,
// so copying a list onto itself would empty it.
void FieldKind<FeedbackSteps>::Copy(const FeedbackSteps& original, FeedbackSteps& member,
                                    const CloneContext& context) {
    member.Clear();
    for (std::size_t i = 0; i < original.Count(); ++i)
        member.Add(original.At(i).Copy(context));
}

} // namespace engine
