/*
 * Turns an authored clip event into a call on a component. Read checks the map and resolves the
 * component type and operation through the registry, leaving the argument as a content value
 * beside the half-built event. Apply copies that event into the member and converts the argument,
 * and Copy gives a clone its own argument. Invoke then looks up the receiver from the animated
 * object on every call, so an event holds no pointer to a scene object.
 */
#include <algorithm>
#include <vector>

#include <engine/animation/clip_event.h>
#include <engine/content/content_registry.h>
#include <engine/core/log.h>
#include <engine/scene/scene_object.h>

namespace engine {
namespace {

constexpr std::string_view EVENT_KEYS[] = {"time", "target", "component", "operation", "argument"};

/// An event as read: the argument still a content value, applied with the clip.
struct AuthoredEvent {
    ClipEvent event;
    std::vector<Value> argument; ///< None or one.
};

} // namespace

bool ClipEvent::Invoke(SceneObject& animated) const {
    // FindChild may return null, which the next line carries on as a null receiver, so a missing
    // child and a missing component both end in false.
    SceneObject* object = target.empty() ? &animated : animated.FindChild(target);
    Component* receiver = object && component ? component->find(*object) : nullptr;
    if (!receiver || !operation) return false;
    try {
        operation->Invoke(*receiver, argument);
    } catch (...) {
        // The error stops here, and Invoke still returns true: the result tells that a receiver
        // was found, not that the operation succeeded.
        Log::Exception(std::current_exception(), receiver);
    }
    return true;
}

std::optional<Value> FieldKind<ClipEvent>::Read(const ContentNode& node, ReadContext& context) {
    if (!node.IsMap()) {
        context.Error(node,
                      "expected an event (a map of time, component and operation), got " + node.Describe());
        return std::nullopt;
    }
    // Unknown keys, a bad time and a bad target only clear this flag, so one read can report
    // several of them. Faults that leave nothing to resolve further return at once.
    bool ok = true;
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        if (std::find(std::begin(EVENT_KEYS), std::end(EVENT_KEYS), node.keys[i]) != std::end(EVENT_KEYS))
            continue;
        context.Error(node.keyLines[i], context.Field() + "." + node.keys[i], "unknown key");
        ok = false;
    }
    AuthoredEvent read;
    if (const ContentNode* time = node.Find("time")) {
        ReadContext::FieldScope scope(context, "time", nullptr);
        const std::optional<float> seconds = detail::ReadFloat(*time, context);
        // Written as a negated comparison so that not-a-number, which fails every ordering, is
        // refused along with negative times.
        if (seconds && !(*seconds >= 0.f)) context.Error(*time, "expected a time of 0 or more");
        if (!seconds || !(*seconds >= 0.f)) ok = false;
        read.event.time = seconds.value_or(0.f);
    }
    if (const ContentNode* target = node.Find("target")) {
        ReadContext::FieldScope scope(context, "target", nullptr);
        const std::optional<std::string> path = detail::ReadText(*target, context);
        if (!path) ok = false;
        read.event.target = path.value_or("");
    }
    const ContentNode* component = node.Find("component");
    const ContentNode* operation = node.Find("operation");
    if (!component || !operation) {
        context.Error(node, "an event needs a component and an operation");
        return std::nullopt;
    }
    read.event.component =
        component->IsScalar() ? context.Registry().FindComponent(component->text) : nullptr;
    if (!read.event.component) {
        context.Error(*component, "unknown component type " + component->Describe());
        return std::nullopt;
    }
    read.event.operation =
        operation->IsScalar() ? read.event.component->schema->FindOperation(operation->text) : nullptr;
    if (!read.event.operation) {
        context.Error(*operation, read.event.component->name + " has no operation " + operation->Describe());
        return std::nullopt;
    }
    const ContentNode* argument = node.Find("argument");
    // Both sides are booleans, so this catches either mismatch: an argument of 2 for an operation
    // that takes none, or no argument for one that needs it.
    if (read.event.operation->TakesArgument() != (argument != nullptr)) {
        context.Error(argument ? *argument : node,
                      operation->text + (argument ? " takes no argument" : " takes an argument"));
        return std::nullopt;
    }
    if (argument) {
        ReadContext::FieldScope scope(context, "argument", nullptr);
        std::optional<Value> value = read.event.operation->ReadArgument(*argument, context);
        if (!value) return std::nullopt;
        read.argument.push_back(std::move(*value));
    }
    if (!ok) return std::nullopt;
    return Value::Leaf(std::move(read));
}

void FieldKind<ClipEvent>::Apply(const Value& value, ClipEvent& member, const ApplyContext& context) {
    const auto* leaf = std::get_if<std::any>(&value.data);
    const auto* read = leaf ? std::any_cast<AuthoredEvent>(leaf) : nullptr;
    if (!read) return;
    member = read->event;
    // The copied event has an empty argument until this step. The authored value is only read, so
    // the same leaf can be applied again.
    if (!read->argument.empty())
        member.argument = member.operation->ApplyArgument(read->argument.front(), context);
}

void FieldKind<ClipEvent>::Copy(const ClipEvent& original, ClipEvent& member, const CloneContext& context) {
    member = original;
    // The plain assignment has already copied the argument; the operation replaces that copy with
    // one made for the clone's context.
    if (original.operation && original.argument.has_value())
        member.argument = original.operation->CopyArgument(original.argument, context);
}

} // namespace engine
