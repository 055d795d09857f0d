/*
 * Reads authored calls into a WiringValue, turns that into a member's call list, copies the list
 * for clones and runs it. Targets are kept as ids, not pointers: Apply finds the component through
 * the node index that template expansion resolved, Copy remaps the ids for the clone, and Invoke
 * looks each one up again when it runs. A single bad call makes the whole wiring fail to read.
 */
#include <engine/content/content_registry.h>
#include <engine/content/field_kind_ref.h>
#include <engine/content/wiring.h>
#include <engine/core/log.h>

namespace engine {
namespace {

constexpr std::string_view CALL_KEYS[] = {"target", "component", "asset", "operation", "argument"};

/// The type and, for scene targets, the path of a call; false after reporting what is wrong.
bool ReadTarget(const ContentNode& map, ReadContext& context, WiredCall& call) {
    const ContentNode* target = map.Find("target");
    const ContentNode* component = map.Find("component");
    if (const ContentNode* asset = map.Find("asset")) {
        if (target || component) {
            context.Error(map, "a call names either an asset or a target and a component");
            return false;
        }
        DataAsset* found = detail::ReadAssetName(*asset, context);
        if (!found) return false;
        call.asset = found->Id();
        // Uses the asset's dynamic type, so the operation is later sought in the schema of the
        // concrete type.
        call.type = context.Registry().FindType(typeid(*found));
        if (!call.type) {
            context.Error(*asset, "the type of \"" + asset->text + "\" is not registered");
            return false;
        }
        return true;
    }
    if (!target || !component) {
        context.Error(map, "a call needs a target and a component, or an asset");
        return false;
    }
    const std::string* path = detail::ReferenceText(*target, context);
    // The component is looked up even when the target was bad, so one pass can report both.
    call.type = component->IsScalar() ? context.Registry().FindComponent(component->text) : nullptr;
    if (!call.type) context.Error(*component, "unknown component type " + component->Describe());
    if (!path || !call.type) return false;
    call.target.path = *path;
    // Nothing checks the path yet. Once the whole tree is known, the expander requires the object
    // it finds there to carry this type.
    call.target.component = call.type;
    call.target.targetName = call.type->name;
    call.target.mark = context.Mark(*target);
    call.target.field = context.Field();
    return true;
}

std::optional<WiredCall> ReadCall(const ContentNode& map, ReadContext& context) {
    if (!map.IsMap()) {
        context.Error(map,
                      "expected a call (a map of target, component and operation), got " + map.Describe());
        return std::nullopt;
    }
    // An unknown key does not stop the reading, so other mistakes in the same call are reported
    // too; the flag makes the call fail at the end.
    bool ok = true;
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
        if (std::find(std::begin(CALL_KEYS), std::end(CALL_KEYS), map.keys[i]) == std::end(CALL_KEYS)) {
            context.Error(map.keyLines[i], context.Field() + "." + map.keys[i], "unknown key");
            ok = false;
        }
    }
    WiredCall call;
    if (!ReadTarget(map, context, call)) return std::nullopt;
    const ContentNode* operation = map.Find("operation");
    if (!operation || !operation->IsScalar()) {
        context.Error(operation ? *operation : map, "a call needs the name of an operation");
        return std::nullopt;
    }
    call.operation = call.type->schema->FindOperation(operation->text);
    if (!call.operation) {
        context.Error(*operation, call.type->name + " has no operation \"" + operation->text + "\"");
        return std::nullopt;
    }
    const ContentNode* argument = map.Find("argument");
    if (call.operation->TakesArgument() && !argument) {
        context.Error(map, operation->text + " takes an argument");
        return std::nullopt;
    }
    if (!call.operation->TakesArgument() && argument) {
        context.Error(*argument, operation->text + " takes no argument");
        return std::nullopt;
    }
    if (argument) {
        ReadContext::FieldScope scope(context, "argument", nullptr);
        std::optional<Value> value = call.operation->ReadArgument(*argument, context);
        if (!value) return std::nullopt;
        call.argument.push_back(std::move(*value));
    }
    if (!ok) return std::nullopt;
    return call;
}

} // namespace

void Wiring::Invoke() const {
    // This copy of the pointer keeps the list alive while it runs, even if an operation replaces
    // this wiring's calls or destroys the object that holds it.
    const std::shared_ptr<const std::vector<Call>> calls = _calls;
    if (!calls) return;
    for (const Call& call : *calls) {
        EngineObject* target = ObjectRegistry::Find(call.target);
        // A target that is gone is skipped, and the calls after it still run.
        if (!target) continue;
        // Caught per call, so one that throws is logged with its target and does not hold back the
        // rest.
        try {
            call.operation->Invoke(*target, call.argument);
        } catch (...) {
            Log::Exception(std::current_exception(), target);
        }
    }
}

std::optional<Value> FieldKind<Wiring>::Read(const ContentNode& node, ReadContext& context) {
    // Null becomes a wiring without calls, not a null Value. Apply ignores a null Value, which
    // would leave the member's earlier calls in place, whereas an empty wiring replaces them.
    if (node.IsNull()) return Value(WiringValue{});
    if (!node.IsList()) {
        context.Error(node, "expected a list of calls, got " + node.Describe());
        return std::nullopt;
    }
    WiringValue wiring;
    bool ok = true;
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        ReadContext::FieldScope scope(context, i);
        if (std::optional<WiredCall> call = ReadCall(node.items[i], context)) {
            wiring.calls.push_back(std::move(*call));
        } else {
            // Reading goes on after a bad call, so the faults of later calls are reported in the
            // same pass.
            ok = false;
        }
    }
    if (!ok) return std::nullopt;
    return Value(std::move(wiring));
}

void FieldKind<Wiring>::Apply(const Value& value, Wiring& member, const ApplyContext& context) {
    const auto* wiring = std::get_if<WiringValue>(&value.data);
    if (!wiring) return;
    // Builds a new list and swaps it in at the end, so an Invoke already under way finishes with
    // the list it took.
    auto calls = std::make_shared<std::vector<Wiring::Call>>();
    for (const WiredCall& wired : wiring->calls) {
        ObjectId target = wired.asset;
        // No asset id means a scene target: its node index leads to the object made for that node,
        // and the wired type finds the component on it.
        if (!target) {
            const SceneObject* object = context.Object(wired.target.node);
            const Component* component = object ? wired.type->find(*object) : nullptr;
            if (!component) continue; // a broken path, reported when the content loaded
            target = component->Id();
        }
        std::any argument;
        // ReadCall lets an argument through only if the operation takes one, so an empty list here
        // means the operation expects none and the any stays empty.
        if (!wired.argument.empty())
            argument = wired.operation->ApplyArgument(wired.argument.front(), context);
        calls->push_back({target, wired.operation, std::move(argument)});
    }
    member._calls = std::move(calls);
}

void FieldKind<Wiring>::Copy(const Wiring& original, Wiring& member, const CloneContext& context) {
    if (!original._calls) {
        member._calls.reset();
        return;
    }
    // The list is rebuilt, not shared, because each id and argument has to pass through the
    // clone's context; with a shared list the clone would call the original's targets.
    auto calls = std::make_shared<std::vector<Wiring::Call>>();
    for (const Wiring::Call& call : *original._calls) {
        calls->push_back({context.Remap(call.target), call.operation,
                          call.operation->CopyArgument(call.argument, context)});
    }
    member._calls = std::move(calls);
}

} // namespace engine
